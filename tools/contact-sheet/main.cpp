// velmar-contact-sheet [--scale S] [--magnify M] [file.png]
//
// Draws every present-weather symbol (ww 0..99), the cloud covers (octas
// -1..10), the pressure tendencies (a 0..8), wind barbs from 0 to 105 kt in
// 5 kt steps at several directions (coloured by speed, the last row bold as
// on the chart), flow arrows and two station plots into one PNG. S is the
// symbol scale (0.88 on a 1024 pixel wide main window); M enlarges the
// finished sheet pixel by pixel for looking at details.
#include "chart/ElementPlots.h"
#include "point/WeatherSymbols.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <cstdio>

using namespace velmar;

namespace {

// Blank border in pixels, and also the x of headings and row labels and the starting y.
constexpr int Margin = 16;

// Carries the painter and a running y. Each Heading advances y, and every section below adds its
// own height to y after drawing, so the sections stack downward in call order.
struct Sheet {
    QPainter& p;
    double scale;
    PlotStyle style;
    int y = Margin;

    // Adds an 8-pixel gap, draws bold text with its baseline 12 below, then turns bold off again
    // and leaves y 28 lower in all.
    void Heading(const QString& text)
    {
        y += 8;
        QFont f = p.font();
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(Margin, y + 12, text);
        f.setBold(false);
        p.setFont(f);
        y += 20;
    }
    // Grey text with its baseline 10 below top; the pen is set back to black for whatever is drawn
    // next.
    void Label(int x, int top, const QString& text)
    {
        p.setPen(Qt::darkGray);
        p.drawText(x, top + 10, text);
        p.setPen(Qt::black);
    }
    // A light cross marking a call point.
    void Cross(int x, int y0)
    {
        p.setPen(QColor(255, 200, 200));
        p.drawLine(x - 3, y0, x + 3, y0);
        p.drawLine(x, y0 - 3, x, y0 + 3);
        p.setPen(Qt::black);
    }
};

} // namespace

