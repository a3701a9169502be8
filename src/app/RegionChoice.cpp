/*
 * Maps an edition, an east/west letter and a region letter to one of eight area windows, and turns
 * that window's nine list positions into package numbers by adding the family's base. The free
 * functions fetch each family's texts from its translation table and build the area outlines.
 * RegionChoice holds one open window's state: the checked item, the highlighted area and the list
 * cursor. Activate must come first to load the stored package; the click and check handlers then
 * move that state, and ChosenPackage reads it back out.
 */
#include "app/RegionChoice.h"

#include "data/Translation.h"

namespace velmar {
namespace {

// The bases match the package ranges listed in the enum: list position p of a family stands for
// package base + p.
const RegionFamilyInfo families[] = {
    {RegionFamily::MarvindoEast, EditionKind::Marvindo, "RegOst", 1},
    {RegionFamily::MarvindoWest, EditionKind::Marvindo, "RegWest", 21},
    {RegionFamily::MarvindoEastSouth, EditionKind::Marvindo, "RegOstS", 51},
    {RegionFamily::MarvindoWestSouth, EditionKind::Marvindo, "RegWestS", 71},
    {RegionFamily::LindsorEast, EditionKind::Lindsor, "RegionalOst", 11},
    {RegionFamily::LindsorWest, EditionKind::Lindsor, "RegionalWest", 31},
    {RegionFamily::LindsorEastSouth, EditionKind::Lindsor, "RegionalOstS", 61},
    {RegionFamily::LindsorWestSouth, EditionKind::Lindsor, "RegionalWestS", 81},
};

bool IsMarvindo(RegionFamily f) { return FamilyInfo(f).edition == EditionKind::Marvindo; }

} // namespace

const RegionFamilyInfo& FamilyInfo(RegionFamily family)
{
    // Linear search over the eight entries; a family not in the table falls through to the first
    // entry.
    for (const RegionFamilyInfo& i : families)
        if (i.family == family) return i;
    return families[0];
}

std::optional<RegionFamily> RegionFamilyFor(EditionKind edition, const QString& eastWest, QChar regionLetter)
{
    // Only the first character of eastWest counts, and the comparisons are case-sensitive, so "W"
    // or "E" yield no family.
    if (edition != EditionKind::Marvindo && edition != EditionKind::Lindsor) return std::nullopt;
    const bool marvindo = edition == EditionKind::Marvindo;
    const bool south = regionLetter == QLatin1Char('s');
    if (eastWest.startsWith(QLatin1Char('w'))) {
        if (south) return marvindo ? RegionFamily::MarvindoWestSouth : RegionFamily::LindsorWestSouth;
        return marvindo ? RegionFamily::MarvindoWest : RegionFamily::LindsorWest;
    }
    if (eastWest.startsWith(QLatin1Char('e'))) {
        if (south) return marvindo ? RegionFamily::MarvindoEastSouth : RegionFamily::LindsorEastSouth;
        return marvindo ? RegionFamily::MarvindoEast : RegionFamily::LindsorEast;
    }
    return std::nullopt;
}

QStringList RegionItems(RegionFamily family)
{
    QStringList items;
    const char* window = FamilyInfo(family).textWindow;
    // Keys "Item0" to "Item8" under "LBGebiete" in the family's own table.
    for (int i = 0; i < RegionItemCount; ++i)
        items << Caption(window, "LBGebiete", QByteArray("Item" + QByteArray::number(i)).constData());
    return items;
}

QString RegionTableCaption(RegionFamily family)
{
    const char* window = FamilyInfo(family).textWindow;
    // The table's name doubles as the key of its caption.
    return Caption(window, window);
}

QString RegionEditionWord(RegionFamily family)
{
    return IsMarvindo(family) ? QStringLiteral("Marvindo") : QStringLiteral("Lindsor");
}

QString RegionCaptionPrefix(RegionFamily family)
{
    return IsMarvindo(family) ? QStringLiteral(" Marvindo / ") : QStringLiteral(" Velmar Lindsor Gebiete / ");
}

QString RegionNothingChosen() { return Text("Regions", QStringLiteral("STR1")); }

QString RegionPositionNote(RegionFamily family)
{
    // The southern windows of Marvindo word it a little differently.
    const bool southMarvindo = family == RegionFamily::MarvindoEastSouth || family == RegionFamily::MarvindoWestSouth;
    return Caption("Regions", southMarvindo ? "Label1South" : "Label1");
}

QPainterPath RegionAreaPath(const RegionArea& area)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (int r = 0; r < area.ringCount; ++r) {
        const RegionRing& ring = area.rings[r];
        QPolygonF polygon;
        // One extra point because the first point is repeated to close the ring.
        polygon.reserve(ring.points + 1);
        for (int i = 0; i < ring.points; ++i) polygon << QPointF(ring.xy[2 * i], ring.xy[2 * i + 1]);
        if (!polygon.isEmpty()) polygon << polygon.first();
        path.addPolygon(polygon);
    }
    return path;
}

