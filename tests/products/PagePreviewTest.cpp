#include "products/PagePreview.h"

#include "products/PageLayout.h"
#include "products/Printing.h"

#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace velmar;

namespace {

struct PreviewFixture {
    QTemporaryDir dir;
    std::unique_ptr<QPrinter> printer = CreatePdfPrinter(dir.filePath("p.pdf"));
    QWidget main;
    int printed = 0;
    QRect drawnWindow;
    PagePreview preview{*printer,
                     [this](QPainter& p) {
                         drawnWindow = p.window();
                         const QSize page = preview.PageSize();
                         p.fillRect(0, 0, page.width() / 2, page.height() / 2, Qt::red); // top left quarter
                     },
                     [this] { ++printed; }, &main};

    PreviewFixture()
    {
        main.resize(1000, 600);
        preview.open();
    }
};

} // namespace

TEST(PagePreview, ShowsTheLandscapePageInTheMainWindowsSize)
{
    PreviewFixture f;
    EXPECT_EQ(f.preview.windowTitle(), QStringLiteral("Preview"));
    EXPECT_EQ(f.preview.backButton->text(), QStringLiteral("zurück"));
    EXPECT_EQ(f.preview.printButton->text(), QStringLiteral("drucken"));
    EXPECT_EQ(f.preview.size(), QSize(1000, 600));
    EXPECT_EQ(f.printer->pageLayout().orientation(), QPageLayout::Landscape);

    // The page in 0.01 mm: the printable area of landscape A4 (10 pt margins),
    // less the pixel the page size leaves off.
    const QSize page = f.preview.PageSize();
    EXPECT_NEAR(page.width(), 29700 - 2 * 353, 40);
    EXPECT_NEAR(page.height(), 21000 - 2 * 353, 40);
    // A window wider in proportion than the page: full height less 1/50, centred across.
    const QRect child = f.preview.Page()->geometry();
    EXPECT_EQ(child.top(), 600 / 50);
    EXPECT_EQ(child.height(), 600 - 600 / 50);
    EXPECT_NEAR(double(child.width()) / child.height(), double(page.width()) / page.height(), 0.01);
    EXPECT_NEAR(child.left() - 20 + child.width() / 2.0, 500, 1);

    // The caller draws in 0.01 mm over the whole page, on white.
    const QImage shot = f.preview.Page()->grab().toImage();
    EXPECT_EQ(f.drawnWindow, QRect(QPoint(0, 0), page));
    EXPECT_EQ(shot.pixelColor(shot.width() / 4, shot.height() / 4), QColor(Qt::red));
    EXPECT_EQ(shot.pixelColor(shot.width() * 3 / 4, shot.height() * 3 / 4), QColor(Qt::white));
}

TEST(PagePreview, BothButtonsCloseWithOkAndOnlyDruckenPrints)
{
    struct Case {
        QToolButton* PagePreview::*button;
        int printed;
    };
    for (const Case c : {Case{&PagePreview::backButton, 0}, Case{&PagePreview::printButton, 1}}) {
        PreviewFixture f;
        (f.preview.*c.button)->click();
        EXPECT_EQ(f.preview.result(), QDialog::Accepted);
        EXPECT_FALSE(f.preview.isVisible());
        EXPECT_EQ(f.printed, c.printed);
    }
    // Unattended, a modal preview closes by itself without printing.
    PreviewFixture f;
    EXPECT_EQ(f.preview.exec(), QDialog::Accepted);
    EXPECT_EQ(f.printed, 0);
}
