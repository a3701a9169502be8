#include "chart/Coastline.h"
#include "data/Real48.h"
#include "support/RecordingDevice.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QPainter>

using namespace velmar;
using velmar::test::CapturedMessages;
using velmar::test::Installation;
using velmar::test::WriteAll;

namespace {

struct Block {
    int latCell, lonCell;
    std::vector<std::pair<double, double>> points; // lon, lat
    int declared = -1; // count written to the index (default: the real one)
};

void WriteCoast(const QString& base, const std::vector<Block>& blocks)
{
    QByteArray blk, anz;
    for (const Block& b : blocks) {
        for (auto [lon, lat] : b.points) {
            unsigned char r[18];
            EncodeReal48(lon, r);
            EncodeReal48(lat, r + 6);
            EncodeReal48(MeridionalParts(lat), r + 12);
            blk.append(reinterpret_cast<const char*>(r), 18);
        }
        anz += QByteArray::number(b.declared >= 0 ? b.declared : int(b.points.size())) + " " +
               QByteArray::number(b.latCell) + " " + QByteArray::number(b.lonCell) + "\n";
    }
    WriteAll(base + ".blk", blk);
    WriteAll(base + ".anz", anz);
}

MapProjection Fit(GeoBox w, QSize size = {400, 400})
{
    return FitDrawingPass(w, ChartArea{size.width(), size.height(), 0});
}

QImage Draw(const QString& base, const MapProjection& p, QSize size = {400, 400})
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter painter(&img);
    DrawCoastline(painter, base, p, CoastPen{});
    return img;
}

int DarkPixels(const QImage& img, QRect r = {})
{
    r = r.isNull() ? img.rect() : r.intersected(img.rect());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(img.pixel(x, y)) < 128) ++n;
    return n;
}

} // namespace

TEST(Coastline, ChoiceOfTheFilePair)
{
    Installation inst;
    const QString dir = inst.Dir();
    struct Case {
        EditionKind edition;
        char letter;
        bool detailed;
        std::vector<const char*> present;
        const char* exe;
        const char* karte;
        const char* expected;
        char letterAfter;
    };
    const Case cases[] = {
        {EditionKind::Velmar, 'n', true, {"mapono", "seemap"}, "velmar", "", "mapono", 'n'},
        {EditionKind::Velmar, 'n', true, {"seemap"}, "velmar", "", "seemap", 'n'},
        {EditionKind::Velmar, 'n', false, {"mapono", "seemap"}, "velmar", "", "seemap", 'n'},
        {EditionKind::Velmar, 'n', false, {"mapono"}, "velmar", "", "mapono", 'n'},
        {EditionKind::Dravona, 's', true, {"mapmed", "seemed"}, "dravona", "", "mapmed", 's'},
        {EditionKind::Dravona, 's', false, {"mapmed"}, "dravona", "", "mapmed", 's'},
        {EditionKind::Velmar, 's', false, {"mapmed", "seemed"}, "velmar", "", "seemed", 's'},
        {EditionKind::Ostrevan, 's', false, {"seeall"}, "ostrevan", "", "seeall", 'n'},
        {EditionKind::Ostrevan, 's', false, {}, "ostrevannx", "", "mapnord", 'n'},
        {EditionKind::Ostrevan, 's', false, {}, "OSTREVANMX", "", "mapmean", 'n'},
        {EditionKind::Ostrevan, 'n', false, {"extra"}, "ostrevannx", "extra", "extra", 'n'},
        {EditionKind::Ostrevan, 'n', false, {}, "ostrevan", "missing", "seeall", 'n'},
    };
    for (const Case& c : cases) {
        for (const QString& f : QDir(dir).entryList({"*.blk"})) QFile::remove(dir + f);
        for (const char* f : c.present) WriteAll(dir + f + ".blk", "");
        Settings settings;
        settings.Map = c.detailed;
        settings.Karte = c.karte;
        QChar letter = QLatin1Char(c.letter);
        EXPECT_EQ(ChooseCoastline(c.edition, letter, settings, dir, c.exe), dir + c.expected) << c.expected;
        EXPECT_EQ(letter, QLatin1Char(c.letterAfter)) << c.expected;
    }
}

