#pragma once
// The data areas of Marvindo and Lindsor: eight area windows, each a map of a
// part of Europe with clickable areas and a check list of nine names. The
// chosen list position plus the window's base number is the package number
// ("Paket"), the chosen name the package name ("Paketname").
//
// This part holds what the windows show and how a choice changes; the
// window (app/RegionWindow.h) is a thin shell around RegionChoice.
#include "data/Edition.h"

#include <QPainterPath>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace velmar {

enum class RegionFamily {
    MarvindoEast,      // Marvindo, east, northern Europe: packages 1..10
    MarvindoWest,      // Marvindo, west, northern Europe: 21..30
    MarvindoEastSouth, // Marvindo, east, southern Europe: 51..60
    MarvindoWestSouth, // Marvindo, west, southern Europe: 71..80
    LindsorEast,       // Lindsor, east, northern Europe: 11..20
    LindsorWest,       // Lindsor, west, northern Europe: 31..40
    LindsorEastSouth,  // Lindsor, east, southern Europe: 61..70
    LindsorWestSouth,  // Lindsor, west, southern Europe: 81..90
};

inline constexpr int RegionItemCount = 9;

struct RegionFamilyInfo {
    RegionFamily family;
    EditionKind edition;
    const char* textWindow; // the window's translation table ("RegOst", ...)
    int base;               // package number of list position 0
};
const RegionFamilyInfo& FamilyInfo(RegionFamily family);

// The window for an east/west letter ("w" or "e") and a region letter ("s"
// southern Europe, anything else northern Europe); none for editions other
// than Marvindo and Lindsor or an empty east/west letter.
std::optional<RegionFamily> RegionFamilyFor(EditionKind edition, const QString& eastWest, QChar regionLetter);

// Texts in the current language: the nine list items, the window caption of
// the table, "Marvindo"/"Lindsor", and the prefix of the running caption
// (" Marvindo / ", " Velmar Lindsor Gebiete / ").
QStringList RegionItems(RegionFamily family);
QString RegionTableCaption(RegionFamily family);
QString RegionEditionWord(RegionFamily family);
QString RegionCaptionPrefix(RegionFamily family);
QString RegionNothingChosen();     // "Kein Gebiet gewählt"
QString RegionPositionNote(RegionFamily family); // the label below the map

// ---- the map (made by tools/make-region-maps, RegionAreas.cpp) ----

struct RegionRing {
    const float* xy; // x0, y0, x1, y1, ... in pixels of the map picture
    int points;
};
struct RegionArea {
    int position; // list position
    float labelX, labelY;
    const RegionRing* rings;
    int ringCount;
};
struct RegionMap {
    QString picture; // resource path of the map picture
    QSize size;
    const RegionArea* areas = nullptr;
    int areaCount = 0;
};
RegionMap RegionMapOf(RegionFamily family);

// The area's outline (odd-even: islands are holes).
QPainterPath RegionAreaPath(const RegionArea& area);

// ---- one open window ----

class RegionChoice {
public:
    explicit RegionChoice(RegionFamily family);

    RegionFamily family() const { return family_; }
    const RegionMap& map() const { return map_; }
    // The outline of the area at a list position; empty when it has none.
    const QPainterPath& AreaPath(int position) const;
    bool HasArea(int position) const;
    // The list position of the area under a point of the map, -1 for none.
    int AreaAt(QPointF point) const;

    // The window opens with the stored package number: a number of one of
    // the nine items checks that item, highlights its area (when it has one)
    // and puts the list cursor on it; any other number selects nothing.
    void Activate(int packageNumber);
    // A click on the map highlights the area under the pointer and moves the
    // list cursor to it (nothing is checked).
    void MapClicked(QPointF point);
    // A double click on an area checks its item.
    void MapDoubleClicked(QPointF point);
    // The list cursor moved to a row: its area is highlighted, or the
    // highlight removed for the special packages without an area.
    void ListClicked(int row);
    // The user checked or unchecked a row: at most one item is checked.
    void CheckChanged(int row, bool checked);

    int selected() const { return selected_; } // checked list position, -1
    int highlighted() const { return highlighted_; }
    int cursor() const { return cursor_; }
    bool IsChecked(int row) const { return row >= 0 && row < RegionItemCount && checked_[size_t(row)]; }
    // Prefix and the chosen item, or the prefix and "Kein Gebiet gewählt".
    QString Caption(const QStringList& items) const;
    // The package number and name to store when the window closes; none
    // while nothing is checked (then the stored ones stay).
    std::optional<int> ChosenPackage() const;

private:
    RegionFamily family_;
    RegionMap map_;
    std::vector<QPainterPath> paths_; // by list position
    std::array<bool, RegionItemCount> checked_{};
    int selected_ = -1, highlighted_ = -1, cursor_ = -1;
};

} // namespace velmar
