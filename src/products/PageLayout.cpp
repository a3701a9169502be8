/*
 * Printer-free page arithmetic: equal-margin geometry from device figures, picture fitting,
 * progress figures, 0.01 mm unit factors, the preview's page rectangle and tiled picture output.
 * RenderTiles cuts the visible part of the target with TileRects into tiles sized by RasterFactor.
 * It paints each tile in strips so that the progress function is asked often, and hands the tiles
 * to the caller one by one.
 */
#include "products/PageLayout.h"

#include "data/Round.h"

#include <QPageLayout>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace velmar {

QString PrintResultMessage(int code)
{
    switch (code) {
    case PrintBadParameter: return QStringLiteral("BAD PARAMETER");
    case PrintAllocFailed: return QStringLiteral("MEMORY ALLOC FAILED");
    case PrintReadFailed: return QStringLiteral("MEMORY READ FAILED");
    case PrintWriteFailed: return QStringLiteral("MEMORY WRITE FAILED");
    case PrintAborted: return QStringLiteral("USER ABORT OR OTHER ERROR!");
    default: return QString();
    }
}

PageGeometry MakePageGeometry(int offsetX, int offsetY, int physWidth, int physHeight, int horzRes, int vertRes,
                              int dpiX, int dpiY)
{
    PageGeometry g;
    g.OffsetX = offsetX;
    g.OffsetY = offsetY;
    g.HorzRes = horzRes;
    g.VertRes = vertRes;
    // A zero physical width makes RightGap come out as -offsetX, so the margin is still decided by
    // the other borders.
    g.PhysWidth = physWidth != 0 ? physWidth : horzRes;
    g.PhysHeight = physHeight != 0 ? physHeight : vertRes;
    g.RightGap = g.PhysWidth - horzRes - offsetX;
    g.BottomGap = g.PhysHeight - vertRes - offsetY;
    // Example: offsets 100 and 120, sheet 5100 x 6600, printable 4800 x 6300 gives gaps 200 and
    // 180 and margin 200. That makes PrintWidth 4700, ShiftX 100 and ShiftY 80.
    const int margin = std::max({g.OffsetX, g.RightGap, g.OffsetY, g.BottomGap});
    g.MarginLeft = g.MarginTop = g.MarginRight = g.MarginBottom = margin;
    g.PrintWidth = g.PhysWidth - 2 * margin;
    g.PrintHeight = g.PhysHeight - 2 * margin;
    g.ShiftX = margin - offsetX;
    g.ShiftY = margin - offsetY;
    g.DpiX = dpiX;
    g.DpiY = dpiY;
    return g;
}

PageGeometry GetPageGeometry(const QPageLayout& layout, int dpiX, int dpiY)
{
    // Paper and paint rectangle come in one resolution; printers here have
    // square pixels, so the horizontal one serves both.
    const QRect paper = layout.fullRectPixels(dpiX);
    const QRect paint = layout.paintRectPixels(dpiX);
    return MakePageGeometry(paint.left() - paper.left(), paint.top() - paper.top(), paper.width(), paper.height(),
                            paint.width(), paint.height(), dpiX, dpiY);
}

QRect FitPicture(int areaWidth, int areaHeight, int pictureWidth, int pictureHeight)
{
    if (pictureWidth <= 0 || pictureHeight <= 0) return {};
    const double rx = static_cast<double>(areaWidth) / pictureWidth;
    const double ry = static_cast<double>(areaHeight) / pictureHeight;
    // Example: area 1000 x 800 with picture 500 x 200 gives rx 2 and ry 4, so height = 400 and the
    // result is {0, 200, 1000, 400}.
    if (ry > rx) {
        const int height = Round32(pictureHeight * rx);
        return {0, areaHeight / 2 - height / 2, areaWidth, height};
    }
    const int width = Round32(pictureWidth * ry);
    return {areaWidth / 2 - width / 2, 0, width, areaHeight};
}

int PrintPercent(unsigned done, unsigned count)
{
    if (count == 0) return 0;
    return Round32(static_cast<double>(done) / count * 100.0);
}

QString ProgressCaption(int percent) { return QStringLiteral("Printing - %1%").arg(percent); }

qint64 PackedPixelBytes(int width, int height, int bitsPerPixel)
{
    // Example: width 10 at 24 bits is 240 bits, padded to 256, which is 32 bytes per row. A
    // negative (top-down) height counts by its size.
    return qint64(std::abs(height)) * ((qint64(width) * bitsPerPixel + 31) / 32) * 4;
}

bool CanPackPicture(const QImage& picture)
{
    return !picture.isNull() && picture.width() > 0 && picture.height() > 0 &&
           PackedPixelBytes(picture.width(), picture.height(), picture.depth()) >= 32;
}

// At 600 dpi: (10800 / 600) * 254 = 4572 units over 1080 pixels, which is 4.233 units, the 0.01 mm
// width of one pixel. For a dpi that does not divide 10800, the integer division cuts the factor
// short.
int MetricWindowExtent(int dpi) { return dpi > 0 ? (10800 / dpi) * 254 : 0; }

int MetricFontSize(int points, int pixelsPerInch)
{
    // The division truncates, and negative points are taken by size.
    return pixelsPerInch > 0 ? std::abs(points) * 2540 / pixelsPerInch : 0;
}

