#include "products/PageLayout.h"

#include <QPageLayout>
#include <gtest/gtest.h>

using namespace velmar;

TEST(FitPicture, WiderFillsTheWidthTallerTheHeightAlwaysCentred)
{
    struct Case {
        int areaW, areaH, picW, picH;
        QRect expected;
    };
    const Case cases[] = {
        {1000, 800, 200, 100, {0, 150, 1000, 500}},  // wider: fills the width, centred vertically
        {1000, 800, 100, 200, {300, 0, 400, 800}},   // taller: fills the height, centred horizontally
        {1000, 800, 500, 400, {0, 0, 1000, 800}},    // same proportions: second rule, x = 0
        {1001, 801, 1001, 801, {0, 0, 1001, 801}},   // odd sizes: W div 2 - W div 2
        {100, 1000, 8, 3, {0, 481, 100, 38}},        // 37.5 rounds to the even 38; 500 - 19
        {100, 1000, 8, 1, {0, 494, 100, 12}},        // 12.5 rounds to the even 12
        {1000, 100, 3, 8, {481, 0, 38, 100}},        // the same ties across
        {101, 999, 10, 20, {0, 398, 101, 202}},      // 499 - 101: both halves truncated
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitPicture(c.areaW, c.areaH, c.picW, c.picH), c.expected)
            << c.areaW << "x" << c.areaH << " / " << c.picW << "x" << c.picH;
}

TEST(PageGeometry, TheWidestUnprintableBorderBecomesEveryMargin)
{
    // 300 dpi A4, 4 mm unprintable at the left (47 px) and 6 mm at the bottom (71 px).
    const PageGeometry g = MakePageGeometry(47, 0, 2480, 3508, 2433, 3437, 300, 300);
    EXPECT_EQ(g.RightGap, 0);
    EXPECT_EQ(g.BottomGap, 71);
    for (int m : {g.MarginLeft, g.MarginTop, g.MarginRight, g.MarginBottom}) EXPECT_EQ(m, 71);
    EXPECT_EQ(g.PrintWidth, 2480 - 142);
    EXPECT_EQ(g.PrintHeight, 3508 - 142);
    EXPECT_EQ(g.ShiftX, 71 - 47);
    EXPECT_EQ(g.ShiftY, 71);

    // A device that does not tell its sheet size: the printable area is the sheet.
    const PageGeometry bare = MakePageGeometry(0, 0, 0, 0, 1000, 800, 96, 96);
    EXPECT_EQ(bare.PhysWidth, 1000);
    EXPECT_EQ(bare.PhysHeight, 800);
    EXPECT_EQ(bare.MarginLeft, 0);
    EXPECT_EQ(bare.PrintWidth, 1000);

    // The same from a page layout with those margins.
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(4, 0, 0, 6),
                             QPageLayout::Millimeter);
    const PageGeometry fromLayout = GetPageGeometry(layout, 300, 300);
    EXPECT_NEAR(fromLayout.OffsetX, 47, 1);
    EXPECT_EQ(fromLayout.OffsetY, 0);
    EXPECT_NEAR(fromLayout.BottomGap, 71, 1);
    for (int m : {fromLayout.MarginLeft, fromLayout.MarginTop, fromLayout.MarginRight, fromLayout.MarginBottom})
        EXPECT_EQ(m, fromLayout.BottomGap);
}

TEST(MetricUnits, HundredthsOfAMillimetreAndFontSizes)
{
    // 600 dpi: 4572 units (45.72 mm) onto 1080 pixels (1.8 inch).
    EXPECT_EQ(MetricWindowExtent(600), 4572);
    EXPECT_EQ(MetricWindowExtent(300), 9144);
    EXPECT_EQ(MetricWindowExtent(254), 42 * 254); // 10800 div 254: not exact
    struct Case {
        int points, ppi, size, height;
    };
    const Case cases[] = {
        {10, 600, 42, 350},
        {-10, 600, 42, 350},
        {10, 96, 264, 352},
        {8, 300, 67, 279},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MetricFontSize(c.points, c.ppi), c.size) << c.points << " pt at " << c.ppi;
        EXPECT_EQ(MetricFontHeight(c.size, c.ppi), c.height) << c.points << " pt at " << c.ppi;
    }
}

TEST(PrintProgress, PercentRoundsHalfToEvenIntoTheCaption)
{
    struct Case {
        unsigned done, count;
        int percent;
    };
    const Case cases[] = {{0, 5, 0}, {1, 8, 12}, {3, 8, 38}, {1, 3, 33}, {5, 5, 100}, {0, 0, 0}};
    for (const Case& c : cases) EXPECT_EQ(PrintPercent(c.done, c.count), c.percent) << c.done << "/" << c.count;
    EXPECT_EQ(ProgressCaption(40), QStringLiteral("Printing - 40%"));
}

