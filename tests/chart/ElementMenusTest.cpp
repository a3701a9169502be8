// Element menus: plot strings, index wrapping, captions and status-bar
// legends in both languages, keyboard groups.
#include "chart/ElementPlots.h"
#include "data/Translation.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace velmar;
using G = ElementGroup;

namespace {

// Sets the global language for the test's scope, and on destruction sets German back, so tests
// that run later and expect German captions and legends are not affected by a switch made here.
struct LanguageGuard {
    explicit LanguageGuard(Language l) { SetLanguage(l); }
    ~LanguageGuard() { SetLanguage(Language::German); }
};

} // namespace

// Each group's PlotString entries joined with spaces in menu order; other tests depend on these
// positions, for example Weather index 2 is "V" and Sea index 0 is "H".
TEST(ElementMenus, PlotStringsInMenuOrder)
{
    const auto strings = [](G g) {
        QStringList list;
        for (const auto& item : ElementMenu(g)) list << QString::fromLatin1(item.PlotString);
        return list.join(QLatin1Char(' '));
    };
    EXPECT_EQ(strings(G::Wind), "F M R B");
    EXPECT_EQ(strings(G::Weather), "NFTPw N V ad W w T");
    EXPECT_EQ(strings(G::Sea), "H D A");
    EXPECT_EQ(strings(G::Current), "s");
    EXPECT_EQ(strings(G::Names), "S");
}

// An index of -1 wraps to the group's last entry and any index past the end goes to 0 rather than
// taking a modulo: Sea has three entries, so 5 gives 0, not 2. Current has a single entry, so 1
// also gives 0.
TEST(ElementMenus, IndexWraps)
{
    struct Case {
        G group;
        int index, wrapped;
    };
    for (const Case c : {Case{G::Wind, -1, 3}, Case{G::Wind, 4, 0}, Case{G::Wind, 2, 2},
                         Case{G::Weather, -1, 6}, Case{G::Weather, 7, 0}, Case{G::Sea, 3, 0},
                         Case{G::Sea, 5, 0}, Case{G::Sea, -1, 2}, Case{G::Current, 1, 0}})
        EXPECT_EQ(WrapElementIndex(c.group, c.index), c.wrapped) << int(c.group) << " " << c.index;
}

// Captions are compared exactly, including the double space in "Druck, Temp. und  Wind".
TEST(ElementMenus, GermanCaptions)
{
    const std::vector<std::pair<G, std::vector<QString>>> captions = {
        {G::Wind, {"Windpfeil", "Windgeschwindigkeit", "Windrichtung", "Böen"}},
        {G::Weather,
         {"Druck, Temp. und  Wind", "Bedeckung", "Sichtweite", "Drucktendenz", "Wassertemperatur",
          "Wetter Erscheinung", "Lufttemperatur"}},
        {G::Sea, {"Windsee", "Dünung", "Gesamthöhe"}},
        {G::Current, {"Strom"}},
        {G::Names, {"Stationsnamen"}}};
    // Walks each group's captions by position, so the order as well as the text of every entry is
    // checked.
    for (const auto& [group, texts] : captions)
        for (std::size_t i = 0; i < texts.size(); ++i)
            EXPECT_EQ(ElementCaption(group, int(i)), texts[i]) << int(group) << " " << i;
}

// Units 0, 1 and 2 select the [kt], [m/s] and [bft] suffixes. The wind vector legend stays [kt]
// for all three and becomes empty for unit 3. An out-of-range unit such as 5 drops the bracket.
// The weather group appends its unit brackets with no space, and unit 4 keeps only [hpa][°C].
TEST(ElementMenus, LegendsFollowTheWindUnit)
{
    struct Case {
        G group;
        int index, unit;
        const char* legend;
    };
    const Case cases[] = {
        {G::Wind, 0, 0, "Wind [kt]"},
        {G::Wind, 0, 1, "Wind [kt]"},
        {G::Wind, 0, 2, "Wind [kt]"},
        {G::Wind, 0, 3, ""},
        {G::Wind, 1, 0, "Windgeschwindigkeit [kt]"},
        {G::Wind, 1, 1, "Windgeschwindigkeit [m/s]"},
        {G::Wind, 1, 2, "Windgeschwindigkeit [bft]"},
        {G::Wind, 1, 5, "Windgeschwindigkeit"},
        {G::Wind, 2, 1, "Windrichtung [°]"},
        {G::Wind, 3, 0, "Böen [kt]"},
        {G::Wind, 3, 1, "Böen [m/s]"},
        {G::Wind, 3, 2, "Böen [bft]"},
        {G::Weather, 0, 0, "Druck, Temp. und  Wind[hpa][°C][kt]"},
        {G::Weather, 0, 1, "Druck, Temp. und  Wind[hpa][°C][m/s]"},
        {G::Weather, 0, 2, "Druck, Temp. und  Wind[hpa][°C][bft]"},
        {G::Weather, 0, 4, "Druck, Temp. und  Wind[hpa][°C]"},
        {G::Weather, 1, 0, "Bedeckung in 1/8"},
        {G::Weather, 2, 0, "Sichtweite [km]"},
        {G::Weather, 3, 0, "Drucktendenz [1/10 hPa]"},
        {G::Weather, 4, 0, "Wassertemperatur [°C]"},
        {G::Weather, 5, 0, "Wetter Erscheinung"},
        {G::Weather, 6, 0, "Lufttemperatur [°C]"},
        {G::Sea, 0, 0, "Windsee [m][s]"},
        {G::Sea, 1, 0, "Dünung [m][s]"},
        {G::Sea, 2, 0, "Gesamthöhe [m]"},
        {G::Current, 0, 1, "Strom [kt]"},
        {G::Names, 0, 0, "Stationsnamen"},
    };
    // Every index in these cases is in range, so Index must come back unchanged; NamesPass must be
    // set only for the Names group.
    for (const Case& c : cases) {
        const ElementChoice choice = ChooseElement(c.group, c.index, c.unit);
        EXPECT_EQ(choice.Legend, QString::fromUtf8(c.legend))
            << int(c.group) << " " << c.index << " " << c.unit;
        EXPECT_EQ(choice.Index, c.index);
        EXPECT_EQ(choice.NamesPass, c.group == G::Names);
    }
}

