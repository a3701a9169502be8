// The picture window driven as a user would: sections, views, PDF charts,
// printing what is shown, damaged pictures and the satellite film.
#include "products/PictureWindow.h"

#include "support/TestSupport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace velmar;

namespace {

// Two hours before now, so files written with Put are older than any file written later with the
// current time, such as those written by WriteAll.
const QDateTime T0 = QDateTime::currentDateTime().addSecs(-7200);

// Unlike the helper in the picture-file tests, this one always sets the time, T0 by default.
void Put(const QString& path, const QByteArray& bytes, const QDateTime& time = T0)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.flush();
    f.setFileTime(time, QFileDevice::FileModificationTime);
}

QByteArray Image(int w, int h, QColor colour, const char* format = "PNG")
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Landscape A4 at 72 units per inch is 842 x 595 points, so the whole page is red; the inner block
// closes the writer so the file is complete before its time is set.
void PutPdf(const QString& path, const QDateTime& time)
{
    {
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Landscape);
        writer.setResolution(72);
        QPainter painter(&writer);
        painter.fillRect(QRect(0, 0, 842, 595), Qt::red);
    }
    QFile f(path);
    // The file is opened ReadWrite only so that setFileTime can change the time; the contents are
    // left as they are.
    f.open(QIODevice::ReadWrite);
    f.setFileTime(time, QFileDevice::FileModificationTime);
}

// Checks only the centre pixel, allowing each channel to differ by up to 40, so JPEG artefacts and
// PDF rasterising still pass; a null image never matches.
bool MostlyColour(const QImage& image, QRgb colour)
{
    if (image.isNull()) return false;
    const QRgb p = image.pixel(image.width() / 2, image.height() / 2);
    return std::abs(qRed(p) - qRed(colour)) < 40 && std::abs(qGreen(p) - qGreen(colour)) < 40 &&
           std::abs(qBlue(p) - qBlue(colour)) < 40;
}

void Wait(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Each test gets its own installation of the chosen edition, Velmar by default, with message boxes
// captured; d() is its data directory.
struct Fixture {
    explicit Fixture(EditionKind e = EditionKind::Velmar) : install(e) {}
    test::Installation install;
    test::CapturedMessages messages;
    ProgramState& s() { return install.state(); }
    QString d() { return s().DataDir; }
};

} // namespace

TEST(PictureWindowTest, AnalysisFittedAndTheMissingMessage)
{
    Fixture f;
    Put(f.d() + "nk00.png", Image(800, 500, Qt::blue));
    f.s().PictureMode = true;
    PictureWindow w(f.s(), QSize(1000, 700));
    w.show();
    EXPECT_EQ(w.Section(), 0);
    EXPECT_EQ(w.ShownKind(), PictureKind::Png);
    EXPECT_TRUE(w.View()->Fitted());
    const QRect r = w.View()->PictureRect();
    EXPECT_TRUE(QRect(QPoint(0, 0), w.View()->size()).contains(r));
    EXPECT_TRUE(w.Button("TBPrint")->isEnabled());
    // TBSize is enabled only for a picture that is too tall, as the next test shows.
    EXPECT_FALSE(w.Button("TBSize")->isEnabled());
    EXPECT_TRUE(f.messages.entries().empty());
    // A section without a picture says so and leaves nothing to print.
    w.ShowSection(2);
    ASSERT_EQ(f.messages.Texts(), QStringList{"Vorhersage 2ter Tag zur Zeit nicht vorhanden"});
    EXPECT_FALSE(w.Button("TBPrint")->isEnabled());
    EXPECT_TRUE(w.PrintCopy().isNull());
    // A blank section (no ice chart in this edition) does nothing.
    EXPECT_FALSE(w.SectionButton(4)->isEnabled());
    w.ShowSection(4);
    EXPECT_EQ(w.Section(), 2);
    // The picture is back and visible on the next section.
    w.ShowSection(0);
    EXPECT_TRUE(w.View()->isVisible());
    EXPECT_FALSE(w.View()->Picture().isNull());
}