int main(int argc, char** argv)
{
    // Set before QGuiApplication exists, so the sheet is drawn without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    double scale = 0.88;
    int magnify = 1;
    QString output = QStringLiteral("contact-sheet.png");
    const QStringList args = app.arguments();
    // Any argument that is not a recognised option becomes the output path, and the last one wins.
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--scale") && i + 1 < args.size())
            scale = args[++i].toDouble();
        else if (args[i] == QLatin1String("--magnify") && i + 1 < args.size())
            magnify = std::max(1, args[++i].toInt());
        else
            output = args[i];
    }
    if (scale <= 0) {
        std::fprintf(stderr, "velmar-contact-sheet: the scale must be positive\n");
        return 2;
    }

    // Cell side grows with the symbol scale but never drops below 44. At 0.88 the formula gives 17
    // + 26 = 43, so 44 is used; at 2.0 it gives 66.
    const int cell = std::max(44, static_cast<int>(scale * 20) + 26);
    const int barbCell = 56;
    // Wide enough for the ten-column symbol grid or the barb table, whichever is wider: a 60-pixel
    // label column plus 22 barb cells for 0 to 105 kt. At scale 0.88 the barb table wins with 1324
    // pixels.
    const int width = std::max(Margin * 2 + 10 * cell, Margin * 2 + 60 + 22 * barbCell);
    // The terms sum ten ww rows, the cloud and tendency rows, seven barb rows, 360 for the three
    // fixed 110-pixel sections at the end, and 28 per heading.
    const int height = Margin * 2 + 10 * (cell + 12) + 2 * (cell + 12) + 7 * barbCell + 360 + 8 * 28;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    p.setFont(font);

    Sheet s{p, scale, PlotStyle{}};
    s.style.SymbolScale = scale;
    const auto& colours = s.style.Colours;

    s.Heading(QStringLiteral("Present weather ww 0-99 (scale %1)").arg(scale));
    for (int ww = 0; ww <= 99; ++ww) {
        // The tens digit of ww picks the row and the units digit the column, so ww 37 lands in row
        // 3, column 7. Each row is cell + 12 high, to fit the label above the symbol.
        const int left = Margin + (ww % 10) * cell, top = s.y + (ww / 10) * (cell + 12);
        s.Label(left, top, QStringLiteral("%1").arg(ww, 2, 10, QLatin1Char('0')));
        // The symbol is centred in the cell below the 12-pixel label strip. The cross marks the
        // call point, so any offset in the drawing shows.
        const int cx = left + cell / 2, cy = top + 12 + cell / 2;
        s.Cross(cx, cy);
        DrawWeatherSymbol(p, ww, cx, cy, scale, colours);
    }
    s.y += 10 * (cell + 12);

    s.Heading(QStringLiteral("Total cloud cover, octas -1..10"));
    for (int octas = -1; octas <= 10; ++octas) {
        // Adding 1 puts the first value, -1, in column 0.
        const int left = Margin + (octas + 1) * cell;
        s.Label(left, s.y, QString::number(octas));
        p.setPen(Qt::black);
        DrawCloudCover(p, octas, left + cell / 2, s.y + 12 + cell / 2, scale, colours);
    }
    s.y += cell + 12;

    s.Heading(QStringLiteral("Pressure tendency, a 0..8"));
    for (int a = 0; a <= 8; ++a) {
        const int left = Margin + a * cell;
        s.Label(left, s.y, QString::number(a));
        DrawPressureTendency(p, a, left + cell / 2, s.y + 12 + cell / 2, scale, colours);
    }
    s.y += cell + 12;

    s.Heading(QStringLiteral(
        "Wind barbs 0-105 kt, coloured by speed; rows: from 360, 45, 90, 200, 270, 315; bold"));
    // One label per column, k * 5 knots, over the 22 barb columns.
    for (int k = 0; k <= 21; ++k)
        s.Label(Margin + 60 + k * barbCell, s.y, QStringLiteral("%1 kt").arg(k * 5));
    s.y += 12;
    // The seventh entry repeats 315 for the bold row.
    const double directions[] = {360, 45, 90, 200, 270, 315, 315};
    for (int row = 0; row < 7; ++row) {
        const int cy = s.y + row * barbCell + barbCell / 2;
        s.Label(Margin, cy - 6,
                row == 6 ? QStringLiteral("bold") : QStringLiteral("%1").arg(directions[row]));
        for (int k = 0; k <= 21; ++k) {
            const int cx = Margin + 60 + k * barbCell + barbCell / 2;
            s.Cross(cx, cy);
            if (row == 6)
                DrawWindBarbBold(p, cx, cy, 1, true, true, k * 5, directions[row], s.style);
            else
                DrawWindBarb(p, cx, cy, 1, true, true, k * 5, directions[row], s.style);
        }
    }
    s.y += 7 * barbCell;

    s.Heading(QStringLiteral(
        "Strong winds: 110, 150, 195, 250, 600 kt from 270 and 360; centred barbs (0.88 offset)"));
    {
        const double speeds[] = {110, 150, 195, 250, 600};
        for (int i = 0; i < 5; ++i) {
            const int cx = Margin + 70 + i * 120;
            s.Cross(cx, s.y + 60);
            DrawWindBarb(p, cx, s.y + 60, 1, true, true, speeds[i], 270, s.style);
            s.Cross(cx + 40, s.y + 60);
            DrawWindBarb(p, cx + 40, s.y + 60, 1, true, true, speeds[i], 360, s.style);
        }
        // These three pass false where every other barb call passes true; the heading calls them
        // centred barbs. They show 30, 50 and 70 kt from 360, 315 and 270.
        for (int i = 0; i < 3; ++i) {
            const int cx = Margin + 700 + i * 90;
            s.Cross(cx, s.y + 60);
            DrawWindBarb(p, cx, s.y + 60, 1, false, true, 30 + 20 * i, 360 - 45 * i, s.style);
        }
    }
    s.y += 110;

    s.Heading(QStringLiteral(
        "Flow arrows: wind sea 2, 10, 25 dm with period 5 s; currents 12, 35 tenths towards 90, 200"));
    {
        int cx = Margin + 60;
        const int cy = s.y + 50;
        for (int dm : {2, 10, 25}) {
            s.Cross(cx, cy);
            DrawFlowArrow(p, cx, cy, PlainArrow, true, 5, dm, 250, s.style);
            cx += 110;
        }
        // Currents are listed by the direction they flow towards, and 180 is added to that before
        // the value is passed.
        for (const auto& [tenths, towards] : {std::pair{12.0, 90.0}, std::pair{35.0, 200.0}}) {
            s.Cross(cx, cy);
            DrawFlowArrow(p, cx, cy, TenthsArrow, true, 0, tenths, towards + 180, s.style);
            cx += 110;
        }
        s.Cross(cx, cy);
        DrawFlowArrowBold(p, cx, cy, PlainArrow, true, 7, 15, 300, s.style);
    }
    s.y += 110;

    s.Heading(QStringLiteral("Station plots: \"NFTPw\" and \"ad\"; markers 3, 4, 99"));
    {
        // SetMissing comes first, so every field not set below stays missing. The values go into
        // slot 1, the same index that is passed to DrawPointPlot.
        StationRecord r;
        r.SetMissing();
        r.StationId = QStringLiteral("DKIE");
        r.StationName = QStringLiteral("Kiel");
        r.WindSpeed[1] = 35;
        r.WindDirection[1] = 250;
        r.TotalCloud[1] = 6;
        r.AirTemperature[1] = -0.6;
        r.Pressure[1] = 1003.4;
        r.PastWeather[1] = 95;
        r.TendencyCode[1] = 3;
        r.TendencyAmount[1] = 14;
        const int cy = s.y + 60;
        s.Cross(Margin + 100, cy);
        DrawPointPlot(p, Margin + 100, cy, r, 1, QStringLiteral("NFTPw"), s.style);
        s.Cross(Margin + 260, cy);
        DrawPointPlot(p, Margin + 260, cy, r, 1, QStringLiteral("ad"), s.style);
        DrawMarker(p, Margin + 360, cy, TriangleMarker, colours[6]);
        DrawMarker(p, Margin + 400, cy, SquareMarker, colours[4]);
        DrawMarker(p, Margin + 440, cy, DotMarker, colours[6]);
    }
    // The painter is ended before the image is scaled and saved.
    p.end();

    // FastTransformation turns each pixel into an M by M block without smoothing, so the details
    // stay sharp.
    const QImage out =
        magnify > 1 ? image.scaled(image.size() * magnify, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                    : image;
    // QImage::save picks the file format from the suffix of the output name.
    if (!out.save(output)) {
        std::fprintf(stderr, "velmar-contact-sheet: cannot write %s\n", qPrintable(output));
        return 1;
    }
    std::printf("%s\n", qPrintable(output));
    return 0;
}
