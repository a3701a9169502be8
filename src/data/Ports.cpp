/*
 * Reads the port list and the two sea overlay files, all made of lines that begin with two
 * whitespace-separated numbers. Ports take the rest of each line as a name and convert both
 * numbers with DegMinToDegrees. Overlay points are kept as read and joined into polylines by fixed
 * tables of 1-based point numbers. Port loading returns true on failure; overlay loading returns
 * true on success and reports bad content through the given sink.
 */
#include "data/Ports.h"

#include "data/Messages.h"
#include "data/Helpers.h"
#include "data/TextFiles.h"

#include <QFileInfo>

namespace velmar {

const PortEntry* PortList::FindFirst(const std::function<bool(const PortEntry&)>& pred) const
{
    for (const PortEntry& s : items_)
        if (pred(s)) return &s;
    return nullptr;
}

// A name with no letters, or an empty one, also counts as in capitals, since upper-casing leaves
// it unchanged.
bool InCapitals(const QString& name) { return name == name.toUpper(); }

namespace {

// Reads one number token starting at pos (after blanks); advances pos.
bool ReadNumber(const QString& line, int& pos, double& value)
{
    while (pos < line.size() && (line[pos] == QLatin1Char(' ') || line[pos] == QLatin1Char('\t'))) ++pos;
    const int start = pos;
    while (pos < line.size() && !line[pos].isSpace()) ++pos;
    // A token ends at any whitespace, and an empty token at the end of the line fails, so a line
    // holding only one number is rejected.
    if (pos == start) return false;
    bool ok = false;
    value = line.mid(start, pos - start).toDouble(&ok);
    return ok;
}

} // namespace

bool LoadPorts(PortList& list, const QString& fileName)
{
    if (!QFileInfo(fileName).isFile()) return true;
    QStringList lines;
    if (!ReadTextLines(fileName, lines)) return true;
    return ParsePorts(list, lines);
}

bool ParsePorts(PortList& list, const QStringList& lines)
{
    list.Clear();
    bool any = false;
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty()) continue;
        int pos = 0;
        double lat = 0, lon = 0;
        // A bad line ends parsing with true, yet the ports already added stay in the list.
        if (!ReadNumber(line, pos, lat) || !ReadNumber(line, pos, lon)) return true;
        PortEntry s;
        // The name is everything after the second number, including the blank that separated them:
        // "5430 1012 KIEL" gives " KIEL".
        s.Name = line.mid(pos);
        s.Latitude = DegMinToDegrees(lat);
        s.Longitude = DegMinToDegrees(lon);
        s.InCapitals = InCapitals(s.Name);
        list.Add(std::move(s));
        any = true;
    }
    // True when not one port was read, so a file of blank lines also counts as unavailable.
    return !any;
}

const std::vector<std::vector<int>>& SeaAreaLineTable()
{
    static const std::vector<std::vector<int>> t = {
        {32, 33}, {30, 31}, {28, 29}, {20, 22, 23, 25}, {21, 17, 16}, {17, 5}, {10, 11},
        {17, 19}, {4, 7},   {2, 22},  {6, 1, 3},        {12, 13},     {14, 15}, {34, 35},
        {36, 37}, {38, 39}, {40, 41}, {44, 42, 43},     {46, 48},     {47, 45}, {51, 52},
        {49, 50}, {53, 54}, {55, 56}, {57, 58}};
    return t;
}

const std::vector<std::vector<int>>& SeaRouteTable()
{
    static const std::vector<std::vector<int>> t = {
        {2, 3, 4, 5, 6},      {13, 12, 11, 10, 9, 8, 7}, {10, 16, 17},     {20, 19, 18, 9},
        {14, 22},             {22, 23, 24},              {15, 21},         {30, 29, 28, 27, 26, 25},
        {27, 31, 32},         {34, 33, 26},              {36, 39, 43},     {42, 43, 45, 47},
        {48, 46, 44, 41},     {44, 40, 38},              {51, 52, 53, 54, 55},
        {60, 59, 58, 57, 56}, {61, 62, 63, 64, 65},      {65, 66, 67, 68, 69},
        {61, 70, 71}};
    return t;
}

namespace {

bool BuildLines(const QString& dir, const QString& name, const std::vector<std::vector<int>>& table,
                std::vector<GeoLine>& out, MessageSink& sink)
{
    const QString path = FindFileNoCase(dir, name);
    // A missing or unreadable file gives false without a message; only bad content reaches the
    // sink.
    if (path.isEmpty()) return false;
    QStringList lines;
    if (!ReadTextLines(path, lines)) return false;
    return BuildOverlayLines(lines, table, out, sink);
}

} // namespace

bool BuildOverlayLines(const QStringList& lines, const std::vector<std::vector<int>>& table, std::vector<GeoLine>& out,
                       MessageSink& sink)
{
    std::vector<QPointF> points;
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty()) continue;
        int pos = 0;
        double lat = 0, lon = 0;
        if (!ReadNumber(line, pos, lat) || !ReadNumber(line, pos, lon)) {
            sink.Error(QStringLiteral("Invalid numeric input"));
            return false;
        }
        // Stored as read, with latitude in x and longitude in y and no degree conversion.
        points.emplace_back(lat, lon);
    }
    std::vector<GeoLine> built;
    for (const auto& entry : table) {
        GeoLine line;
        for (int p : entry) {
            if (p < 1 || p > static_cast<int>(points.size())) {
                // The message shows the 0-based index: point number 13 in a file of 12 points
                // reports 12.
                sink.Error(QStringLiteral("List index out of bounds (%1)").arg(p - 1));
                return false;
            }
            line.push_back(points[static_cast<std::size_t>(p - 1)]);
        }
        built.push_back(std::move(line));
    }
    // out is replaced only after every line was built, so any failure leaves the previous overlay
    // in place.
    out = std::move(built);
    return true;
}

bool LoadSeaAreaLines(const QString& dir, SeaOverlays& overlays, MessageSink& sink)
{
    return BuildLines(dir, QStringLiteral("RegionIV.txt"), SeaAreaLineTable(), overlays.SeaAreaLines, sink);
}

bool LoadSeaRoutes(const QString& dir, SeaOverlays& overlays, MessageSink& sink)
{
    return BuildLines(dir, QStringLiteral("SeewegN.txt"), SeaRouteTable(), overlays.SeaRoutes, sink);
}

} // namespace velmar
