// Picture discovery, film frames, loading and PDF rendering.
#include "products/PictureFiles.h"

#include "support/TestSupport.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velmar;

namespace {

void Put(const QString& path, const QByteArray& bytes, const QDateTime& time = QDateTime())
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.flush();
    // QDateTime() is invalid, so files written without a time keep whatever time the filesystem
    // gave them on writing.
    if (time.isValid()) f.setFileTime(time, QFileDevice::FileModificationTime);
}

// Encodes a solid-colour RGB32 image as PNG bytes in memory, so tests can write real picture files
// or cut the bytes short to make damaged ones.
QByteArray Png(int w, int h, QColor colour = Qt::blue)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A one-page A4 PDF with a red block in its upper half.
void WritePdf(const QString& path)
{
    // At resolution 72 one unit is one point, so the A4 page is 595 x 842 units and the block
    // covers x 100..400 and y 100..300; the page is finished when the painter and then the writer
    // are destroyed at the end of the function.
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(72);
    QPainter painter(&writer);
    painter.fillRect(QRect(100, 100, 300, 200), Qt::red);
}

// A fixed time in UTC, so the offsets below compare the same whatever the machine's time zone.
const QDateTime T0 = QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC);

} // namespace

// The kind comes from the final extension only, in any letter case; a trailing .part or .tmp, or
// no extension at all, gives a result that tests false.
TEST(PictureFiles, KindsByExtension)
{
    EXPECT_EQ(PictureKindOf("nk00.bmp"), PictureKind::Bitmap);
    EXPECT_EQ(PictureKindOf("NK00.PNG"), PictureKind::Png);
    EXPECT_EQ(PictureKindOf("akt.JPG"), PictureKind::Jpeg);
    EXPECT_EQ(PictureKindOf("nk05.pdf"), PictureKind::Pdf);
    EXPECT_FALSE(PictureKindOf("nk00.tmp"));
    EXPECT_FALSE(PictureKindOf("nk00.png.part"));
    EXPECT_FALSE(PictureKindOf("nk00"));
}

TEST(PictureFiles, NewestOverTheMasks)
{
    QTemporaryDir dir;
    const QString d = dir.path() + "/";
    const QStringList masks = SectionMasks(0);
    // An empty directory gives a result that tests false rather than a path.
    EXPECT_FALSE(FindNewestPicture(d, masks));
    Put(d + "nk01.png", Png(4, 4), T0);
    Put(d + "nk02.pdf", "%PDF", T0.addSecs(3600));
    FoundPicture f = FindNewestPicture(d, masks);
    EXPECT_EQ(f.path, d + "nk02.pdf");
    EXPECT_EQ(f.kind, PictureKind::Pdf);
    // Half-written and foreign files take no part, however new.
    Put(d + "nk00.tmp", "x", T0.addSecs(7200));
    Put(d + "nk03.png.part", "x", T0.addSecs(7200));
    EXPECT_EQ(FindNewestPicture(d, masks).path, d + "nk02.pdf");
    // Within the same two seconds the earlier mask stays.
    Put(d + "NK00.PNG", Png(4, 4), T0.addSecs(3601));
    EXPECT_EQ(FindNewestPicture(d, masks).path, d + "NK00.PNG");
    // Here nk02.pdf is one second newer than NK00.PNG, yet NK00.PNG still wins: one second is
    // inside the two-second window, and ties go to the mask listed first.
    Put(d + "NK00.PNG", Png(4, 4), T0.addSecs(3600));
    Put(d + "nk02.pdf", "%PDF", T0.addSecs(3601));
    EXPECT_EQ(FindNewestPicture(d, masks).path, d + "NK00.PNG");
    // None of the files so far match the masks of section 5, so the path comes back empty.
    EXPECT_EQ(FindNewestPicture(d, SectionMasks(5)).path, QString());
    // Written without a time, AKT.JPG carries the current time and is found by the section 5
    // masks.
    Put(d + "AKT.JPG", "x");
    EXPECT_EQ(FindNewestPicture(d, SectionMasks(5)).kind, PictureKind::Jpeg);
}

TEST(PictureFiles, SectionCaptionsByEdition)
{
    QTemporaryDir dir;
    const QString d = dir.path() + "/";
    EXPECT_EQ(SectionCaption(EditionKind::Velmar, 4, d), QString());
    EXPECT_EQ(SectionCaption(EditionKind::Velmar, 5, d), "STR5");
    EXPECT_EQ(SectionCaption(EditionKind::Velmar, 6, d), "STR6");
    EXPECT_EQ(SectionCaption(EditionKind::Quessel, 4, d), "STR8");
    EXPECT_EQ(SectionCaption(EditionKind::Quessel, 6, d), QString());
    // With this file present, the Dravona caption for section 6 is the part of the name after
    // "nk_", prefixed with "=".
    Put(d + "nk_Wassertemperatur.png", Png(4, 4));
    EXPECT_EQ(SectionCaption(EditionKind::Dravona, 6, d), "=Wassertemperatur");
    EXPECT_EQ(SectionCaption(EditionKind::Tolvek, 6, d), QString());
    EXPECT_EQ(SectionCaption(EditionKind::Marvindo, 2, d), QString());
    EXPECT_EQ(SectionCaption(EditionKind::Lindsor, 3, d), QString());
    // Once nk09.png exists, the captions that were empty above for Marvindo section 2 and Velmar
    // section 3 appear.
    Put(d + "nk09.png", Png(4, 4));
    EXPECT_EQ(SectionCaption(EditionKind::Marvindo, 2, d), "STR3");
    EXPECT_EQ(SectionCaption(EditionKind::Velmar, 3, d), "STR4");
    EXPECT_EQ(SectionHelpTopic(0), "600");
    EXPECT_EQ(SectionHelpTopic(3), "700");
    EXPECT_EQ(SectionHelpTopic(6), "490");
}

