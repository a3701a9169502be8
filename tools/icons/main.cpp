// Draws the desktop icon of each edition with the program's own wind barb:
// a round sea-blue badge, a barb of the edition's own strength and the
// edition's initial.
//   velmar-icons <directory> <size>...   writes <directory>/<size>/velmar[-<edition>].png
#include "chart/ElementPlots.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

using namespace velmar;

namespace {

// One icon to draw: file name part, badge fill colour and the wind speed its barb shows.
struct Badge {
    const char* name;
    QColor colour;
    int knots; // the barb's strength
};

// The first letter of each name becomes the initial drawn on the badge.
const Badge badges[] = {
    {"velmar", QColor(0x1f, 0x4e, 0x8c), 25},  {"ostrevan", QColor(0x0e, 0x6b, 0x7a), 35},
    {"tolvek", QColor(0x3b, 0x5b, 0x2e), 15},  {"dravona", QColor(0x8c, 0x2f, 0x1f), 45},
    {"quessel", QColor(0x5a, 0x2f, 0x7a), 30}, {"marvindo", QColor(0x1f, 0x6e, 0x4a), 20},
    {"lindsor", QColor(0x6b, 0x4a, 0x12), 40},
};

QImage Draw(const Badge& b, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A margin of 4 per cent of the size keeps the white rim inside the image.
    const double m = size * 0.04;
    p.setPen(QPen(Qt::white, size * 0.03));
    p.setBrush(b.colour);
    p.drawEllipse(QRectF(m, m, size - 2 * m, size - 2 * m));
    // Two waves across the lower half.
    p.setPen(QPen(QColor(255, 255, 255, 170), size * 0.035, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Each wave runs from 0.22 to 0.78 of the width in four quadratic pieces whose control points
    // alternate above and below the line; the first piece has its control at 0.29 and ends at
    // 0.36.
    for (int row = 0; row < 2; ++row) {
        QPainterPath wave;
        const double y = size * (0.70 + 0.10 * row);
        wave.moveTo(size * 0.22, y);
        for (int i = 0; i < 4; ++i)
            wave.quadTo(size * (0.22 + 0.07 * (2 * i + 1)), y - size * 0.05 * (i % 2 ? -1 : 1),
                        size * (0.22 + 0.14 * (i + 1)), y);
        p.drawPath(wave);
    }
    // The barb: station left of the centre, shaft pointing north-east.
    p.save();
    p.translate(size * 0.40, size * 0.62);
    // After this scale the barb is drawn in a 64-unit square, so it keeps its proportions at every
    // icon size.
    p.scale(size / 64.0, size / 64.0);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 2.5));
    PlotStyle style;
    style.SymbolScale = 0.6;
    style.Colours[0] = 0xFFFFFF;
    DrawWindBarb(p, 0, 0, 1, true, false, b.knots, 40, style);
    p.restore();
    // The initial.
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    // The initial takes 30 per cent of the size but never under 6 pixels: a 16-pixel icon gets 6,
    // not 4.8.
    f.setPixelSize(std::max(6, int(size * 0.30)));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(size * 0.14, size * 0.16, size * 0.4, size * 0.4), Qt::AlignLeft | Qt::AlignTop,
               QString(QChar(QLatin1Char(b.name[0])).toUpper()));
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform lets the painting run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: velmar-icons <directory> <size>...\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        const int size = QString::fromLocal8Bit(argv[i]).toInt();
        // A size outside 16 to 1024 stops the run with status 2; sizes handled before it are
        // already written.
        if (size < 16 || size > 1024) return 2;
        const QString dir = out + QStringLiteral("/%1").arg(size);
        QDir().mkpath(dir);
        for (const Badge& b : badges) {
            // The base edition's icon is plain "velmar".
            const QString name = QLatin1String(b.name) == QLatin1String("velmar")
                                     ? QStringLiteral("velmar")
                                     : QStringLiteral("velmar-%1").arg(QLatin1String(b.name));
            // Any image that cannot be saved ends the run with status 1.
            if (!Draw(b, size).save(dir + QLatin1Char('/') + name + QStringLiteral(".png"))) return 1;
        }
    }
    return 0;
}
