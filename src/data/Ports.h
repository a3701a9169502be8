#pragma once
// Ports ("Haefen.txt") and, for one edition, the sea-area boundaries
// ("RegionIV.txt") and sea routes ("SeewegN.txt").
#include <QPointF>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace velmar {

class MessageSink;

struct PortEntry {
    QString Name;
    double Latitude = 0, Longitude = 0;
    bool InCapitals = false;
};

class PortList {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    const PortEntry& At(int i) const { return items_.at(static_cast<std::size_t>(i)); }
    const PortEntry* FindFirst(const std::function<bool(const PortEntry&)>& pred) const;
    void Add(PortEntry s) { items_.push_back(std::move(s)); }
    void Clear() { items_.clear(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<PortEntry> items_;
};

// True when the name equals its upper-case form.
bool InCapitals(const QString& name);

// Reads the port list; returns true when the ports are NOT available (file
// missing, or a line that could not be read; ports read before stay).
bool LoadPorts(PortList& list, const QString& fileName);
// The same on the lines of a file already read.
bool ParsePorts(PortList& list, const QStringList& lines);

// A polyline of (latitude, longitude) points: x = latitude, y = longitude.
using GeoLine = std::vector<QPointF>;

struct SeaOverlays {
    std::vector<GeoLine> SeaAreaLines; // 25 lines
    std::vector<GeoLine> SeaRoutes;    // 19 routes
};

// Point numbers (1-based) of every line, as the files are laid out.
const std::vector<std::vector<int>>& SeaAreaLineTable();
const std::vector<std::vector<int>>& SeaRouteTable();

// Look for "RegionIV.txt" / "SeewegN.txt" in dir (any letter case). Return
// whether the file exists and its lines could be built; a point number the
// file lacks reports the standard error and gives false.
bool LoadSeaAreaLines(const QString& dir, SeaOverlays& overlays, MessageSink& sink);
// Builds the lines of a table from the point lines of an overlay file.
bool BuildOverlayLines(const QStringList& lines, const std::vector<std::vector<int>>& table, std::vector<GeoLine>& out,
                       MessageSink& sink);
bool LoadSeaRoutes(const QString& dir, SeaOverlays& overlays, MessageSink& sink);

} // namespace velmar