TEST(ElementMenus, LegendsFollowTheLanguage)
{
    // The guard switches back to German when the test ends, even if an expectation fails.
    LanguageGuard english(Language::English);
    EXPECT_EQ(ChooseElement(G::Wind, 1, 0).Legend, "10 min mean [kt]");
    EXPECT_EQ(ChooseElement(G::Wind, 3, 1).Legend, "Gusts [m/s]");
    EXPECT_EQ(ChooseElement(G::Weather, 0, 0).Legend,
              QString::fromUtf8("Pressure, temp. and wind[hpa][°C][kt]"));
    EXPECT_EQ(ChooseElement(G::Weather, 5, 0).Legend, "Present weather");
    EXPECT_EQ(ChooseElement(G::Sea, 0, 0).Legend, "Wind waves [m][s]");
    EXPECT_EQ(ChooseElement(G::Current, 0, 0).Legend, "Current [kt]");
    // Fourteen captions: Wind's four, then Weather's seven, then Sea's three, in that order.
    const std::vector<QString> english_items = {"Wind vector",
                                                "10 min mean",
                                                "wind direction",
                                                "Gusts",
                                                "Pressure, temp. and wind",
                                                "Cloud coverage",
                                                "Visibility",
                                                "Pressure change",
                                                "Water temperature",
                                                "Present weather",
                                                "Air temperature",
                                                "Wind waves",
                                                "Swell",
                                                "Total height"};
    // The loop bound comes from ElementMenu, so a menu of the wrong length also breaks the
    // equality below.
    std::vector<QString> shown;
    for (G g : {G::Wind, G::Weather, G::Sea})
        for (int i = 0; i < int(ElementMenu(g).size()); ++i) shown.push_back(ElementCaption(g, i));
    EXPECT_EQ(shown, english_items);
}

// ChooseElement wraps before looking up the entry: Sea 5 becomes 0 ("H"), and Weather -1 becomes 6
// ("T").
TEST(ElementMenus, ChoosingWrapsTheIndex)
{
    const ElementChoice c = ChooseElement(G::Sea, 5, 0);
    EXPECT_EQ(c.Index, 0);
    EXPECT_EQ(c.PlotString, "H");
    const ElementChoice d = ChooseElement(G::Weather, -1, 0);
    EXPECT_EQ(d.Index, 6);
    EXPECT_EQ(d.PlotString, "T");
}

// KeyboardGroupOf matches whole plot strings only. "s" and "S" belong to the Current and Names
// menus but to no keyboard group, and "FM" matches no entry. The three keyboard groups cycle in
// both directions.
TEST(ElementMenus, KeyboardGroups)
{
    for (const char* s : {"F", "M", "R", "B"}) EXPECT_EQ(KeyboardGroupOf(s), G::Wind) << s;
    for (const char* s : {"NFTPw", "N", "V", "ad", "w", "W", "T"})
        EXPECT_EQ(KeyboardGroupOf(s), G::Weather) << s;
    for (const char* s : {"H", "D", "A"}) EXPECT_EQ(KeyboardGroupOf(s), G::Sea) << s;
    for (const char* s : {"s", "S", "X", "", "FM"}) EXPECT_EQ(KeyboardGroupOf(s), std::nullopt) << s;

    EXPECT_EQ(NextKeyboardGroup(G::Wind), G::Weather);
    EXPECT_EQ(NextKeyboardGroup(G::Weather), G::Sea);
    EXPECT_EQ(NextKeyboardGroup(G::Sea), G::Wind);
    EXPECT_EQ(PreviousKeyboardGroup(G::Wind), G::Sea);
    EXPECT_EQ(PreviousKeyboardGroup(G::Sea), G::Weather);
    EXPECT_EQ(PreviousKeyboardGroup(G::Weather), G::Wind);

    // Page Up from the wind group with remembered index 2 shows the visibility.
    const auto group = NextKeyboardGroup(*KeyboardGroupOf("R"));
    // The unit has no effect on the visibility legend, so 0 is enough; German is expected because
    // the language guard above restored it.
    const ElementChoice c = ChooseElement(group, 2, 0);
    EXPECT_EQ(c.PlotString, "V");
    EXPECT_EQ(c.Legend, "Sichtweite [km]");
}
