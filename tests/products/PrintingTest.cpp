// Printing to PDF files, checked with the poppler tools: pages counted with
// pdfinfo, text read with pdftotext, pictures measured on pdftoppm renderings.
#include "products/Printing.h"

#include "products/PrintAbortDialog.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <array>
#include <cmath>
#include <gtest/gtest.h>

using namespace velmar;

namespace {

// Printer resolution for CreatePdfPrinter here; ExpectedOnRendering scales by the printer's own
// DpiX, so changing this keeps placement expectations consistent.
constexpr int kDpi = 150;   // printer resolution in these tests
// Pages are rendered at this low resolution so ColourBox scans few pixels; every slack of 2 in
// these tests is in these rendering pixels.
constexpr int kView = 50;   // rendering resolution for measuring placements

// Waits up to 60 s; on timeout or a nonzero exit it records a non-fatal failure and returns an
// empty string, so the parsers below miss their pattern and return their sentinels.
QString RunTool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

int PageCount(const QString& pdf)
{
    // Without a "Pages:" line, including when pdfinfo failed, the result is -1, which no expected
    // count equals.
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(RunTool("pdfinfo", {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The "-" argument sends the text to standard output; trimming drops trailing line and page breaks
// so the result compares directly with a title.
QString PdfText(const QString& pdf) { return RunTool("pdftotext", {pdf, "-"}).trimmed(); }

// The top left corner of the first word on the page, in points.
QPointF FirstWordCorner(const QString& pdf)
{
    // With -bbox pdftotext writes one word element per word with coordinates in points; the first
    // match is the first word on the page.
    const auto m = QRegularExpression(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\""))
                       .match(RunTool("pdftotext", {"-bbox", pdf, "-"}));
    return m.hasMatch() ? QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QPointF(-1, -1);
}

QImage Render(const QString& pdf, int dpi)
{
    // With -singlefile pdftoppm writes exactly stem.png with no page-number suffix, so only the
    // first page is rendered and its name is known.
    const QString stem = pdf + QStringLiteral(".render");
    RunTool("pdftoppm", {"-r", QString::number(dpi), "-png", "-singlefile", pdf, stem});
    // If the tool failed the file is missing and the image is null; ColourBox then yields an
    // invalid rectangle.
    return QImage(stem + QStringLiteral(".png"));
}

// The bounding box of the pixels of one strong colour (the title is black).
QRect ColourBox(const QImage& image, QRgb colour)
{
    // Starts as a null rectangle; uniting it with the first matching pixel yields that pixel, and
    // it stays invalid when nothing matches, which tests use to mean "no such colour".
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Each channel may differ by less than 60 to absorb antialiasing: kRed (220,0,0)
            // matches (200,30,10) but not white, whose green differs by 255.
            if (std::abs(qRed(p) - qRed(colour)) < 60 && std::abs(qGreen(p) - qGreen(colour)) < 60 &&
                std::abs(qBlue(p) - qBlue(colour)) < 60)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

// The two colours differ by 220 in red and 200 in blue, so neither ever matches the other, nor
// black, within ColourBox's tolerance.
constexpr QRgb kRed = qRgb(220, 0, 0);
constexpr QRgb kBlue = qRgb(0, 0, 200);

QImage Filled(int w, int h, QRgb colour)
{
    // Format_RGB32 is opaque, so fill gives every pixel exactly the given colour.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Where the picture must be on the rendered page: the fitted rectangle in
// the equal-margin area, from printer pixels to rendering pixels.
// The title's own line above the picture, in printer pixels (none without a title).
int TitleLine(const PageGeometry& g, bool titled) { return titled ? int(std::ceil(10.0 / 72.0 * g.DpiY * 1.5)) : 0; }

// By default a title line is reserved above the picture, matching PrintBitmapPage calls with a
// non-empty title.
QRect ExpectedOnRendering(const QPrinter& printer, QSize picture, bool titled = true)
{
    PageGeometry g;
    // A failure is reported but the computation goes on with a default geometry, so the caller's
    // comparison still runs.
    EXPECT_TRUE(GetPageGeometry(printer, g));
    // At DpiY 150 the title line is ceil(10 / 72 × 150 × 1.5) = ceil(31.25) = 32 printer pixels.
    const int title = TitleLine(g, titled);
    // The picture is fitted into the print area less the title line, then moved down by that line
    // so it sits under the title.
    const QRect place =
        FitPicture(g.PrintWidth, g.PrintHeight - title, picture.width(), picture.height()).translated(0, title);
    // Printer pixels become rendering pixels by kView / DpiX: at 150 dpi, 300 printer pixels give
    // 100 rendering pixels.
    const auto view = [&](int v) { return static_cast<int>(std::lround(double(v) * kView / g.DpiX)); };
    // MarginLeft serves for the top as well, since the pictures are expected in an area with the
    // same margin on every side.
    const int m = g.MarginLeft;
    // Right and bottom are the converted exclusive ends minus one, to match ColourBox's inclusive
    // edges.
    return QRect(QPoint(view(m + place.left()), view(m + place.top())),
                 QPoint(view(m + place.left() + place.width()) - 1, view(m + place.top() + place.height()) - 1));
}

// Each edge is checked on its own with non-fatal expectations, so one report lists every edge that
// is off.
void ExpectNear(const QRect& actual, const QRect& expected, int slack = 2)
{
    EXPECT_NEAR(actual.left(), expected.left(), slack);
    EXPECT_NEAR(actual.top(), expected.top(), slack);
    EXPECT_NEAR(actual.right(), expected.right(), slack);
    EXPECT_NEAR(actual.bottom(), expected.bottom(), slack);
}

// Margins of a box on a rendered page: left, top, right, bottom.
std::array<int, 4> Margins(const QImage& page, const QRect& box)
{
    // Inclusive coordinates: a box touching the right edge of a 100-pixel-wide page has right() 99
    // and a right margin of 0.
    return {box.left(), box.top(), page.width() - 1 - box.right(), page.height() - 1 - box.bottom()};
}

// Installs a progress observer for the lifetime of the guard.
struct ObserverGuard {
    // Keeps the observer that was installed before, as returned by SetPrintProgressObserver.
    explicit ObserverGuard(PrintProgressObserver o) : previous(SetPrintProgressObserver(std::move(o))) {}
    // Restores the earlier observer, so an observer of one loop iteration or test never sees the
    // next one's printing.
    ~ObserverGuard() { SetPrintProgressObserver(std::move(previous)); }
    PrintProgressObserver previous;
};

class PrintingTest : public ::testing::Test {
protected:
    // Output files go into the fixture's temporary directory, removed with it after each test.
    QString Pdf(const char* name) const { return dir.filePath(QLatin1String(name)); }
    QTemporaryDir dir;
    // Collects the messages the printing code raises; tests with several cases clear it between
    // them.
    test::CapturedMessages messages;
};

} // namespace

TEST_F(PrintingTest, PicturesAreFittedAndCentredWithEqualMarginsUnderTheTitle)
{
    struct Case {
        const char* name;
        QSize size;
        const char* title;
    };
    // One wide and one tall picture, so fitting is limited by the width in one case and by the
    // height in the other.
    const Case cases[] = {
        {"landscape.pdf", {800, 500}, "Wetterkarte Nordsee landscape"},
        {"portrait.pdf", {300, 800}, "Meteogramm portrait"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString pdf = Pdf(c.name);
        auto printer = CreatePdfPrinter(pdf, kDpi);
        // ASSERT inside the loop ends the whole test on failure, as later checks need the file.
        ASSERT_TRUE(PrintBitmapPage(*printer, Filled(c.size.width(), c.size.height(), kRed),
                                    QString::fromUtf8(c.title), nullptr));
        // A successful print raises no message; any that came are joined into the failure text.
        EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join('|').toStdString();
        EXPECT_EQ(PageCount(pdf), 1);
        EXPECT_EQ(PdfText(pdf), QString::fromUtf8(c.title));
        // At the top left corner of the equal-margin area (10 pt from the edges).
        const QPointF corner = FirstWordCorner(pdf);
        // The title's first word sits within 1.5 points of the margin corner on both axes.
        EXPECT_NEAR(corner.x(), 10, 1.5);
        EXPECT_NEAR(corner.y(), 10, 1.5);

        const QImage page = Render(pdf, kView);
        const QRect box = ColourBox(page, kRed);
        ExpectNear(box, ExpectedOnRendering(*printer, c.size));
        const auto [left, top, right, bottom] = Margins(page, box);
        // Horizontal margins are equal whichever dimension limits the picture.
        EXPECT_NEAR(left, right, 2);
        // Equal margins below the title's line.
        PageGeometry g;
        // The result is not checked again; ExpectedOnRendering already checked it for this
        // printer.
        GetPageGeometry(*printer, g);
        // The vertical margins differ by exactly the title line: 32 printer pixels at 150 dpi give
        // lround(32 × 50 / 150) = 11 rendering pixels.
        EXPECT_NEAR(top - bottom, std::lround(double(TitleLine(g, true)) * kView / g.DpiY), 2);
    }
}

TEST_F(PrintingTest, EmptyTitlePrintsThePictureAlone)
{
    const QString pdf = Pdf("untitled.pdf");
    auto printer = CreatePdfPrinter(pdf, kDpi);
    // A null QString as the title means no title line is reserved.
    ASSERT_TRUE(PrintBitmapPage(*printer, Filled(640, 480, kRed), QString(), nullptr));
    EXPECT_EQ(PageCount(pdf), 1);
    EXPECT_EQ(PdfText(pdf), QString());
    const QImage page = Render(pdf, kView);
    // Passing false expects the picture placed with no room kept for a title.
    ExpectNear(ColourBox(page, kRed), ExpectedOnRendering(*printer, {640, 480}, false));
    // An invalid box for black means no dark pixel anywhere on the rendering.
    EXPECT_FALSE(ColourBox(page, qRgb(0, 0, 0)).isValid()); // no text anywhere
}

TEST_F(PrintingTest, DifferingUnprintableBordersGiveTheWidestOnAllFourSides)
{
    const QString pdf = Pdf("borders.pdf");
    auto printer = CreatePdfPrinter(pdf, kDpi);
    // Margins of 4 mm left and 6 mm bottom, 0 elsewhere: the widest one is expected on all four
    // sides.
    printer->setPageMargins(QMarginsF(4, 0, 0, 6), QPageLayout::Millimeter);
    // One picture filling the width, one filling the height: all four margins measured.
    const double sixMm = 6 / 25.4 * kView;
    // The wide picture touches the left and right margins, the tall one the top and bottom, so
    // together they measure all four.
    for (QSize size : {QSize(900, 300), QSize(300, 900)}) {
        // The same printer and file serve both pictures; rendering straight after each print
        // measures that print.
        ASSERT_TRUE(PrintBitmapPage(*printer, Filled(size.width(), size.height(), kRed), QString(), nullptr));
        const QImage page = Render(pdf, kView);
        const QRect box = ColourBox(page, kRed);
        const auto [left, top, right, bottom] = Margins(page, box);
        if (size.width() > size.height()) {
            EXPECT_NEAR(left, sixMm, 2);
            EXPECT_NEAR(right, sixMm, 2);
        } else {
            EXPECT_NEAR(top, sixMm, 2);
            EXPECT_NEAR(bottom, sixMm, 2);
        }
        // The axis that does not limit the picture is centred, so both pairs of margins come out
        // equal in either case.
        EXPECT_NEAR(left, right, 2);
        EXPECT_NEAR(top, bottom, 2);
    }
}

TEST_F(PrintingTest, CancelLeavesNoPageAndRestoresTheOwner)
{
    struct Case {
        // Compared with the number of tiles done that the observer receives; the cancel button is
        // clicked on that call.
        unsigned cancelAt; // 0: before the first tile
        const char* message;
    };
    // Cancelling before any tile and after one give different messages.
    const Case cases[] = {{0, "Printing Aborted!"}, {1, "USER ABORT OR OTHER ERROR!"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Messages from the previous case would otherwise break the exact comparison below.
        messages.entries().clear();
        const QString pdf = Pdf("cancelled.pdf");
        QWidget owner;
        bool ownerDisabled = false, busyCursor = false;
        // Called by the printing code with the abort dialog and the progress counts; the last
        // unsigned is not used here.
        ObserverGuard observer([&](PrintAbortDialog& dialog, unsigned done, unsigned) {
            if (done == 0) {
                // Before any tile is done the caption shows 0 %.
                EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Printing - 0%"));
            }
            const QRegularExpression caption(QStringLiteral("^Printing - \\d+%$"));
            EXPECT_TRUE(caption.match(dialog.windowTitle()).hasMatch());
            // Recorded on every call, so the values kept are those seen during the last progress
            // call.
            ownerDisabled = !owner.isEnabled();
            // The override cursor must be present and be the wait cursor while printing runs.
            busyCursor = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
            if (done == c.cancelAt) dialog.cancelButton->click();
        });
        auto printer = CreatePdfPrinter(pdf, kDpi);
        // A cancelled print returns false.
        EXPECT_FALSE(PrintBitmapPage(*printer, Filled(800, 500, kRed), QStringLiteral("cancelled"), &owner));
        // Exactly one message, the one that belongs to the point of cancelling.
        EXPECT_EQ(messages.Texts(), QStringList{QString::fromLatin1(c.message)});
        // Qt's PDF engine cannot abort a started file; the page is never started instead.
        EXPECT_FALSE(QFile::exists(pdf));
        // The owner was disabled while the job ran, and afterwards it is enabled again, the cursor
        // restored and the busy flag cleared.
        EXPECT_TRUE(ownerDisabled);
        EXPECT_TRUE(busyCursor);
        EXPECT_TRUE(owner.isEnabled());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_FALSE(PrinterBusy());
    }
}

TEST_F(PrintingTest, FailuresBeforeTheJobAreReportedAndPrintNothing)
{
    struct Case {
        QImage picture;
        const char* file;
        const char* message;
    };
    // Two bad pictures and one printer whose output directory does not exist.
    const Case cases[] = {
        {QImage(), "null.pdf", "load error"},
        {Filled(2, 2, kRed), "tiny.pdf", "load error"}, // 16 bytes of pixels
        {Filled(800, 500, kRed), "no/such/dir/x.pdf", "Printer corrupt or not installed!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        messages.entries().clear();
        QWidget owner;
        auto printer = CreatePdfPrinter(Pdf(c.file), kDpi);
        EXPECT_FALSE(PrintBitmapPage(*printer, c.picture, QStringLiteral("x"), &owner));
        EXPECT_EQ(messages.Texts(), QStringList{QString::fromLatin1(c.message)});
        // None of the failures leaves a file behind.
        EXPECT_FALSE(QFile::exists(Pdf(c.file)));
        // Failing before the job leaves the owner enabled and no override cursor installed.
        EXPECT_TRUE(owner.isEnabled());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST_F(PrintingTest, SecondRequestWhilePrintingIsRefusedAndChangesNothing)
{
    const QString first = Pdf("first.pdf"), second = Pdf("second.pdf");
    // Made before the first job starts so the observer can try it mid-job.
    auto secondPrinter = CreatePdfPrinter(second, kDpi);
    QWidget otherWindow;
    bool tried = false;
    ObserverGuard observer([&](PrintAbortDialog&, unsigned done, unsigned) {
        // The tried flag limits the attempt to the first call with one tile done, whatever
        // progress calls follow.
        if (done != 1 || tried) return;
        tried = true;
        EXPECT_TRUE(PrinterBusy());
        // The refused request must not disable the window passed as its owner.
        EXPECT_FALSE(PrintBitmapPage(*secondPrinter, Filled(100, 100, kBlue), QStringLiteral("second"), &otherWindow));
        EXPECT_TRUE(otherWindow.isEnabled());
        // Starting a metric document is refused as well while busy.
        auto doc = StartMetricDocument(*secondPrinter, QStringLiteral("second"), QPageLayout::Portrait);
        EXPECT_FALSE(doc.IsActive());
    });
    auto printer = CreatePdfPrinter(first, kDpi);
    EXPECT_TRUE(PrintBitmapPage(*printer, Filled(800, 500, kRed), QStringLiteral("first"), nullptr));
    // Proves the observer ran, so the refusal checks above were reached.
    EXPECT_TRUE(tried);
    // The two refused requests together leave exactly one message, and the first job still
    // completes.
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("Already printing... Please try again later!")});
    EXPECT_EQ(PageCount(first), 1);
    EXPECT_FALSE(QFile::exists(second));
    EXPECT_FALSE(PrinterBusy());
}

TEST_F(PrintingTest, VectorPictureIsPlacedByTheSameRulesAndStaysVector)
{
    const QString pdf = Pdf("vector.pdf");
    auto printer = CreatePdfPrinter(pdf, kDpi);
    const QSize nominal(800, 500);
    // Draws in the picture's nominal 800 × 500 coordinates; PrintDrawingPage maps them onto the
    // fitted rectangle.
    const auto draw = [&](QPainter& p) {
        p.fillRect(QRect(QPoint(0, 0), nominal), QColor(kRed));
        p.fillRect(QRect(-50, -50, 2000, 20), QColor(kBlue)); // outside the picture: clipped
        p.setPen(QPen(Qt::black, 3));
        p.drawLine(0, 0, 800, 500);
    };
    // Placement follows the same fitting rules as for a bitmap of the nominal size.
    ASSERT_TRUE(PrintDrawingPage(*printer, draw, nominal, QStringLiteral("Route diagram"), nullptr));
    EXPECT_EQ(PageCount(pdf), 1);
    EXPECT_EQ(PdfText(pdf), QStringLiteral("Route diagram"));
    const QImage page = Render(pdf, kView);
    ExpectNear(ColourBox(page, kRed), ExpectedOnRendering(*printer, nominal));
    // No blue anywhere shows that drawing outside the nominal rectangle is clipped.
    EXPECT_FALSE(ColourBox(page, kBlue).isValid());
    // pdfimages lists two header lines and one line per image.
    EXPECT_EQ(RunTool("pdfimages", {"-list", pdf}).trimmed().split('\n').size(), 2);
}

TEST_F(PrintingTest, MetricDocumentDrawsInHundredthsOfAMillimetre)
{
    const QString pdf = Pdf("metric.pdf");
    // 300 dpi here, so millimetre sizes convert to whole printer pixels in the checks below.
    auto printer = CreatePdfPrinter(pdf, 300);
    {
        // The document lives until the end of this block; PrinterBusy is checked against it both
        // inside and after.
        MetricDocument doc = StartMetricDocument(*printer, QStringLiteral("Punktvorhersagen"), QPageLayout::Portrait);
        ASSERT_TRUE(doc.IsActive());
        EXPECT_TRUE(PrinterBusy());
        QPainter& p = doc.Painter();
        QPen pen(QColor(kRed), 50); // 0.5 mm
        // Flat caps stop the pen extending past the end points, so the line measures exactly its
        // 10 cm.
        pen.setCapStyle(Qt::FlatCap);
        p.setPen(pen);
        p.drawLine(1000, 2000, 11000, 2000); // 10 cm

        // A picture at device pixels whatever the page's units; codes for the other cases.
        struct Case {
            QRect target;
            QImage picture;
            int code;
        };
        // One picture drawn, one target far off the page, a null picture and a zero-width target.
        const Case cases[] = {
            {{300, 900, 300, 150}, Filled(40, 20, kBlue), PrintOk},
            {{100000, 100000, 50, 50}, Filled(40, 20, kBlue), PrintNothing},
            {{300, 900, 300, 150}, QImage(), PrintBadParameter},
            {{300, 900, 0, 150}, Filled(40, 20, kBlue), PrintBadParameter},
        };
        // Streaming the code names the failing case in the report.
        for (const Case& c : cases) EXPECT_EQ(PrintDibAt(p, c.target, c.picture), c.code) << c.code;
        EXPECT_EQ(p.window(), QRect(0, 0, 9144, 9144)); // units unchanged afterwards
    }
    // Leaving the block ended the document: the printer is free and the file has one page.
    EXPECT_FALSE(PrinterBusy());
    EXPECT_EQ(PageCount(pdf), 1);

    const int view = 254; // 10 pixels a millimetre
    const QImage page = Render(pdf, view);
    PageGeometry g;
    ASSERT_TRUE(GetPageGeometry(*printer, g));
    // The red line's box gives its rendered length and position.
    const QRect line = ColourBox(page, kRed);
    // 10 cm is 100 mm, 1000 rendering pixels at 10 per millimetre.
    EXPECT_NEAR(line.width(), 1000, 2);
    // The origin is at the printable area's offset, converted from 300 to 254 dpi, and the line
    // starts 10 mm (100 pixels) to its right.
    EXPECT_NEAR(line.left(), g.OffsetX * view / 300.0 + 100, 2);
    // 300 x 150 printer pixels at (300, 900): one inch by half an inch.
    const auto rendered = [&](int v) { return static_cast<int>(std::lround(v * view / 300.0)); };
    // 300 × 150 printer pixels at 300 dpi give 254 × 127 rendering pixels.
    ExpectNear(ColourBox(page, kBlue),
               QRect(QPoint(rendered(g.OffsetX + 300), rendered(g.OffsetY + 900)), QSize(254, 127)));
}

TEST(SetFontPoints, GivesThatManyPointsInMetricUnits)
{
    QFont font;
    // Ten points is 10/72 inch, about 352.8 hundredths of a millimetre; the resolution passed
    // changes the rounded pixel size, 600 giving 350 and 96 giving 352.
    SetFontPoints(font, 10, 600);
    EXPECT_EQ(font.pixelSize(), 350);
    SetFontPoints(font, 10, 96);
    EXPECT_EQ(font.pixelSize(), 352);
}