TEST(PrintResult, NegativeCodesHaveTheirWords)
{
    const std::pair<int, const char*> cases[] = {
        {1, ""},
        {0, ""},
        {-1, "BAD PARAMETER"},
        {-2, "MEMORY ALLOC FAILED"},
        {-3, "MEMORY READ FAILED"},
        {-4, "MEMORY WRITE FAILED"},
        {-5, "USER ABORT OR OTHER ERROR!"},
    };
    for (const auto& [code, text] : cases) EXPECT_EQ(PrintResultMessage(code), QString::fromLatin1(text)) << code;
}

TEST(CanPackPicture, NeedsThirtyTwoBytesOfPaddedRows)
{
    struct Case {
        QImage image;
        bool ok;
        const char* what;
    };
    const Case cases[] = {
        {QImage(), false, "null"},
        {QImage(2, 2, QImage::Format_RGB32), false, "16 bytes"},
        {QImage(4, 2, QImage::Format_RGB888), false, "rows of 12 padded to 12: 24 bytes"},
        {QImage(2, 4, QImage::Format_RGB32), true, "32 bytes"},
        {QImage(33, 4, QImage::Format_Mono), true, "33 bits padded to 8 bytes a row"},
    };
    for (const Case& c : cases) EXPECT_EQ(CanPackPicture(c.image), c.ok) << c.what;
}

TEST(PreviewPage, FitsThePageShapeInsideAFiftiethMargin)
{
    const QSize page(29700, 21000); // landscape
    // Wider window: full height less 1/50, centred across, 20 pixels right of the tool bar.
    EXPECT_EQ(PreviewPageRect({1000, 600}, page), QRect(84 + 20, 12, 832, 588));
    // Narrower window: full width less 1/50, centred vertically.
    EXPECT_EQ(PreviewPageRect({600, 800}, page), QRect(12 + 20, 192, 588, 416));
    // Page size from the printable pixels: (pixels - 1) x 2540 div dpi.
    EXPECT_EQ(PreviewPageSize(3508, 2480, 300, 300), QSize(3507 * 2540 / 300, 2479 * 2540 / 300));
}

TEST(Tiles, RowByRowFromTheTopEachRowFromTheLeft)
{
    const std::vector<QRect> tiles = TileRects(QRect(10, 20, 250, 130), QSize(100, 100));
    const std::vector<QRect> expected = {
        {10, 20, 100, 100}, {110, 20, 100, 100}, {210, 20, 50, 100},
        {10, 120, 100, 30}, {110, 120, 100, 30}, {210, 120, 50, 30},
    };
    EXPECT_EQ(tiles, expected);
}

TEST(RenderTiles, ReportsProgressPerTileAndStopsWhenAsked)
{
    QImage picture(50, 100, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QRect target(0, 0, 100, 200); // scaled up twice
    const QRect page(0, 0, 1000, 1000);

    // Tiles of 100 lines: progress at lines 0 and 64 and after output.
    std::vector<unsigned> calls;
    std::vector<QRect> outputs;
    const auto progress = [&](unsigned done, unsigned count) {
        EXPECT_EQ(count, 2u);
        calls.push_back(done);
        return true;
    };
    const auto output = [&](const QRect& device, const QImage& tile) {
        outputs.push_back(device);
        EXPECT_EQ(tile.size(), device.size());
        EXPECT_EQ(tile.pixelColor(tile.width() / 2, tile.height() / 2), QColor(Qt::red));
        return true;
    };
    EXPECT_EQ(RenderTiles(picture, target, page, {100, 100}, 1, progress, output), PrintOk);
    EXPECT_EQ(calls, (std::vector<unsigned>{1, 1, 1, 2, 2, 2}));
    EXPECT_EQ(outputs, (std::vector<QRect>{{0, 0, 100, 100}, {0, 100, 100, 100}}));

    // Two device pixels a tile pixel: tiles cover twice the device pixels,
    // here the whole target in one tile of half its pixels.
    std::vector<QSize> sizes;
    EXPECT_EQ(RenderTiles(picture, target, page, {100, 100}, 2, {},
                          [&](const QRect&, const QImage& tile) {
                              sizes.push_back(tile.size());
                              return true;
                          }),
              PrintOk);
    EXPECT_EQ(sizes, (std::vector<QSize>{{50, 100}}));

    // Stopping at the first call or after the first output.
    for (unsigned stopAt : {1u, 3u}) {
        unsigned n = 0;
        outputs.clear();
        EXPECT_EQ(RenderTiles(picture, target, page, {100, 100}, 1, [&](unsigned, unsigned) { return ++n < stopAt; },
                              output),
                  PrintAborted)
            << stopAt;
        EXPECT_EQ(outputs.size(), stopAt == 1 ? 0u : 1u) << stopAt;
    }

    // Outside the clip: nothing; bad input: -1.
    EXPECT_EQ(RenderTiles(picture, {2000, 0, 10, 10}, page, {100, 100}, 1, {}, output), PrintNothing);
    EXPECT_EQ(RenderTiles(QImage(), target, page, {100, 100}, 1, {}, output), PrintBadParameter);
    EXPECT_EQ(RenderTiles(picture, {0, 0, 0, 10}, page, {100, 100}, 1, {}, output), PrintBadParameter);
}