TEST(Coastline, RegionChoiceAfterALoad)
{
    Installation inst;
    CapturedMessages messages;
    ProgramState& s = inst.state();
    WriteCoast(inst.Dir() + "mapono", {{47, -15, {{-14.5, 47.5}, {-14.4, 47.6}}}, {65, 30, {{30.5, 65.5}, {30.6, 65.4}}}});
    WriteCoast(inst.Dir() + "seemed", {{30, -10, {{-9.5, 30.5}, {-9.4, 30.6}}}, {46, 36, {{36.5, 46.5}, {36.6, 46.4}}}});
    s.settings.Map = true;

    // Northern data: mapono, its west cell times 1.5, intersected with the data.
    s.DataBox = {60, 50, 20, -20};
    s.MapWindow = {};
    s.RememberedRegionLetter = QChar();
    ChooseRegionMap(s, messages.sink);
    EXPECT_EQ(s.RegionLetter, 'n');
    EXPECT_EQ(s.CoastlineBase, inst.Dir() + "mapono");
    EXPECT_EQ(s.CoastBox, (GeoBox{65, 47, 30, -22.5}));
    EXPECT_EQ(s.RegionBounds, (GeoBox{60, 50, 20, -20}));
    EXPECT_EQ(s.MapWindow, s.RegionBounds);
    EXPECT_EQ(s.RememberedRegionLetter, 'n');

    // The user's zoom survives a reload of the same region...
    s.MapWindow = {56, 54, 12, 9};
    ChooseRegionMap(s, messages.sink);
    EXPECT_EQ(s.MapWindow, (GeoBox{56, 54, 12, 9}));
    // ...but not a saved window wider than the data.
    s.MapWindow = {60, 50, 40, -30};
    ChooseRegionMap(s, messages.sink);
    EXPECT_EQ(s.MapWindow, s.RegionBounds);

    // Southern data (south of 44°) switch to the southern map; no data box: the coast box itself.
    s.DataBox = {46, 35, 20, 0};
    ChooseRegionMap(s, messages.sink);
    EXPECT_EQ(s.RegionLetter, 's');
    EXPECT_EQ(s.CoastlineBase, inst.Dir() + "seemed"); // the detailed southern map is missing
    s.DataBox = {};
    s.PackageNumber = 60;
    s.RegionLetter = 'k';
    ChooseRegionMap(s, messages.sink);
    EXPECT_EQ(s.RegionLetter, 'n');
    EXPECT_EQ(s.RegionBounds, s.CoastBox);
    EXPECT_TRUE(messages.entries().empty());
}

TEST(Coastline, MissingFilesAtTheRegionChoice)
{
    Installation inst;
    CapturedMessages messages;
    ProgramState& s = inst.state();
    s.settings.Map = true; // mapono is missing too, so the choice falls back to seemap
    s.CoastBox = {1, 2, 3, 4};
    ChooseRegionMap(s, messages.sink);
    ASSERT_EQ(messages.entries().size(), 2u);
    const QString text = "Koordinaten der Küstenlinienen fehlen, Installation wiederholen! (seemap)";
    EXPECT_EQ(messages.entries()[0].kind, CapturingSink::Kind::Warning); // index missing: box unchanged
    EXPECT_EQ(messages.entries()[0].text, text);
    EXPECT_EQ(s.CoastBox, (GeoBox{1, 2, 3, 4}));
    EXPECT_EQ(messages.entries()[1].kind, CapturingSink::Kind::FatalCancel); // block file missing: program ends
    EXPECT_EQ(messages.entries()[1].text, text);
    EXPECT_EQ(messages.entries()[1].exitCode, 1);
}

TEST(Coastline, ABlockLeavingTheWindowIsBrokenAndEdgePointsAreOutside)
{
    Installation inst;
    const QString base = inst.Dir() + "seemap";
    // A line along 54.5°N from 9.5°E to 11.5°E in one block; the window ends at 11°E.
    std::vector<std::pair<double, double>> pts;
    for (double lon = 9.5; lon <= 11.51; lon += 0.25) pts.push_back({lon, 54.5});
    WriteCoast(base, {{54, 9, pts}});
    const MapProjection p = Fit({55, 54, 11, 9});
    const QImage img = Draw(base, p);
    const int y = p.LatToY(54.5);
    EXPECT_GT(DarkPixels(img, QRect(p.LonToX(9.6), y - 1, p.LonToX(10.9) - p.LonToX(9.6), 3)), 100);
    EXPECT_EQ(DarkPixels(img, QRect(p.LonToX(11.0) + 1, 0, 50, 400)), 0);

    // A point exactly on the edge counts as outside: a line from the edge inward starts
    // at its second point.
    WriteCoast(base, {{54, 9, {{9.0, 54.2}, {9.5, 54.2}, {10.0, 54.2}}}});
    const QImage edge = Draw(base, p);
    const int ye = p.LatToY(54.2);
    EXPECT_EQ(DarkPixels(edge, QRect(p.LonToX(9.0), ye - 1, p.LonToX(9.4) - p.LonToX(9.0), 3)), 0);
    EXPECT_GT(DarkPixels(edge, QRect(p.LonToX(9.6), ye - 1, p.LonToX(9.9) - p.LonToX(9.6), 3)), 0);
}

TEST(Coastline, WestEdgeAtZeroTakesCellMinusOne)
{
    Installation inst;
    const QString base = inst.Dir() + "seemap";
    // Cells of some files are truncated, not floored: this block at 0.2°..0.8°E is labelled -1.
    WriteCoast(base, {{54, -1, {{0.2, 54.5}, {0.8, 54.5}}}});
    const MapProjection p = Fit({55, 54, 2, 0});
    EXPECT_GT(DarkPixels(Draw(base, p)), 10);
}

