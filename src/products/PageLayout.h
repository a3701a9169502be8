#pragma once
// The arithmetic of printed pages, free of printers and windows: where a
// picture goes on the page, the equal-margin page geometry, the 0.01 mm
// drawing units, the preview's page shape, and the cutting of a picture into
// device tiles. Printing.h puts it to work on a QPrinter.
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

class QPageLayout;

namespace velmar {

// Result codes of tiled picture output (PrintDibAt and the bitmap page).
enum PrintResult : int {
    PrintOk = 1,
    PrintNothing = 0,        // the target misses the clip rectangle; counts as success
    PrintBadParameter = -1,
    PrintAllocFailed = -2,
    PrintReadFailed = -3,
    PrintWriteFailed = -4,
    PrintAborted = -5,       // cancelled through the progress function, or a tile failed
};

// The words shown for a negative result; empty for 1 and 0.
QString PrintResultMessage(int code);

// A printer page in device pixels. The picture area has the same margin on
// all four sides: the widest unprintable border of the device.
struct PageGeometry {
    int OffsetX = 0, OffsetY = 0;        // unprintable border left and top
    int RightGap = 0, BottomGap = 0;     // unprintable border right and bottom
    int PhysWidth = 0, PhysHeight = 0;   // the whole sheet
    int HorzRes = 0, VertRes = 0;        // the printable area
    int MarginLeft = 0, MarginTop = 0, MarginRight = 0, MarginBottom = 0;
    int PrintWidth = 0, PrintHeight = 0; // the equal-margin area
    int ShiftX = 0, ShiftY = 0;          // the equal-margin area's corner inside the printable area
    int DpiX = 0, DpiY = 0;
};

// From the device's figures; a physical size of 0 is taken as the printable size.
PageGeometry MakePageGeometry(int offsetX, int offsetY, int physWidth, int physHeight, int horzRes, int vertRes,
                              int dpiX, int dpiY);
// From a page layout (paper and paint rectangle) at the given resolution.
PageGeometry GetPageGeometry(const QPageLayout& layout, int dpiX, int dpiY);

// Where a picture of pictureWidth x pictureHeight goes inside an area of
// areaWidth x areaHeight: as large as it fits, centred. A picture wider in
// proportion than the area fills its width; any other fills its height.
QRect FitPicture(int areaWidth, int areaHeight, int pictureWidth, int pictureHeight);

// Progress in per cent, done of count, rounded; and the abort dialog's caption.
int PrintPercent(unsigned done, unsigned count);
QString ProgressCaption(int percent);

// The size of a picture's pixel rows when packed as a device-independent
// bitmap (rows padded to 32 bits).
qint64 PackedPixelBytes(int width, int height, int bitsPerPixel);
// Whether a picture can be put on paper: non-empty and at least 32 bytes of pixels.
bool CanPackPicture(const QImage& picture);

// 0.01 mm drawing units: a window extent of MetricWindowExtent(dpi) logical
// units maps onto kMetricViewportExtent device pixels. Exact for every
// resolution dividing 10800 (72, 96, 150, 300, 600, 1200, ...).
inline constexpr int kMetricViewportExtent = 1080;
int MetricWindowExtent(int dpi);
// The font size that, at pixelsPerInch, gives a font of `points` points in
// 0.01 mm units (10 points at 600 dpi: 42) ...
int MetricFontSize(int points, int pixelsPerInch);
// ... and the resulting em height in those units (42 at 600 dpi: 350).
int MetricFontHeight(int size, int pixelsPerInch);

// The preview's page in 0.01 mm from the printable size in device pixels.
QSize PreviewPageSize(int pageWidthPixels, int pageHeightPixels, int dpiX, int dpiY);
// Where the page child goes in a client area of the given size: the page's
// shape as large as fits leaving 1/50 of the client as margin, centred
// across the free direction, shifted 20 pixels right of the tool bar.
QRect PreviewPageRect(QSize client, QSize page);

// Device pixels per tile pixel: pictures are resampled at no more than
// kMaxRasterDpi, which keeps print jobs small on high-resolution devices.
inline constexpr int kMaxRasterDpi = 300;
int RasterFactor(int dpi);

// Tiles of `area` no larger than maxTile, row by row from the top, each row
// from the left.
std::vector<QRect> TileRects(const QRect& area, const QSize& maxTile);

// Puts `picture` scaled smoothly into `target` (device pixels), clipped to
// `clip`, cut into tiles of at most maxTile tile pixels, each resampled at
// one tile pixel per `rasterFactor` device pixels and handed to `output`
// with its device rectangle. `progress` (may be empty) gets the number of the
// tile in hand (from 1) and the tile count, every 64 tile lines while a tile
// is filled and once after it has been output; false stops with PrintAborted,
// as does a false from `output`.
using TileProgress = std::function<bool(unsigned done, unsigned count)>;
using TileOutput = std::function<bool(const QRect& device, const QImage& tile)>;
int RenderTiles(const QImage& picture, const QRect& target, const QRect& clip, const QSize& maxTile,
                int rasterFactor, const TileProgress& progress, const TileOutput& output);

} // namespace velmar
