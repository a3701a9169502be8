/*
 * Checks MeteogramWindow against a ProgramState from a test Installation, with stations in
 * ForecastList and CurrentRecord pointing at the one to show. Showing the window builds the
 * heading and the picture. printClicked writes a PDF to the path in VELMAR_PRINT_TO, which is then
 * read back with the external pdfinfo and pdftotext tools. Other tests hide and show the window to
 * check that its size stays the same, that a record with an undrawable pressure ends in a single
 * error message without breaking later points, and that a record with no steps draws a message
 * instead.
 */
#include "data/DateTime.h"
#include "point/MeteogramWindow.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace velmar;
using velmar::test::Installation;

namespace {
std::unique_ptr<StationRecord> Point(const QString& name, int steps)
{
    auto r = std::make_unique<StationRecord>();
    r->StationId = "10147";
    r->StationName = name;
    r->Latitude = 53.55;
    r->Longitude = 9.98;
    for (int i = 1; i <= steps; ++i) {
        // Steps are 6 hours apart, a quarter day each.
        r->Times[i] = EncodeDateTime(2026, 12, 15, 0) + (i - 1) / 4.0;
        r->WindDirection[i] = 250;
        r->WindSpeed[i] = 14;
        r->Pressure[i] = 1008 + i;
        r->AirTemperature[i] = 4;
        // Every third step has 12 of precipitation, so the rain panel has amounts to show.
        r->Precipitation[i] = i % 3 == 0 ? 12 : 0;
    }
    return r;
}

QString PdfText(const QString& pdf)
{
    QProcess p;
    p.start("pdftotext", {pdf, "-"});
    p.waitForFinished();
    // simplified collapses runs of whitespace. This is why the expected titles have single spaces
    // where MeteogramPrintTitle writes two.
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}
} // namespace

TEST(MeteogramWindow, ShowsThePointAndPrintsItsTitlePerEdition)
{
    struct Case {
        EditionKind edition;
        bool forecast;
        const char* title;
    };
    for (const Case c : {Case{EditionKind::Dravona, true, "HVN Velmarsystem DRAVONA: Vorhersage vom: 15/12/26 00UTC: Hamburg"},
                         Case{EditionKind::Tolvek, false, "HVN Velmarsystem TOLVEK: Aktuelle Meldungen : Hamburg"}}) {
        Installation inst(c.edition);
        ProgramState& s = inst.state();
        s.ForecastMode = c.forecast;
        s.settings.Wind = s.settings.Plot1 = s.settings.Temperatur = s.settings.Druck = s.settings.Rain = true;
        s.ObsSlotLoaded.fill(true);
        s.ForecastTimeText = "15/12/26 00:00:00";
        s.Slots = {12, 6};
        s.ForecastList.Add(Point("Hamburg", 12));
        // CurrentRecord points into the list, so it must be set after Add and before the window is
        // shown.
        s.CurrentRecord = &s.ForecastList.At(0);
        MeteogramWindow window(s, QSize(1024, 768));
        window.show();
        // The heading shows the record's name and decimal coordinates.
        EXPECT_TRUE(window.headingLabel()->text().contains("Hamburg (  53.55N      9.98E)"));
        EXPECT_FALSE(window.Picture().isNull());

        QTemporaryDir out;
        const QString pdf = out.path() + "/meteogram.pdf";
        // The variable is cleared right after printing, so it does not remain set for the next
        // case.
        qputenv("VELMAR_PRINT_TO", pdf.toLocal8Bit());
        window.printClicked();
        qunsetenv("VELMAR_PRINT_TO");
        ASSERT_TRUE(QFile::exists(pdf));
        // The wide picture goes on a landscape page.
        QProcess info;
        info.start("pdfinfo", {pdf});
        info.waitForFinished();
        const QRegularExpressionMatch size =
            QRegularExpression("Page size:\\s+([0-9.]+) x ([0-9.]+)").match(QString::fromUtf8(info.readAllStandardOutput()));
        ASSERT_TRUE(size.hasMatch());
        // A page wider than it is tall means landscape.
        EXPECT_GT(size.captured(1).toDouble(), size.captured(2).toDouble());
        const QString text = PdfText(pdf);
        EXPECT_TRUE(text.startsWith(c.title)) << text.left(120).toStdString();
        EXPECT_TRUE(text.contains("Luftdruck [hpa]"));
        EXPECT_TRUE(text.contains("Niederschlag[mm]"));
    }
}

TEST(MeteogramWindow, OpeningItAgainKeepsItsSizeAndTheGuardEndsAFailingDrawing)
{
    Installation inst;
    ProgramState& s = inst.state();
    s.ForecastMode = true;
    s.settings.Wind = s.settings.Plot1 = s.settings.Temperatur = s.settings.Druck = s.settings.Rain = true;
    s.Slots = {12, 6};
    s.ForecastList.Add(Point("Hamburg", 12));
    auto storm = Point("Sturm", 12);
    // 1e300 passes as a stored value but cannot be drawn.
    storm->Pressure[3] = 1e300; // read from a file, but not drawable
    s.ForecastList.Add(std::move(storm));
    s.CurrentRecord = &s.ForecastList.At(0);
    MeteogramWindow window(s, QSize(1024, 768));
    window.show();
    const QSize first = window.size();
    for (int i = 0; i < 3; ++i) {
        window.hide();
        window.show();
        EXPECT_EQ(window.size(), first) << i;
        // Reopening must keep both the window size and the picture height within the 768
        // requested.
        EXPECT_LE(window.Picture().height(), 768);
    }
    // The failing point: the show event ends with the standard error message,
    // and the window works for the next point.
    velmar::test::CapturedMessages messages;
    window.hide();
    s.CurrentRecord = &s.ForecastList.At(1);
    window.show();
    // Exactly one error is expected for the failing show.
    ASSERT_EQ(messages.entries().size(), 1u);
    EXPECT_EQ(messages.entries()[0].kind, CapturingSink::Kind::Error);
    window.hide();
    s.CurrentRecord = &s.ForecastList.At(0);
    window.show();
    EXPECT_TRUE(window.headingLabel()->text().contains("Hamburg"));
}

TEST(MeteogramWindow, APointWithoutDataSaysSo)
{
    Installation inst;
    ProgramState& s = inst.state();
    s.ForecastMode = true;
    // Zero steps leave the record with no data.
    s.ForecastList.Add(Point("Leer", 0));
    s.CurrentRecord = &s.ForecastList.At(0);
    MeteogramWindow window(s, QSize(800, 600));
    window.show();
    // The picture holds the message, drawn in black on white.
    const QImage& img = window.Picture();
    int dark = 0;
    // Scans twenty rows around the middle and counts dark pixels. More than 50 means text is
    // there.
    for (int y = img.height() / 2 - 10; y < img.height() / 2 + 10; ++y)
        for (int x = 0; x < img.width(); ++x) dark += qGray(img.pixel(x, y)) < 100;
    EXPECT_GT(dark, 50);
}