TEST(PictureFiles, FilmFramesInNumericOrderAtMostTen)
{
    QTemporaryDir dir;
    const QString d = dir.path() + "/";
    // Only names of exactly eight digits ending in .jpg count; letters, a non-digit in the eighth
    // place, nine digits and a .png are all dropped.
    for (const char* name : {"12150600.jpg", "12151200.jpg", "01010000.jpg", "abcdefgh.jpg", "1215060x.jpg",
                             "121506000.jpg", "12150900.png"})
        Put(d + name, "x", T0);
    EXPECT_EQ(FilmFrames(d), (QStringList{"01010000.jpg", "12150600.jpg", "12151200.jpg"}));
    // Twelve frames: the ten newest, in number order.
    QTemporaryDir many;
    const QString m = many.path() + "/";
    // Twelve frames one minute apart, so 20000000 is the oldest and 20000011 the newest of this
    // run.
    for (int i = 0; i < 12; ++i) Put(m + QStringLiteral("%1.jpg").arg(20000000 + i), "x", T0.addSecs(i * 60));
    Put(m + "10000000.jpg", "x", T0.addSecs(-600)); // oldest though lowest number
    // Thirteen candidates: 10000000 and then 20000000 and 20000001 are the oldest, which leaves
    // 20000002..20000011 sorted by number.
    const QStringList frames = FilmFrames(m);
    ASSERT_EQ(frames.size(), 10);
    EXPECT_EQ(frames.first(), "20000002.jpg");
    EXPECT_EQ(frames.last(), "20000011.jpg");
}

// Worked numbers: the 1080 x 880 box less 80 leaves 1000 x 800. A 2:1 picture becomes 1000 x 500,
// placed at x (1080-1000)/2 = 40 and y (880-500)/2 = 190. A 1:4 picture becomes 200 x 800, placed
// at x 440 and y 40.
TEST(PictureFiles, FittedRectangles)
{
    // Wider than the box: fills the width less 80, centred across.
    EXPECT_EQ(FittedPictureRect(QSize(1080, 880), QSize(2000, 1000)), QRect(40, 190, 1000, 500));
    // Taller: fills the height less 80.
    EXPECT_EQ(FittedPictureRect(QSize(1080, 880), QSize(400, 1600)), QRect(440, 40, 200, 800));
    // A box smaller than the margins and an empty picture do not break it.
    EXPECT_FALSE(FittedPictureRect(QSize(50, 20), QSize(400, 300)).isEmpty());
    // A zero width or a zero height gives an empty rectangle instead of dividing by zero.
    EXPECT_TRUE(FittedPictureRect(QSize(800, 600), QSize(0, 300)).isEmpty());
    EXPECT_TRUE(FittedPictureRect(QSize(800, 600), QSize(300, 0)).isEmpty());
}

TEST(PictureFiles, LoadingDamagedAndEmptyPictures)
{
    QTemporaryDir dir;
    const QString d = dir.path() + "/";
    Put(d + "good.png", Png(30, 20));
    EXPECT_EQ(LoadPicture(d + "good.png").size(), QSize(30, 20));
    QString error;
    // Only the first 60 bytes are kept, so the file starts like a PNG but its image data is cut
    // off.
    Put(d + "cut.png", Png(300, 200).left(60));
    EXPECT_TRUE(LoadPicture(d + "cut.png", &error).isNull());
    EXPECT_FALSE(error.isEmpty());
    Put(d + "empty.bmp", QByteArray());
    EXPECT_TRUE(LoadPicture(d + "empty.bmp").isNull());
    EXPECT_TRUE(LoadPicture(d + "missing.jpg").isNull());
}

TEST(PictureFiles, PdfFirstPageRenderedToFit)
{
    QTemporaryDir dir;
    const QString pdf = dir.path() + "/nk05.pdf";
    WritePdf(pdf);
    // In a 420 x 420 box an A4 portrait page is limited by its height, about 420 x 297; one pixel
    // of rounding is allowed.
    const QImage page = RenderPdfPage(pdf, QSize(420, 420));
    ASSERT_FALSE(page.isNull());
    EXPECT_LE(page.height(), 421);
    EXPECT_NEAR(double(page.width()) / page.height(), 210.0 / 297.0, 0.02);
    // The red block is there.
    const QRgb p = page.pixel(page.width() * 250 / 595, page.height() * 200 / 842);
    EXPECT_GT(qRed(p), 200);
    EXPECT_LT(qGreen(p), 60);
    // Never more pixels than the cap.
    const QImage big = RenderPdfPage(pdf, QSize(100000, 100000));
    EXPECT_LE(qint64(big.width()) * big.height(), kMaxPdfPixels);
    QString error;
    // The file carries a PDF header and nothing else, so rendering fails and the error text is
    // filled in.
    test::WriteAll(dir.path() + "/bad.pdf", "%PDF-1.4 nothing else");
    EXPECT_TRUE(RenderPdfPage(dir.path() + "/bad.pdf", QSize(100, 100), &error).isNull());
    EXPECT_FALSE(error.isEmpty());
    // LoadAnyPicture with the Pdf kind renders through the same fit-to-box path.
    EXPECT_LE(LoadAnyPicture(pdf, PictureKind::Pdf, QSize(300, 300)).height(), 301);
}
