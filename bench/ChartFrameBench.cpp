// One animation frame of the chart on the demo data: the northern region,
// density 10, the "mapono" coastline, 1024 x 768. A frame is a time step and
// a full plot pass over the cached base map. Goal: at most 0.05 of the 500 ms
// animation step.
#include "BenchSupport.h"
#include "../tools/demo/DemoData.h"
#include "data/ProgramState.h"
#include "data/Messages.h"
#include "chart/ChartLogic.h"
#include "chart/Coastline.h"
#include "chart/PointSelection.h"
#include "data/DataFiles.h"
#include "data/DateTime.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>

using namespace velmar;
using velmar::demo::DemoOptions;
using velmar::demo::WriteDemo;

int main(int argc, char** argv)
{
    // The offscreen platform must be set before QGuiApplication is constructed, so the benchmark
    // runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    // The path ends in a slash because every later file name is appended to it directly.
    const QString d = dir.path() + "/";
    DemoOptions o;
    o.outDir = d;
    o.year = 2026;
    o.month = 12;
    o.day = 15;
    QString error;
    // On failure the error text from WriteDemo is printed and the benchmark ends with 1 before any
    // timing.
    if (!WriteDemo(o, nullptr, &error)) {
        std::fprintf(stderr, "bench_chartframe: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    // Both parts of the coastline go into the directory that becomes ProgramDir below.
    for (const char* ext : {".blk", ".anz"})
        QFile::copy(QStringLiteral(VELMAR_SOURCE_DIR "/data/coast/mapono") + ext, d + "mapono" + ext);

    ProgramState& s = State();
    s.Edition = EditionKind::Velmar;
    s.ProgramDir = d;
    s.DataDir = d + "Daten/";
    s.settings.Map = true;
    s.settings.Grid = 50;
    s.settings.Dichte = 10;
    s.ForecastMode = true;
    s.RegionLetter = 'n';
    CapturingSink sink;
    SetCoastlineChoice(ChooseRegionMap);
    // Messages from loading go into the sink and are not printed; without data the benchmark ends
    // with 1.
    if (!LoadNewestData(s, sink)) return 1;

    const QSize size(1024, 768);
    GeoBox window = s.MapWindow;
    // FitDrawingPass works on a copy of the map window, so whatever it does to it never reaches
    // s.MapWindow.
    const MapProjection p = FitDrawingPass(window, ChartArea{size.width(), size.height(), 0});
    s.PointSelection = SelectPoints(s.ForecastList, s.MapWindow, 10);
    BaseMapInput base;
    base.coastBase = s.CoastlineBase;
    base.gridCode = 50;
    BaseMapCache cache;
    QImage frame(size, QImage::Format_RGB32);
    ChartScene scene;
    scene.list = &s.ForecastList;
    scene.selection = &s.PointSelection;
    scene.plotString = "F";
    scene.style.SymbolScale = 0.88;
    scene.mapWindow = s.MapWindow;
    {
        QPainter painter(&frame);
        DrawChartPass(painter, size, p, &cache, base, scene); // builds the cache once
    }
    int slot = 1;
    const int count = s.Slots.TimeSlotCount;
    const double t = bench::BestOf(20, [&] {
        slot = StepTime(slot, TimeStep::Next, count);
        // When StepTime reaches count the slot goes back to 1, so slot count itself is never
        // drawn.
        if (slot == count) slot = 1;
        scene.timeIndex = slot;
        QPainter painter(&frame);
        DrawChartPass(painter, size, p, &cache, base, scene);
    });
    std::printf("points plotted:   %zu of %d (density 10, %s)\n", s.PointSelection.size(), s.ForecastList.Count(),
                QFileInfo(s.CoastlineBase).fileName().toLocal8Bit().constData());
    std::printf("one frame:        %.2f ms\n", t * 1000);
    // For example a frame of 10 ms gives 0.010 / 0.5 = 0.0200 of the animation step.
    std::printf("share of 500 ms:  %.4f (goal <= 0.05)\n", t / 0.5);
    return 0;
}