int MetricFontHeight(int size, int pixelsPerInch) { return Round32(static_cast<double>(size) * pixelsPerInch / 72.0); }

QSize PreviewPageSize(int pageWidthPixels, int pageHeightPixels, int dpiX, int dpiY)
{
    if (dpiX <= 0 || dpiY <= 0) return {};
    // Example: 4800 pixels at 600 dpi gives 4799 * 2540 / 600 = 20315 after truncation.
    return {(pageWidthPixels - 1) * 2540 / dpiX, (pageHeightPixels - 1) * 2540 / dpiY};
}

QRect PreviewPageRect(QSize client, QSize page)
{
    const int cw = client.width(), ch = client.height();
    const int pw = page.width(), ph = page.height();
    if (pw <= 0 || ph <= 0 || cw <= 0 || ch <= 0) return {};
    const int mx = cw / 50, my = ch / 50;
    int left, top, w, h;
    // The whole margin lies before the page in the fitted direction; the page reaches the far
    // edge. Example: client 470 x 273 and page 26000 x 20000 give mx 9 and my 5. 461/268 is at
    // least 1.3, so h = 268, w = 348 and left = 61. The result is {81, 5, 348, 268}.
    if (static_cast<double>(cw - mx) / (ch - my) >= static_cast<double>(pw) / ph) {
        h = ch - my;
        w = Round32(static_cast<double>(h) * pw / ph);
        left = Round32(cw / 2.0 - w / 2.0);
        top = my;
    } else {
        w = cw - mx;
        h = Round32(static_cast<double>(w) * ph / pw);
        top = Round32(ch / 2.0 - h / 2.0);
        left = mx;
    }
    return {left + 20, top, w, h};
}

// Rounds up: 600 dpi gives 2, 301 gives 2, and 300 or less, including 0 and negative values, gives
// 1.
int RasterFactor(int dpi) { return std::max(1, (dpi + kMaxRasterDpi - 1) / kMaxRasterDpi); }

std::vector<QRect> TileRects(const QRect& area, const QSize& maxTile)
{
    std::vector<QRect> tiles;
    if (area.isEmpty() || maxTile.isEmpty()) return tiles;
    // The last tile of each row and column is cut to the area. Example: a width of 1000 with tiles
    // of 400 gives widths 400, 400 and 200.
    for (int y = area.top(); y <= area.bottom(); y += maxTile.height())
        for (int x = area.left(); x <= area.right(); x += maxTile.width())
            tiles.push_back(QRect(x, y, maxTile.width(), maxTile.height()) & area);
    return tiles;
}

int RenderTiles(const QImage& picture, const QRect& target, const QRect& clip, const QSize& maxTile,
                int rasterFactor, const TileProgress& progress, const TileOutput& output)
{
    if (picture.isNull() || target.width() <= 0 || target.height() <= 0 || maxTile.isEmpty() || rasterFactor < 1)
        return PrintBadParameter;
    const QRect visible = target & clip;
    if (visible.isEmpty()) return PrintNothing;

    // maxTile is counted in tile pixels, so it is scaled up to device pixels before cutting.
    const std::vector<QRect> tiles = TileRects(visible, maxTile * rasterFactor);
    const auto count = static_cast<unsigned>(tiles.size());
    // Without a progress function the job always goes on.
    const auto goOn = [&](unsigned done) { return !progress || progress(done, count); };
    constexpr int kLinesPerReport = 64;

    for (unsigned n = 0; n < count; ++n) {
        const QRect& device = tiles[n];
        // Rounds up, so every device pixel is covered. Example: a width of 201 at factor 2 gives
        // 101 tile pixels.
        const QSize size((device.width() + rasterFactor - 1) / rasterFactor,
                         (device.height() + rasterFactor - 1) / rasterFactor);
        QImage tile(size, QImage::Format_RGB32);
        if (tile.isNull()) return PrintAllocFailed;
        tile.fill(Qt::white);

        // Tile pixels from device pixels: shift to the tile's corner, then shrink.
        QTransform toTile;
        toTile.scale(static_cast<double>(size.width()) / device.width(),
                     static_cast<double>(size.height()) / device.height());
        toTile.translate(-device.left(), -device.top());

        QPainter fill(&tile);
        fill.setRenderHint(QPainter::SmoothPixmapTransform);
        // Strips of 64 tile lines let the progress function stop a large tile part-way. The
        // transform is reset before each clip because Qt reads a clip rectangle in the current
        // logical coordinates, and the strip is given in tile pixels.
        for (int line = 0; line < size.height(); line += kLinesPerReport) {
            if (!goOn(n + 1)) return PrintAborted;
            fill.resetTransform();
            fill.setClipRect(QRect(0, line, size.width(), std::min(kLinesPerReport, size.height() - line)));
            fill.setTransform(toTile);
            // The whole picture is drawn at its device place. toTile maps it into the tile, and
            // the clip keeps only the current strip.
            fill.drawImage(QRectF(target), picture);
        }
        fill.end();

        if (!output(device, tile)) return PrintAborted;
        if (!goOn(n + 1)) return PrintAborted;
    }
    return PrintOk;
}

} // namespace velmar
