/*
 * Paints each tool-bar icon with QPainter instead of loading images. ToolIcon makes a transparent
 * square image, scales the painter so a 24-unit design grid fills it, and passes it to Draw. Draw
 * picks the drawing by comparing the button name with a fixed set of names. A few helpers draw
 * shapes that several icons share, the palette is fixed at file scope, and any name Draw does not
 * know gets a plain square frame.
 */
#include "chart/ToolIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace velmar {
namespace {

// The palette shared by all icons; gold and sea also serve as pen colours, and gold is darkened
// for outlines.
const QColor navy(0x1F, 0x3A, 0x68), sea(0x3C, 0x8D, 0xC9), red(0xC8, 0x2A, 0x2A),
    sand(0xE8, 0xD5, 0xA3), gold(0xF2, 0xB1, 0x34);

// Draws on a 24 x 24 design grid.
using Painter = QPainter;

// Draws a line ending in a filled head at `to`. The head's back corners lie `head` units back from
// the tip, 0.5 radian to either side of the line. A rightward arrow with head 4 puts them about
// 3.5 back and 1.9 above and below.
void Arrow(Painter& p, QPointF from, QPointF to, double head = 4)
{
    p.drawLine(from, to);
    const double a = std::atan2(to.y() - from.y(), to.x() - from.x());
    QPolygonF h;
    h << to << to - QPointF(std::cos(a - 0.5) * head, std::sin(a - 0.5) * head)
      << to - QPointF(std::cos(a + 0.5) * head, std::sin(a + 0.5) * head);
    // save and restore keep the caller's brush, since the head is filled with the pen colour.
    p.save();
    p.setBrush(p.pen().color());
    p.drawPolygon(h);
    p.restore();
}

// A triangle spanning y 6 to 18 on the grid and w units wide. Pointing right, its base is at x and
// its tip at x+w; pointing left, its tip is at x and its base at x+w.
void Triangle(Painter& p, bool right, double x, double w = 7)
{
    QPolygonF t;
    if (right) t << QPointF(x, 6) << QPointF(x + w, 12) << QPointF(x, 18);
    else t << QPointF(x + w, 6) << QPointF(x, 12) << QPointF(x + w, 18);
    p.drawPolygon(t);
}

// Leaves the brush set to the pen colour, and any shape the caller draws after it inherits that
// brush.
void Barb(Painter& p)
{
    p.drawLine(QPointF(5, 19), QPointF(17, 5));
    p.drawLine(QPointF(17, 5), QPointF(21, 9));
    p.drawLine(QPointF(14.5, 8), QPointF(18.5, 12));
    p.drawLine(QPointF(12, 11), QPointF(14, 13));
    p.setBrush(p.pen().color());
    p.drawEllipse(QPointF(5, 19), 1.8, 1.8);
}

void Draw(Painter& p, const QString& b)
{
    // Every icon starts with a navy round-capped pen and no brush. The branches change these as
    // needed, and the state is discarded along with the painter.
    QPen pen(navy, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    if (b == QLatin1String("Firstbtn")) {
        // The navy brush fills the triangles drawn after it.
        p.setBrush(navy);
        p.drawLine(QPointF(5, 6), QPointF(5, 18));
        Triangle(p, false, 7, 6);
        Triangle(p, false, 13, 6);
    } else if (b == QLatin1String("Bckbtn")) {
        p.setBrush(navy);
        Triangle(p, false, 8, 8);
    } else if (b == QLatin1String("FwdBtn")) {
        p.setBrush(navy);
        Triangle(p, true, 9, 8);
    } else if (b == QLatin1String("Lastbtn")) {
        p.setBrush(navy);
        Triangle(p, true, 5, 6);
        Triangle(p, true, 11, 6);
        p.drawLine(QPointF(19, 6), QPointF(19, 18));
    } else if (b == QLatin1String("TBFilm")) {
        p.drawRoundedRect(QRectF(3, 5, 18, 14), 2, 2);
        p.setBrush(red);
        // Dropping the pen leaves the red triangle without an outline.
        p.setPen(Qt::NoPen);
        QPolygonF t;
        t << QPointF(10, 8.5) << QPointF(16, 12) << QPointF(10, 15.5);
        p.drawPolygon(t);
    } else if (b == QLatin1String("TBTermin")) {
        p.drawRect(QRectF(4, 6, 16, 14));
        // fillRect uses neither the pen nor the brush, so the top band is solid navy.
        p.fillRect(QRectF(4, 6, 16, 4), navy);
        p.drawLine(QPointF(8, 3.5), QPointF(8, 7));
        p.drawLine(QPointF(16, 3.5), QPointF(16, 7));
        p.setPen(QPen(red, 1.5));
        p.drawLine(QPointF(12, 12), QPointF(12, 15.5));
        p.drawLine(QPointF(12, 15.5), QPointF(15, 15.5));
    } else if (b == QLatin1String("ZoomAnButton") || b == QLatin1String("zoomausButton")) {
        p.drawEllipse(QPointF(10, 10), 6, 6);
        p.setPen(QPen(navy, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(14.5, 14.5), QPointF(20, 20));
        p.setPen(QPen(red, 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(7, 10), QPointF(13, 10));
        if (b == QLatin1String("ZoomAnButton")) p.drawLine(QPointF(10, 7), QPointF(10, 13));
    } else if (b == QLatin1String("PlusButton") || b == QLatin1String("MinusButton")) {
        p.setBrush(navy);
        // Three navy dots, with a red minus beside them that gets a vertical stroke for
        // PlusButton.
        for (QPointF d : {QPointF(6, 7), QPointF(11, 14), QPointF(5, 17)}) p.drawEllipse(d, 1.6, 1.6);
        p.setPen(QPen(red, 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(14, 8), QPointF(21, 8));
        if (b == QLatin1String("PlusButton")) p.drawLine(QPointF(17.5, 4.5), QPointF(17.5, 11.5));
    } else if (b == QLatin1String("DruckButton")) {
        p.drawRect(QRectF(7, 3, 10, 6));
        p.setBrush(QColor(0xDD, 0xE4, 0xEE));
        p.drawRoundedRect(QRectF(3, 9, 18, 8), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 14, 10, 7));
        p.setPen(QPen(navy, 1));
        p.drawLine(QPointF(9, 17), QPointF(15, 17));
    } else if (b == QLatin1String("Returnbutton")) {
        // A path from the lower right up and round a curved corner to the left, finished by an
        // arrow head pointing to x 5.
        QPainterPath path(QPointF(19, 18));
        path.lineTo(19, 12);
        path.quadTo(19, 8, 15, 8);
        path.lineTo(7, 8);
        p.drawPath(path);
        Arrow(p, QPointF(10, 8), QPointF(5, 8), 4.5);
    } else if (b == QLatin1String("HilfeButton")) {
        p.drawEllipse(QPointF(12, 12), 9, 9);
        // The pixel size is in design-grid units, so the question mark scales with the painter
        // like the strokes do.
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(13);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRectF(3, 3, 18, 18), Qt::AlignCenter, QStringLiteral("?"));
    } else if (b == QLatin1String("TBKarte")) {
        QPolygonF land;
        land << QPointF(3, 19) << QPointF(6, 8) << QPointF(10, 5) << QPointF(12, 9) << QPointF(17, 6)
             << QPointF(21, 10) << QPointF(18, 15) << QPointF(21, 19);
        p.setBrush(sand);
        p.drawPolygon(land);
    } else if (b == QLatin1String("TBAktVhs")) {
        p.drawRect(QRectF(4, 3, 16, 18));
        for (int y : {8, 12, 16}) p.drawLine(QPointF(7, y), QPointF(17, y));
        p.setPen(QPen(red, 1.8));
        p.drawLine(QPointF(7, 5.5), QPointF(12, 5.5));
    } else if (b == QLatin1String("TBRegion4")) {
        p.setPen(QPen(sea, 1.8));
        p.drawRect(QRectF(3, 4, 18, 16));
        p.setPen(QPen(navy, 1.6, Qt::DashLine));
        p.drawLine(QPointF(12, 4), QPointF(10, 20));
        p.drawLine(QPointF(3, 12), QPointF(21, 11));
    } else if (b == QLatin1String("Bildbutton")) {
        p.drawLine(QPointF(4, 4), QPointF(4, 20));
        p.drawLine(QPointF(4, 20), QPointF(21, 20));
        p.setPen(QPen(red, 1.8));
        QPainterPath path(QPointF(5, 15));
        path.cubicTo(9, 5, 12, 18, 20, 7);
        p.drawPath(path);
    } else if (b == QLatin1String("TBStrecke")) {
        p.setPen(QPen(red, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(4, 19), QPointF(9, 10), QPointF(15, 14), QPointF(20, 5)}));
        p.setBrush(navy);
        p.setPen(Qt::NoPen);
        for (QPointF d : {QPointF(4, 19), QPointF(9, 10), QPointF(15, 14), QPointF(20, 5)}) p.drawEllipse(d, 2, 2);
    } else if (b == QLatin1String("TBEnroute")) {
        p.setPen(QPen(red, 1.8));
        p.drawPolyline(QPolygonF({QPointF(3, 20), QPointF(10, 14), QPointF(16, 16), QPointF(21, 10)}));
        p.setPen(QPen(navy, 1.6));
        Barb(p);
    } else if (b == QLatin1String("TBStation")) {
        p.setBrush(red);
        p.drawEllipse(QPointF(9, 9), 3, 3);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(13, 13), 6, 6);
        p.drawLine(QPointF(17.5, 17.5), QPointF(21, 21));
    } else if (b == QLatin1String("TBWind")) {
        Barb(p);
    } else if (b == QLatin1String("TBSee")) {
        p.setPen(QPen(sea, 2));
        for (int y : {8, 13, 18}) {
            QPainterPath w(QPointF(3, y));
            w.cubicTo(7, y - 4, 9, y + 4, 12, y);
            w.cubicTo(15, y - 4, 17, y + 4, 21, y);
            p.drawPath(w);
        }
    } else if (b == QLatin1String("TBWetter")) {
        p.setBrush(gold);
        p.setPen(QPen(gold.darker(120), 1.2));
        p.drawEllipse(QPointF(9, 9), 4.5, 4.5);
        p.setBrush(Qt::white);
        p.setPen(QPen(navy, 1.6));
        QPainterPath cloud(QPointF(7, 19));
        // arcTo angles run counter-clockwise from three o'clock, and each negative sweep runs
        // clockwise, so the three bumps form the cloud's top from left to right.
        cloud.arcTo(QRectF(5, 13, 6, 6), 270, -180);
        cloud.arcTo(QRectF(9, 9, 8, 8), 180, -180);
        cloud.arcTo(QRectF(15, 13, 6, 6), 90, -180);
        cloud.closeSubpath();
        p.drawPath(cloud);
    } else if (b == QLatin1String("TBStrom")) {
        // A larger sea-coloured arrow and a smaller navy one below it; both go through Arrow, so
        // their heads take the pen colour.
        p.setPen(QPen(sea, 2.2, Qt::SolidLine, Qt::RoundCap));
        Arrow(p, QPointF(3, 17), QPointF(20, 8), 5);
        p.setPen(QPen(navy, 1.2));
        Arrow(p, QPointF(4, 21), QPointF(14, 16), 3);
    } else if (b == QLatin1String("Koordlbtn")) {
        p.setPen(QPen(navy, 1.3));
        // Each value draws one horizontal and one vertical line, giving three of each.
        for (int v : {7, 12, 17}) {
            p.drawLine(QPointF(3, v), QPointF(21, v));
            p.drawLine(QPointF(v, 3), QPointF(v, 21));
        }
    } else if (b == QLatin1String("TBGPS")) {
        p.drawEllipse(QPointF(12, 12), 7, 7);
        p.drawLine(QPointF(12, 2), QPointF(12, 7));
        p.drawLine(QPointF(12, 17), QPointF(12, 22));
        p.drawLine(QPointF(2, 12), QPointF(7, 12));
        p.drawLine(QPointF(17, 12), QPointF(22, 12));
        p.setBrush(red);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(12, 12), 2.5, 2.5);
    } else if (b == QLatin1String("TBInfo")) {
        p.setBrush(navy);
        p.drawEllipse(QPointF(12, 12), 9, 9);
        p.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12, 11), QPointF(12, 17));
        p.drawPoint(QPointF(12, 7.5));
    } else if (b == QLatin1String("TBSun")) {
        p.setPen(QPen(gold.darker(110), 1.6, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 8; ++i) {
            // Eight rays in 45-degree steps, each running from radius 6.5 to radius 9 around the
            // sun's centre at (12, 11).
            const double a = i * M_PI / 4;
            p.drawLine(QPointF(12 + 6.5 * std::cos(a), 11 + 6.5 * std::sin(a)),
                       QPointF(12 + 9 * std::cos(a), 11 + 9 * std::sin(a)));
        }
        p.setBrush(gold);
        p.drawEllipse(QPointF(12, 11), 4.5, 4.5);
        p.setPen(QPen(sea, 1.8));
        p.drawLine(QPointF(2, 20), QPointF(22, 20));
    } else if (b == QLatin1String("TipButton")) {
        p.setBrush(QColor(0xFF, 0xF7, 0xC2));
        p.drawRoundedRect(QRectF(3, 4, 18, 13), 2, 2);
        QPolygonF tail;
        tail << QPointF(8, 17) << QPointF(7, 21) << QPointF(12, 17);
        p.drawPolygon(tail);
        p.setPen(QPen(navy, 1.2));
        p.drawLine(QPointF(6, 8.5), QPointF(18, 8.5));
        p.drawLine(QPointF(6, 12.5), QPointF(15, 12.5));
    } else {
        // Any name not matched above, including an empty one, gets this frame.
        p.drawRect(QRectF(4, 4, 16, 16));
    }
}

} // namespace

QStringList ToolIconNames()
{
    // Every name here has its own branch in Draw; the comparison is case-sensitive, so the exact
    // spelling matters.
    return {"HilfeButton", "DruckButton",  "Returnbutton", "ZoomAnButton", "zoomausButton", "PlusButton",
            "MinusButton", "TBKarte",      "TBAktVhs",     "TBRegion4",    "Bildbutton",    "TBStrecke",
            "TBEnroute",   "TBTermin",     "TBFilm",       "Firstbtn",     "Bckbtn",        "FwdBtn",
            "Lastbtn",     "TBStation",    "TBWind",       "TBSee",        "TBWetter",      "TBStrom",
            "Koordlbtn",   "TBGPS",        "TBInfo",       "TBSun",        "TipButton"};
}

QImage ToolIcon(const QString& button, int size)
{
    // Premultiplied ARGB filled with transparency, so only the drawn shapes are opaque.
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Scaling by size/24 maps the design grid onto the image; size 16 gives a factor of about
    // 0.667, so a 1.8-unit pen draws 1.2 pixels wide.
    p.scale(size / 24.0, size / 24.0);
    Draw(p, button);
    return img;
}

} // namespace velmar