TEST(Coastline, SortedFilesStopAtTheFirstBlockNorthOfTheWindow)
{
    Installation inst;
    // The second line points past the end of the block file: only a reader that
    // goes on past the window's north reaches it.
    const Block inWindow{54, 10, {{10.2, 54.2}, {10.8, 54.8}}};
    Block beyond{58, 10, {{10.5, 58.5}}, 5};
    WriteCoast(inst.Dir() + "seemap", {inWindow, beyond});
    WriteCoast(inst.Dir() + "mapnord", {inWindow, beyond});
    const MapProjection p = Fit({55, 54, 11, 10});
    EXPECT_NO_THROW(Draw(inst.Dir() + "seemap", p));
    EXPECT_THROW(Draw(inst.Dir() + "mapnord", p), CoastFileError); // all lines are examined
}

TEST(Coastline, HostileIndexLinesEndTheDrawing)
{
    Installation inst;
    const QString base = inst.Dir() + "seemap";
    const MapProjection p = Fit({55, 54, 11, 10});
    WriteCoast(base, {{54, 10, {{10.2, 54.2}, {10.8, 54.8}}, 221}});
    EXPECT_THROW(Draw(base, p), RangeError);
    WriteCoast(base, {{54, 10, {{10.2, 54.2}, {10.8, 54.8}}, 3}});
    EXPECT_THROW(Draw(base, p), CoastFileError);
    WriteCoast(base, {{54, 10, {{10.2, 54.2}, {10.8, 54.8}}}});
    WriteAll(base + ".anz", "2 54 zehn\n");
    EXPECT_THROW(Draw(base, p), CoastFileError);
    QFile::remove(base + ".blk");
    EXPECT_THROW(Draw(base, p), CoastFileError);
}

TEST(Coastline, GraticuleCodes)
{
    const MapProjection p = Fit({60, 50, 20, 5}, {600, 600});
    auto draw = [&](int code) {
        QImage img(600, 600, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter painter(&img);
        painter.setPen(Qt::black);
        DrawGraticule(painter, code, p);
        return img;
    };
    // Lines every 5°: the meridian at 10°E is dark from top to bottom.
    const QImage lines = draw(150);
    const int x10 = p.LonToX(10);
    int dark = 0;
    for (int y = p.LatToY(59.5); y <= p.LatToY(50.5); ++y) dark += qGray(lines.pixel(x10, y)) < 128;
    EXPECT_EQ(dark, p.LatToY(50.5) - p.LatToY(59.5) + 1);
    // Crosses every 0.5°: a cross at 10.5°E 55.5°N, but no line between crosses.
    const QImage crosses = draw(5);
    const int x = p.LonToX(10.5), y = p.LatToY(55.5);
    EXPECT_LT(qGray(crosses.pixel(x, y)), 128);
    EXPECT_LT(qGray(crosses.pixel(x + 3, y)), 128);
    EXPECT_GT(qGray(crosses.pixel(x + 8, y)), 128);
    EXPECT_GT(qGray(crosses.pixel(x, y - 8)), 128);
    // Code 0 draws nothing here (the base map reads it as 5).
    EXPECT_EQ(DarkPixels(draw(0)), 0);
}

TEST(Coastline, AWindowFarBeyondTheGlobeDrawsItsGraticuleQuickly)
{
    // An index line like "5 54 2000000" makes a box two million degrees wide.
    GeoBox box{60, 50, 60, 0};
    CoastBoxFromIndex("5 54 2000000\n3 50 -1999990\n", box);
    EXPECT_EQ(box, (GeoBox{54, 50, 2000000, -1999990}));
    const MapProjection p = Fit(box, {400, 400});
    velmar::test::RecordingDevice device(400, 400);
    QPainter painter(&device);
    DrawGraticule(painter, 105, p); // labels only on the globe: at most 4 x 721
    painter.end();
    EXPECT_GT(device.TextList().size(), 0);
    EXPECT_LE(device.TextList().size(), 4 * 721);
}

TEST(Coastline, TheRealCoastIsWhereTheChartsSayItIs)
{
    // The high-resolution northern file drawn over the western Baltic and the Skagerrak.
    const QString base = QStringLiteral(VELMAR_SOURCE_DIR "/data/coast/mapono");
    const MapProjection p = Fit({58.2, 53.8, 12.5, 6.5}, {800, 800});
    const QImage img = Draw(base, p, {800, 800});
    auto darkNear = [&](double lat, double lon, int radius) {
        return DarkPixels(img, QRect(p.LonToX(lon) - radius, p.LatToY(lat) - radius, 2 * radius + 1, 2 * radius + 1));
    };
    // Coast: the Kiel fjord at Friedrichsort, Grenen at Skagen, Hanstholm, the Fehmarnsund.
    EXPECT_GT(darkNear(54.390, 10.190, 3), 0);
    EXPECT_GT(darkNear(57.745, 10.640, 4), 0);
    EXPECT_GT(darkNear(57.120, 8.600, 4), 0);
    EXPECT_GT(darkNear(54.400, 11.160, 4), 0);
    // Open sea: the Skagerrak, the middle of the Kattegat, the North Sea west of Jutland.
    EXPECT_EQ(darkNear(57.80, 9.00, 8), 0);
    EXPECT_EQ(darkNear(56.85, 11.30, 8), 0);
    EXPECT_EQ(darkNear(56.00, 7.00, 8), 0);
}
