/*
 * Checks the window-free region choice logic. It covers how an edition and its east/west and
 * region letters pick one of eight region families, and the fixed German and English tables of
 * each family. It checks that the map areas agree with the list positions. It also checks how
 * activation, map clicks, list clicks and check changes move the selected, highlighted and cursor
 * items. The package numbers below always equal the family's base plus the item index:
 * MarvindoEast has base 1, so package 3 is item 2 and item 6 gives package 7.
 */
#include "app/RegionChoice.h"
#include "data/Translation.h"

#include <QRectF>
#include <gtest/gtest.h>

using namespace velmar;

namespace {

// All eight families, so each per-family rule is checked for every window and not only for the
// first one.
const RegionFamily allFamilies[] = {RegionFamily::MarvindoEast,      RegionFamily::MarvindoWest,
                                    RegionFamily::MarvindoEastSouth, RegionFamily::MarvindoWestSouth,
                                    RegionFamily::LindsorEast,       RegionFamily::LindsorWest,
                                    RegionFamily::LindsorEastSouth,  RegionFamily::LindsorWestSouth};

// Finds an area by its list position, not by its index in the areas array, and returns that area's
// label point; items without an area give (-1, -1).
QPointF LabelOf(const RegionChoice& c, int position)
{
    for (int i = 0; i < c.map().areaCount; ++i)
        if (c.map().areas[i].position == position) return {c.map().areas[i].labelX, c.map().areas[i].labelY};
    return {-1, -1};
}

} // namespace