RegionChoice::RegionChoice(RegionFamily family) : family_(family), map_(RegionMapOf(family)), paths_(RegionItemCount)
{
    for (int i = 0; i < map_.areaCount; ++i) {
        const RegionArea& a = map_.areas[i];
        // Areas with a position outside 0..8 are dropped; if two areas share a position, the later
        // one's outline replaces the earlier one. Positions with no area keep an empty path, which
        // is what HasArea tests.
        if (a.position >= 0 && a.position < RegionItemCount) paths_[size_t(a.position)] = RegionAreaPath(a);
    }
}

const QPainterPath& RegionChoice::AreaPath(int position) const
{
    // A static empty path, so the returned reference stays valid for out-of-range positions.
    static const QPainterPath none;
    return position >= 0 && position < RegionItemCount ? paths_[size_t(position)] : none;
}

bool RegionChoice::HasArea(int position) const { return !AreaPath(position).isEmpty(); }

int RegionChoice::AreaAt(QPointF point) const
{
    // Scanned in list order, so where outlines overlap the lowest position wins; a point inside an
    // odd-even hole is not contained.
    for (int i = 0; i < RegionItemCount; ++i)
        if (!paths_[size_t(i)].isEmpty() && paths_[size_t(i)].contains(point)) return i;
    return -1;
}

void RegionChoice::Activate(int packageNumber)
{
    checked_.fill(false);
    selected_ = highlighted_ = cursor_ = -1;
    // Only a number that names one of the nine items selects it; the tenth
    // number of a window has no item, and checking another one in its place
    // would change the stored package without the user picking it.
    const int position = packageNumber - FamilyInfo(family_).base;
    if (position < 0 || position >= RegionItemCount) return;
    checked_[size_t(position)] = true;
    selected_ = cursor_ = position;
    if (HasArea(position)) highlighted_ = position;
}

void RegionChoice::MapClicked(QPointF point)
{
    const int area = AreaAt(point);
    // A click beside every area leaves the highlight and the cursor as they were.
    if (area < 0) return;
    highlighted_ = cursor_ = area;
}

void RegionChoice::MapDoubleClicked(QPointF point)
{
    // Only on an area: a double click beside every area picks nothing.
    const int area = AreaAt(point);
    if (area < 0) return;
    highlighted_ = cursor_ = area;
    CheckChanged(area, true);
}

void RegionChoice::ListClicked(int row)
{
    if (row < 0 || row >= RegionItemCount) return;
    cursor_ = row;
    // The special packages (the edition's own name in the item) have no area.
    highlighted_ = HasArea(row) ? row : -1;
}

void RegionChoice::CheckChanged(int row, bool checked)
{
    if (row < 0 || row >= RegionItemCount) return;
    cursor_ = row;
    // Unchecking keeps the highlight and the cursor; selected_ is cleared only when the row was
    // the checked one.
    if (!checked) {
        checked_[size_t(row)] = false;
        if (selected_ == row) selected_ = -1;
        return;
    }
    // Checking a row clears every other box, so selected_ always names the single checked row.
    checked_.fill(false);
    checked_[size_t(row)] = true;
    selected_ = row;
    highlighted_ = HasArea(row) ? row : -1;
}

QString RegionChoice::Caption(const QStringList& items) const
{
    const QString prefix = RegionCaptionPrefix(family_);
    // Also guards against an items list shorter than selected_.
    if (selected_ < 0 || selected_ >= items.size()) return prefix + RegionNothingChosen();
    return prefix + items[selected_];
}

std::optional<int> RegionChoice::ChosenPackage() const
{
    if (selected_ < 0) return std::nullopt;
    // Example: position 4 in MarvindoWest gives package 25.
    return selected_ + FamilyInfo(family_).base;
}

} // namespace velmar