TEST(PictureWindowTest, TallChartAtNaturalSizeScrollsAndTheSizeButtonSwitches)
{
    Fixture f;
    // 900 x 3000 cannot fit the 1000 x 700 window, so the picture is shown at natural size.
    Put(f.d() + "nk01.png", Image(900, 3000, Qt::darkGreen));
    f.s().PictureMode = true;
    PictureWindow w(f.s(), QSize(1000, 700));
    w.show();
    ASSERT_TRUE(w.ImageTooTall());
    EXPECT_FALSE(w.View()->Fitted());
    // Opened scrolled to the bottom.
    EXPECT_EQ(w.View()->ScrollPosition().y(), w.View()->ScrollRange().height());
    EXPECT_GT(w.View()->ScrollRange().height(), 0);
    // Dragging up with the left button scrolls towards the top.
    const QPoint before = w.View()->ScrollPosition();
    // The press at y 100 and the move to y 400 with the left button held drag down by 300 pixels,
    // which scrolls 300 towards the top.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(200, 100), QPointF(200, 100), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w.View(), &press);
    QMouseEvent move(QEvent::MouseMove, QPointF(200, 400), QPointF(200, 400), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(w.View(), &move);
    EXPECT_EQ(w.View()->ScrollPosition().y(), before.y() - 300);
    // A click without a drag does not move it.
    const QPoint after = w.View()->ScrollPosition();
    // A second press with no following move leaves the position unchanged.
    QCoreApplication::sendEvent(w.View(), &press);
    EXPECT_EQ(w.View()->ScrollPosition(), after);
    EXPECT_TRUE(w.Button("TBSize")->isEnabled());
    // sizeClicked toggles between fitted and natural size.
    w.sizeClicked();
    EXPECT_TRUE(w.View()->Fitted());
    w.sizeClicked();
    EXPECT_FALSE(w.View()->Fitted());
}

TEST(PictureWindowTest, NewerPdfWinsAndIsWhatGetsPrinted)
{
    Fixture f;
    Put(f.d() + "nk00.png", Image(600, 400, Qt::blue));
    Put(f.d() + "nk04.png", Image(600, 400, Qt::blue), T0);
    // The PDF is an hour newer than nk04.png, so it wins section 1, where the window opens with
    // PictureMode off.
    PutPdf(f.d() + "nk05.pdf", T0.addSecs(3600));
    f.s().PictureMode = false;
    PictureWindow w(f.s(), QSize(1000, 700));
    w.show();
    EXPECT_EQ(w.Section(), 1);
    ASSERT_EQ(w.ShownKind(), PictureKind::Pdf);
    EXPECT_TRUE(MostlyColour(w.View()->Picture(), qRgb(255, 0, 0)));
    EXPECT_TRUE(MostlyColour(w.PrintCopy(), qRgb(255, 0, 0)));
    EXPECT_TRUE(w.Button("TBPrint")->isEnabled());
    QTemporaryDir out;
    const QString pdf = out.path() + "/printed.pdf";
    // The environment variable sends printing to this PDF file without a dialog; it is unset
    // straight away so later tests are not affected.
    qputenv("VELMAR_PRINT_TO", pdf.toLocal8Bit());
    w.printClicked();
    qunsetenv("VELMAR_PRINT_TO");
    // pdftoppm rasterises the printed page at 20 dpi into page.png; if the tool is absent, the
    // image is null and the check fails.
    QProcess::execute("pdftoppm", {"-r", "20", "-png", "-singlefile", pdf, out.path() + "/page"});
    EXPECT_TRUE(MostlyColour(QImage(out.path() + "/page.png"), qRgb(255, 0, 0)));
    // After the PDF, a bitmap section shows its own picture and prints it.
    w.ShowSection(0);
    EXPECT_TRUE(w.View()->isVisible());
    EXPECT_TRUE(MostlyColour(w.PrintCopy(), qRgb(0, 0, 255)));
    EXPECT_TRUE(f.messages.entries().empty());
}

TEST(PictureWindowTest, DamagedPicturesWarnAndTheWindowStaysUsable)
{
    Fixture f;
    // Only the first 80 bytes of the PNG are kept, so the file is damaged; nk04.png is empty and
    // nk08.pdf has a header but no content.
    Put(f.d() + "nk00.png", Image(600, 400, Qt::blue).left(80));
    Put(f.d() + "nk04.png", QByteArray());
    test::WriteAll(f.d() + "nk08.pdf", "%PDF-1.4 broken");
    Put(f.d() + "nk12.png", Image(300, 200, Qt::blue));
    f.s().PictureMode = true;
    PictureWindow w(f.s(), QSize(1000, 700));
    w.show();
    // Opening shows section 0, and only its damaged nk00.png produces a warning.
    ASSERT_EQ(f.messages.entries().size(), 1u);
    EXPECT_TRUE(f.messages.Texts()[0].contains("nk00.png"));
    EXPECT_FALSE(w.Button("TBPrint")->isEnabled());
    w.ShowSection(1);
    w.ShowSection(2);
    // Sections 1 and 2 each add one warning; the third, from the broken PDF, uses the
    // loading-error wording.
    ASSERT_EQ(f.messages.entries().size(), 3u);
    EXPECT_TRUE(f.messages.Texts()[2].startsWith("Error while loading file: "));
    // Section 3 holds the one good picture, so printing becomes possible again.
    w.ShowSection(3);
    EXPECT_EQ(w.ShownKind(), PictureKind::Png);
    EXPECT_TRUE(w.Button("TBPrint")->isEnabled());
    w.printClicked(); // no printer chosen: nothing happens
    EXPECT_EQ(f.messages.entries().size(), 3u);
}

TEST(PictureWindowTest, FilmStepsAndRefusesToCloseWhileRunning)
{
    Fixture f;
    Put(f.d() + "12151200.jpg", Image(64, 48, Qt::green, "JPG"));
    Put(f.d() + "12150600.jpg", Image(64, 48, Qt::red, "JPG"));
    Put(f.d() + "12150900.jpg", Image(64, 48, Qt::blue, "JPG"));
    // The damaged frame is dropped, and the rest are listed by number, not by the order in which
    // they were written.
    Put(f.d() + "12151500.jpg", "not a picture"); // damaged: left out
    Put(f.d() + "nk00.png", Image(60, 40, Qt::white));
    f.s().PictureMode = true;
    PictureWindow w(f.s(), QSize(800, 600));
    w.show();
    w.ShowSection(6);
    ASSERT_TRUE(w.FilmRunning());
    EXPECT_EQ(w.FrameNames(), (QStringList{"12150600.jpg", "12150900.jpg", "12151200.jpg"}));
    EXPECT_TRUE(w.Fade()->isVisible());
    EXPECT_FALSE(w.Button("TBPrint")->isEnabled());
    EXPECT_TRUE(w.Button("TBStop")->isEnabled());
    // Fades run at 40 ms a step and go on to the next frame.
    Wait(FadeView::StepMs * FadeView::Steps + 300);
    EXPECT_EQ(w.FrameIndex(), 2);
    // Both close() and reject() are refused while the film runs.
    w.close();
    EXPECT_TRUE(w.isVisible()); // refused while the film runs
    w.reject();
    EXPECT_TRUE(w.isVisible());
    w.stopClicked();
    EXPECT_FALSE(w.FilmRunning());
    EXPECT_TRUE(w.Button("TBFilm")->isEnabled());
    // Single steps: 1 -> 2 -> 3 -> 1.
    w.filmClicked();
    w.stopClicked();
    EXPECT_EQ(w.FrameIndex(), 1);
    QList<int> seen;
    // nextClicked steps one frame at a time and wraps from the last frame back to 1 without
    // starting the film.
    for (int i = 0; i < 3; ++i) {
        w.nextClicked();
        seen << w.FrameIndex();
    }
    EXPECT_EQ(seen, (QList<int>{2, 3, 1}));
    EXPECT_FALSE(w.FilmRunning());
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(f.messages.entries().empty());
}

TEST(PictureWindowTest, NoFilmSaysSo)
{
    Fixture f;
    Put(f.d() + "nk00.png", Image(60, 40, Qt::white));
    f.s().PictureMode = true;
    PictureWindow w(f.s(), QSize(800, 600));
    w.show();
    // With no eight-digit .jpg in the data directory, no film starts; a message says so, and the
    // window can still close.
    w.ShowSection(6);
    EXPECT_FALSE(w.FilmRunning());
    EXPECT_EQ(f.messages.Texts(), QStringList{"Satellitenfilm zur Zeit nicht vorhanden"});
    w.close();
    EXPECT_FALSE(w.isVisible());
}

TEST(PictureWindowTest, IceChartAndNamedPictureOfTheIceEditions)
{
    Fixture f(EditionKind::Dravona);
    Put(f.d() + "nk00.png", Image(60, 40, Qt::white));
    Put(f.d() + "Eiskarte.png", Image(400, 300, Qt::cyan));
    Put(f.d() + "nk_Wassertemperatur.png", Image(400, 300, Qt::yellow));
    f.s().PictureMode = true;
    PictureWindow w(f.s(), QSize(800, 600));
    w.show();
    EXPECT_EQ(w.windowTitle(), "Wetterkarten /Eiskarte");
    EXPECT_EQ(w.SectionButton(6)->text(), "Wassertemperatur");
    // Section 4 shows Eiskarte.png unfitted, with ImageTooTall set, even though it is only 400 x
    // 300 in an 800 x 600 window.
    w.ShowSection(4);
    EXPECT_TRUE(w.ImageTooTall());
    EXPECT_FALSE(w.View()->Fitted());
    // The named picture from nk_Wassertemperatur.png fills section 6, fitted, and it is what gets
    // printed.
    w.ShowSection(6);
    EXPECT_TRUE(w.View()->Fitted());
    EXPECT_TRUE(MostlyColour(w.PrintCopy(), qRgb(255, 255, 0)));
    EXPECT_FALSE(w.FilmRunning());
}

TEST(PictureWindowTest, MarvindoOpensTheAnalysisAtNaturalSize)
{
    Fixture f(EditionKind::Marvindo);
    Put(f.d() + "nk00.png", Image(300, 200, Qt::blue));
    f.s().PictureMode = true;
    PictureWindow w(f.s(), QSize(800, 600));
    w.show();
    // In this edition the first picture opens at natural size; choosing section 0 again shows it
    // fitted.
    EXPECT_FALSE(w.View()->Fitted());
    EXPECT_EQ(w.windowTitle(), "Wetterkarten");
    EXPECT_FALSE(w.SectionButton(2)->isEnabled()); // no day-2 chart in this package
    w.ShowSection(0);
    EXPECT_TRUE(w.View()->Fitted());
}
