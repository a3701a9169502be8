// A coastline pair: the input holds the index text, a zero byte and the
// block bytes. The box is read and the coast drawn into a small image
// through two windows.
#include "FuzzSupport.h"
#include "chart/Coastline.h"

#include <QPainter>

using namespace velmar;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::StartApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray all(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype cut = all.indexOf('\0');
    const QByteArray index = cut < 0 ? all : all.left(cut);
    const QByteArray blocks = cut < 0 ? QByteArray() : all.mid(cut + 1);
    GeoBox box{60, 50, 20, 0};
    CoastBoxFromIndex(index, box);
    QImage img(64, 64, QImage::Format_RGB32);
    QPainter painter(&img);
    // A fixed window with the file taken as latitude-sorted, and the file's
    // own box read as a whole (as for the two special maps).
    const bool sortedFlags[] = {true, false};
    const GeoBox windows[] = {GeoBox{60, 50, 20, 0}, box};
    for (int i = 0; i < 2; ++i) {
        try {
            GeoBox window = windows[i];
            const MapProjection p = FitDrawingPass(window, ChartArea{64, 64, 0});
            DrawCoastlineData(painter, index, blocks, sortedFlags[i], p, CoastPen{});
            // Labels are slow to draw: the graticule of every sixteenth input.
            if ((size & 15) == 0) DrawGraticule(painter, 50, p);
        } catch (const RangeError&) {
        } catch (const CoastFileError&) {
        }
    }
    return 0;
}
