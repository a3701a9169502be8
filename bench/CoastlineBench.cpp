// The "mapono" base map (graticule and high-resolution coast) of the whole
// northern region drawn into a 1024 x 768 image, against `gmt coast`
// rendering the same region and resolution to PNG. Goal: ours at least five
// times faster. Without GMT only our time is shown.
#include "BenchSupport.h"
#include "chart/Coastline.h"

#include <QGuiApplication>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>

using namespace velmar;

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QSize size(1024, 768);
    GeoBox window{66, 47, 31, -15};
    const MapProjection p = FitDrawingPass(window, ChartArea{size.width(), size.height(), 0});
    BaseMapInput in;
    in.coastBase = QStringLiteral(VELMAR_SOURCE_DIR "/data/coast/mapono");
    in.gridCode = 50;
    QImage img(size, QImage::Format_RGB32);
    const double ours = bench::BestOf(5, [&] {
        QPainter painter(&img);
        DrawBaseMapContent(painter, img.rect(), p, in);
    });
    std::printf("ours (mapono, 1024x768):  %.1f ms\n", ours * 1000);

    if (QStandardPaths::findExecutable("gmt").isEmpty()) {
        std::printf("gmt not installed (scripts/install-deps --gmt): no comparison\n");
        return 0;
    }
    QTemporaryDir dir;
    // 1024 pixels wide at 100 dpi; high-resolution shoreline, a 5-degree frame.
    const std::string cmd = "cd '" + dir.path().toStdString() +
                            "' && gmt begin map png E100 >/dev/null 2>&1 && "
                            "gmt coast -R-15/31/47/66 -JM10.24i -Dh -W0.25p -B5 >/dev/null 2>&1 && gmt end >/dev/null 2>&1";
    std::system(cmd.c_str()); // first run sets GMT up
    const double gmt = bench::BestOf(3, [&] { std::system(cmd.c_str()); });
    std::printf("gmt coast -Dh to PNG:     %.1f ms\n", gmt * 1000);
    std::printf("speed-up:                 %.1fx (goal >= 5)\n", gmt / ours);
    return 0;
}