// Only the 's' letter leads to a south family: Marvindo with 'k' falls back to the plain west
// family like 'n'. An empty east/west string, or an edition that is neither Marvindo nor Lindsor,
// yields no family at all.
TEST(RegionChoice, WindowByEditionAndLetters)
{
    const struct {
        EditionKind edition;
        const char* eastWest;
        char region;
        std::optional<RegionFamily> family;
    } cases[] = {
        {EditionKind::Marvindo, "e", 'n', RegionFamily::MarvindoEast},
        {EditionKind::Marvindo, "w", 'n', RegionFamily::MarvindoWest},
        {EditionKind::Marvindo, "e", 's', RegionFamily::MarvindoEastSouth},
        {EditionKind::Marvindo, "w", 's', RegionFamily::MarvindoWestSouth},
        {EditionKind::Marvindo, "w", 'k', RegionFamily::MarvindoWest},
        {EditionKind::Lindsor, "e", 'n', RegionFamily::LindsorEast},
        {EditionKind::Lindsor, "w", 'n', RegionFamily::LindsorWest},
        {EditionKind::Lindsor, "e", 's', RegionFamily::LindsorEastSouth},
        {EditionKind::Lindsor, "w", 's', RegionFamily::LindsorWestSouth},
        {EditionKind::Marvindo, "", 'n', std::nullopt},
        {EditionKind::Velmar, "e", 'n', std::nullopt},
        {EditionKind::Dravona, "w", 's', std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RegionFamilyFor(c.edition, c.eastWest, QLatin1Char(c.region)), c.family)
            << c.eastWest << c.region << int(c.edition);
}

// The expected strings are compared exactly, so the tables must keep their odd spacing, such as
// the double space in "Gebiete  Südeuropa West" and "Lindsor  6" and the trailing space in "Elba
// ".
TEST(RegionChoice, TablesOfTheEightWindows)
{
    const struct {
        RegionFamily family;
        int base;
        const char* caption;
        const char* item4;
    } cases[] = {
        {RegionFamily::MarvindoEast, 1, "Marvindo Gebiete Ost", "Rund Skagen"},
        {RegionFamily::MarvindoWest, 21, "Marvindo Gebiete West", "IJsselmeer"},
        {RegionFamily::MarvindoEastSouth, 51, "Marvindo Gebiete Ost Südeuropa", "Marvindo 14"},
        {RegionFamily::MarvindoWestSouth, 71, "Marvindo Gebiete West Südeuropa", "Corse"},
        {RegionFamily::LindsorEast, 11, "Gebiete Nordeuropa Ost", "Kattegatt"},
        {RegionFamily::LindsorWest, 31, "Gebiete Nordeuropa West", "Mittl Nordsee"},
        {RegionFamily::LindsorEastSouth, 61, "Gebiete Südeuropa Ost", "Kreta"},
        {RegionFamily::LindsorWestSouth, 81, "Gebiete  Südeuropa West", "Balearen"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FamilyInfo(c.family).base, c.base);
        EXPECT_EQ(RegionTableCaption(c.family), c.caption);
        EXPECT_EQ(RegionItems(c.family).size(), RegionItemCount);
        EXPECT_EQ(RegionItems(c.family)[4], c.item4);
    }
    // Item 7 of MarvindoWestSouth and item 8 of LindsorWestSouth pin down the ends of the tables,
    // beyond the single fifth item checked per family.
    EXPECT_EQ(RegionItems(RegionFamily::MarvindoWestSouth)[7], "Elba ");
    EXPECT_EQ(RegionItems(RegionFamily::LindsorWestSouth)[8], "Lindsor  6");
    EXPECT_EQ(RegionCaptionPrefix(RegionFamily::MarvindoEast), " Marvindo / ");
    EXPECT_EQ(RegionCaptionPrefix(RegionFamily::LindsorEast), " Velmar Lindsor Gebiete / ");
    EXPECT_EQ(RegionNothingChosen(), "Kein Gebiet gewählt");
    // The two position notes differ in wording, so each family keeps its own note text and no
    // shared one.
    EXPECT_TRUE(RegionPositionNote(RegionFamily::MarvindoWestSouth).endsWith("gezeigten Daten abweichen!"));
    EXPECT_TRUE(RegionPositionNote(RegionFamily::MarvindoWest).endsWith("gezeigten abweichen!"));
}

// Every item has an area on the map except the special packages named after
// the edition; the areas lie on the map, hold their own name's point and do
// not overlap there.
TEST(RegionChoice, AreasSitAtTheirListPositions)
{
    for (RegionFamily f : allFamilies) {
        SCOPED_TRACE(int(f));
        const RegionChoice c(f);
        const QStringList items = RegionItems(f);
        // The map picture spans from the origin to the map size; every area outline must fit
        // inside it.
        const QRectF picture(QPointF(0, 0), QSizeF(c.map().size));
        EXPECT_FALSE(c.map().size.isEmpty());
        for (int i = 0; i < RegionItemCount; ++i) {
            // An item is special exactly when its text contains the edition word, for example
            // "Marvindo 1"; such items are packages without a map area.
            const bool special = items[i].contains(RegionEditionWord(f));
            EXPECT_EQ(c.HasArea(i), !special) << items[i].toStdString();
            if (special) continue;
            EXPECT_TRUE(picture.contains(c.AreaPath(i).boundingRect())) << items[i].toStdString();
            // Hitting an area's own label must return that area, which fails if two areas overlap
            // at a label point.
            EXPECT_EQ(c.AreaAt(LabelOf(c, i)), i) << items[i].toStdString();
        }
        // A point left of and above the picture hits no area and gives -1.
        EXPECT_EQ(c.AreaAt(QPointF(-5, -5)), -1);
    }
}

// Activate takes a stored package number and maps it back to an item by subtracting the family
// base.
TEST(RegionChoice, OpeningWithAStoredPackage)
{
    {
        // Package 3: "Südwestl. Ostsee" checked, highlighted, under the cursor.
        RegionChoice c(RegionFamily::MarvindoEast);
        c.Activate(3);
        EXPECT_EQ(c.selected(), 2);
        EXPECT_TRUE(c.IsChecked(2));
        EXPECT_EQ(c.highlighted(), 2);
        EXPECT_EQ(c.cursor(), 2);
        // The caption is the family prefix " Marvindo / " followed by the chosen item's name, or
        // by the "nothing chosen" text.
        EXPECT_EQ(c.Caption(RegionItems(c.family())), " Marvindo / Südwestl. Ostsee");
        EXPECT_EQ(c.ChosenPackage(), 3);
    }
    {
        // Package 10 has no item: nothing is checked in its place, so closing
        // keeps 10 instead of turning it into 9.
        RegionChoice c(RegionFamily::MarvindoEast);
        // Package 10 would be index 9, past the last item, so nothing is selected and
        // ChosenPackage stays empty; closing then keeps 10.
        c.Activate(10);
        EXPECT_EQ(c.selected(), -1);
        for (int i = 0; i < RegionItemCount; ++i) EXPECT_FALSE(c.IsChecked(i));
        EXPECT_EQ(c.highlighted(), -1);
        EXPECT_EQ(c.ChosenPackage(), std::nullopt);
        EXPECT_EQ(c.Caption(RegionItems(c.family())), " Marvindo / Kein Gebiet gewählt");
    }
    // For MarvindoEast (base 1) these numbers are all outside its range: 0 and -1 lie below the
    // base, 11 lies past the last item, and 25 belongs to the west window.
    for (int number : {25, 0, -1, 11}) {
        RegionChoice c(RegionFamily::MarvindoEast);
        c.Activate(number);
        EXPECT_EQ(c.selected(), -1) << number;
        EXPECT_EQ(c.ChosenPackage(), std::nullopt) << number;
    }
    {
        // A special package is checked without a highlight.
        RegionChoice c(RegionFamily::LindsorWest);
        // LindsorWest has base 31, so 37 is index 6, a special item: it is checked, but it has no
        // area to highlight.
        c.Activate(37);
        EXPECT_EQ(c.selected(), 6);
        EXPECT_EQ(c.highlighted(), -1);
        EXPECT_EQ(c.Caption(RegionItems(c.family())), " Velmar Lindsor Gebiete / Lindsor 3");
        c.Activate(39);
        EXPECT_EQ(c.selected(), 8);
        // 40 - 31 = 9, one past the last index, so the selection is cleared.
        c.Activate(40); // the tenth number has no item
        EXPECT_EQ(c.selected(), -1);
    }
}

TEST(RegionChoice, ClicksOnMapAndList)
{
    RegionChoice c(RegionFamily::MarvindoEast);
    c.Activate(3);
    // The label point of item 6 (Kattegatt) in the east window.
    const QPointF kattegatt = LabelOf(c, 6);
    // A click highlights and moves the cursor, but checks nothing.
    c.MapClicked(kattegatt);
    EXPECT_EQ(c.highlighted(), 6);
    EXPECT_EQ(c.cursor(), 6);
    EXPECT_EQ(c.selected(), 2);
    // A click beside every area changes nothing; so does a double click there.
    c.MapClicked(QPointF(430, 10));
    c.MapDoubleClicked(QPointF(430, 10));
    EXPECT_EQ(c.highlighted(), 6);
    EXPECT_EQ(c.selected(), 2);
    // A double click checks the area's item, alone.
    c.MapDoubleClicked(kattegatt);
    EXPECT_EQ(c.selected(), 6);
    EXPECT_TRUE(c.IsChecked(6));
    EXPECT_FALSE(c.IsChecked(2));
    // 1 + 6 = 7: the package number is derived from the newly checked item, not from the one that
    // was activated.
    EXPECT_EQ(c.ChosenPackage(), 7);
    EXPECT_EQ(c.Caption(RegionItems(c.family())), " Marvindo / Kattegatt");
    // The list: a special item removes the highlight, another one moves it.
    c.ListClicked(7);
    EXPECT_EQ(c.highlighted(), -1);
    c.ListClicked(0);
    EXPECT_EQ(c.highlighted(), 0);
    // Checking a second item unchecks the first.
    c.CheckChanged(1, true);
    EXPECT_TRUE(c.IsChecked(1));
    EXPECT_FALSE(c.IsChecked(6));
    EXPECT_EQ(c.ChosenPackage(), 2);
    // Unchecking it leaves nothing chosen: the stored package stays.
    c.CheckChanged(1, false);
    EXPECT_EQ(c.ChosenPackage(), std::nullopt);
    EXPECT_EQ(c.Caption(RegionItems(c.family())), " Marvindo / Kein Gebiet gewählt");
}

// MarvindoWest has base 21, so item 4 gives 21 + 4 = 25. Activate(0) lies below that base, so the
// window starts with nothing checked.
TEST(RegionChoice, IJsselmeerOfTheWestWindowIsPackage25)
{
    RegionChoice c(RegionFamily::MarvindoWest);
    c.Activate(0);
    c.CheckChanged(4, true);
    EXPECT_EQ(c.ChosenPackage(), 25);
}

// The language is global state, so the test switches it back to German at its end to keep later
// tests in German.
TEST(RegionChoice, EnglishItems)
{
    SetLanguage(Language::English);
    EXPECT_EQ(RegionItems(RegionFamily::MarvindoEast)[0], "Lübeck bay");
    EXPECT_EQ(RegionItems(RegionFamily::MarvindoEast)[4], "Around Jütland");
    EXPECT_EQ(RegionTableCaption(RegionFamily::LindsorEastSouth), "Regions  Southern Europe East");
    EXPECT_EQ(RegionNothingChosen(), "No region selected");
    // The rule that special items have no area must also hold for the English texts and edition
    // words.
    for (RegionFamily f : allFamilies)
        for (int i = 0; i < RegionItemCount; ++i)
            EXPECT_EQ(RegionItems(f)[i].contains(RegionEditionWord(f)), !RegionChoice(f).HasArea(i));
    SetLanguage(Language::German);
}
