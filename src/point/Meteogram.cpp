#include "point/Meteogram.h"

#include "chart/Projection.h"
#include "data/DateTime.h"
#include "data/Helpers.h"
#include "data/Round.h"
#include "data/TextFiles.h"
#include "point/WeatherSymbols.h"
#include "data/Translation.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <functional>
#include <vector>

namespace velmar {

int MeteogramLayout::X(int step) const
{
    return FirstColumnX + static_cast<int>(Round((step - FirstStep) * ColumnWidth));
}

MeteogramLayout MeteogramLayoutFor(const MeteogramInput& in)
{
    MeteogramLayout l;
    const int w = in.windowSize.width();
    l.LeftEdge = 10;
    l.FirstStep = in.forecastMode && in.stepHours == 1 ? 2 : 1;
    l.RightEdge = w - w / 15;
    const int columns = std::max(1, in.slotCount - l.FirstStep + 2);
    l.ColumnWidth = static_cast<double>(l.RightEdge) / columns;
    l.FirstColumnX = static_cast<int>(Round(l.ColumnWidth * 1.33));
    l.ThirdColumn = static_cast<int>(Round(l.ColumnWidth)) / 3;
    l.HalfColumn = static_cast<int>(Round(l.ColumnWidth)) / 2;
    return l;
}

AxisBounds AxisRange(const double* values, int last)
{
    bool any = false;
    double lo = 0, hi = 0;
    for (int i = 0; i <= last; ++i) {
        if (!(values[i] > -99)) continue;
        if (!any || values[i] < lo) lo = values[i];
        if (!any || values[i] > hi) hi = values[i];
        any = true;
    }
    if (!any) lo = hi = values[last];
    double below = std::floor(lo / 5) * 5;
    if (below >= lo) below -= 5; // strictly below
    double above = std::ceil(hi / 5) * 5;
    if (above <= hi) above += 5; // strictly above
    return {below - 5, above + 5};
}

QString MeteogramHeading(const StationRecord& r, bool gradMin)
{
    const QString text = r.StationName + QStringLiteral(" (") + FormatLatitude(Coordinate::Latitude, r.Latitude, gradMin) +
                         QStringLiteral("   ") + FormatLatitude(Coordinate::Longitude, r.Longitude, gradMin) +
                         QLatin1Char(')');
    return QString(r.StationName.size() < 11 ? 20 : 15, QLatin1Char(' ')) + text;
}

bool HasUsableSeries(const StationRecord& r, int slotCount)
{
    for (int i = 1; i <= std::clamp(slotCount, 0, 72); ++i)
        if (r.Times[i] >= 10 &&
            (r.WindSpeed[i] >= 0 || r.Pressure[i] > 0 || r.AirTemperature[i] > -90 || r.WindSeaHeight[i] >= 0))
            return true;
    return false;
}

namespace {

QString Str(const char* key) { return Text("Meteogr", QString::fromLatin1(key)); }

// Text with its top left corner at (x, y), as a raster canvas writes it.
void TextOut(QPainter& p, int x, int y, const QString& text)
{
    p.drawText(x, y + QFontMetrics(p.font()).ascent(), text);
}

int TextWidth(QPainter& p, const QString& text) { return QFontMetrics(p.font()).horizontalAdvance(text); }

class Drawing {
public:
    Drawing(QPainter& p, const MeteogramInput& in)
        : p_(p), in_(in), r_(*in.record), l_(MeteogramLayoutFor(in)), fontScale_(in.symbolScale * 1.25)
    {
        n_ = std::clamp(in.slotCount, 0, 72);
        hourly_ = in.stepHours == 1;
        fontHeight_ = std::max(1, p.font().pixelSize());
        fontSize_ = std::max(1, static_cast<int>(Round(fontHeight_ * 72.0 / std::max(1, in.screenDpi))));
    }

    void Run();

private:
    // Nothing drawn here lies over a label or symbol drawn before: each one
    // is placed where the layout puts it, shifted by a line where it may be,
    // or left out. What was drawn is remembered by its rectangle.
    enum class Shift { None, UpOrDown };
    // The ink of a text written with its top left corner at (x, y).
    QRect TextBox(int x, int y, const QString& text) const
    {
        const QFontMetrics fm(p_.font());
        return fm.tightBoundingRect(text).translated(x, y + fm.ascent()).adjusted(-1, -1, 1, 1);
    }
    bool IsFree(const QRect& r) const
    {
        if (r.left() < bounds_.left() || r.right() > bounds_.right()) return false;
        for (const QRect& q : taken_)
            if (q.intersects(r)) return false;
        return true;
    }
    void Take(const QRect& r) { taken_.push_back(r); }
    bool Label(int x, int y, const QString& text, Shift shift = Shift::None);
    bool Place(QPoint anchor, const std::function<void(QPainter&)>& draw);
    void Frame(int shape, const QString& label1, const QString& label2, const QColor& colour1, const QColor& colour2);
    // Labels and symbols stay within the page, or within a closed panel's box.
    void Bounds(bool insidePanel)
    {
        bounds_ = insidePanel ? QRect(QPoint(l_.LeftEdge, 0), QPoint(l_.RightEdge, 1 << 20))
                              : QRect(0, 0, std::max(1, in_.windowSize.width()), 1 << 20);
    }

    QColor C(int index) const { return ToQColor(in_.colours[std::size_t(index)]); }
    int S(double v) const { return static_cast<int>(Round(v)); }
    int Y(double v, double min, double max) const
    {
        return l_.PanelBase - Round32((v - min) * l_.PlotHeight / std::fabs(max - min));
    }
    bool Gap(int step, int value) const
    {
        if (value < -97) return true;
        return !in_.forecastMode && !in_.obsSlotLoaded[std::size_t(step - 1)];
    }
    void NextPanel()
    {
        l_.PanelBase += l_.PlotHeight + gap_;
        l_.PanelTop = l_.PanelBase - l_.PlotHeight;
    }
    int FrameBottom() const { return l_.PanelTop + l_.PlotHeight; }

    void DrawValueAxis(bool left, double scale, double min, double max, bool tenths);
    void DrawTimeAxis();
    void DrawCurve(const std::array<int, 72>& series, int interval, bool above, const QColor& colour, double min,
                   double max, bool tenths = false);
    void DrawBars(const std::array<int, 72>& series, bool axes, const QColor& colour, double min, double max);
    void WeatherRow();
    void GustRow(int y);
    // The gust row above a wind panel whose top is `panelTop`: where the
    // layout puts it, or higher where the panel's legend would lie under it.
    int GustRowY(int panelTop) const
    {
        const int line = QFontMetrics(p_.font()).height();
        return std::min(panelTop - S(20 * fontScale_), panelTop - 2 * line - 3);
    }
    void GustsAndSpeed();
    void WindOnePanel();
    void WindTwoPanels();
    void WindArrows();
    void Temperature();
    void Pressure();
    void Precipitation();
    void SeaState();

    QPainter& p_;
    const MeteogramInput& in_;
    const StationRecord& r_;
    MeteogramLayout l_;
    double fontScale_;
    int n_ = 0;
    bool hourly_ = false;
    bool dateLabels_ = false;
    int gap_ = 0;
    int fontHeight_ = 11;
    int fontSize_ = 8;
    std::vector<QRect> taken_;
    QRect bounds_;
};

bool Drawing::Label(int x, int y, const QString& text, Shift shift)
{
    const QRect box = TextBox(x, y, text);
    const int line = box.height();
    // At its place; else nudged up or down by a few pixels; else (where it
    // may be) a whole line away.
    std::vector<int> moves{0};
    if (shift == Shift::UpOrDown) {
        for (int d = 1; d <= line / 3; ++d) {
            moves.push_back(-d);
            moves.push_back(d);
        }
        moves.push_back(line);
        moves.push_back(-line);
    }
    for (int dy : moves) {
        const QRect r = box.translated(0, dy);
        if (IsFree(r)) {
            TextOut(p_, x, y + dy, text);
            Take(r);
            return true;
        }
    }
    return false;
}

bool Drawing::Place(QPoint anchor, const std::function<void(QPainter&)>& draw)
{
    // Drawn onto a small transparent sheet around its anchor first: the ink
    // it leaves decides whether it may go onto the page.
    constexpr int half = 80; // every symbol of the page reaches less far from its anchor
    QImage sheet(2 * half, 2 * half, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    {
        QPainter q(&sheet);
        q.translate(half - anchor.x(), half - anchor.y());
        q.setFont(p_.font());
        q.setPen(p_.pen());
        q.setBrush(p_.brush());
        draw(q);
    }
    int left = sheet.width(), top = sheet.height(), right = -1, bottom = -1;
    for (int y = 0; y < sheet.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(sheet.constScanLine(y));
        for (int x = 0; x < sheet.width(); ++x)
            if (qAlpha(line[x]) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    if (right < 0) return true; // nothing to draw
    const QRect r = QRect(QPoint(left, top), QPoint(right, bottom)).translated(anchor.x() - half, anchor.y() - half);
    if (!IsFree(r)) return false;
    draw(p_);
    Take(r);
    return true;
}

void Drawing::Frame(int shape, const QString& label1, const QString& label2, const QColor& colour1,
                    const QColor& colour2)
{
    DrawPanelFrame(shape, l_.LeftEdge, l_.PanelTop, p_, label1, label2, colour1, colour2, FrameBottom(), l_.RightEdge);
    Bounds(shape == 4 || shape == 14);
    if (shape == 4 || shape == 14 || shape <= 0) return;
    // The legends as DrawPanelFrame places them, with their 20-pixel line.
    const int fh = QFontMetrics(p_.font()).height();
    const auto legend = [&](int x, int y, const QString& text) {
        if (!text.isEmpty()) Take(TextBox(x, y, text).adjusted(0, 0, 22, 0));
    };
    legend(l_.LeftEdge, l_.PanelTop - fh, label1);
    if (!label2.isEmpty()) {
        const QFont& f = p_.font();
        const int size = std::max(1, f.pointSize() > 0 ? f.pointSize() : static_cast<int>(Round(f.pixelSize() * 72.0 / 96.0)));
        if (shape <= 10) legend(l_.RightEdge - static_cast<int>(label2.size()) * size / 2, l_.PanelTop - fh, label2);
        else legend(l_.LeftEdge, FrameBottom() - 2 * fh, label2);
    }
}

void Drawing::DrawValueAxis(bool left, double scale, double min, double max, bool tenths)
{
    const int k = Round32((max - min) / 5);
    int m = k <= 5 ? 1 : k <= 10 ? 2 : k <= 60 ? 5 : 12;
    // A range far beyond any weather (a value that passed the reader) would
    // ask for millions of marks: at most 60, further apart.
    if (k / m > 60) m = k / 60 + 1;
    const int c = k / m;
    const int edge = left ? l_.LeftEdge : l_.RightEdge;
    for (int j = 1; j <= c - 1; ++j) {
        const int v = Round32(min + 5.0 * m * j);
        const int y = l_.PanelBase - Round32((v - min) * scale);
        if (in_.rasterHorizontal) {
            p_.save();
            p_.setPen(QPen(p_.pen().color(), 1, Qt::CustomDashLine));
            QPen pen = p_.pen();
            pen.setDashPattern({5, 5});
            p_.setPen(pen);
            p_.drawLine(l_.FirstColumnX, y, l_.RightEdge, y);
            p_.restore();
        }
        p_.drawLine(edge, y, left ? edge + 4 : edge - 4, y);
        const QRect keep = bounds_;
        Bounds(false); // the numbers stand beside the frame
        Label(edge + fontHeight_, y - fontHeight_, tenths ? TenthsText(v) : QString::number(v));
        bounds_ = keep;
    }
}

void Drawing::DrawTimeAxis()
{
    const int y = FrameBottom();
    const QRect keep = bounds_;
    Bounds(false); // the labels stand below the frame, within the page
    // Dates first, hours after: an hour number makes way for a date.
    for (const bool dates : {true, false}) {
        bool missingMet = false;
        for (int i = l_.FirstStep; i <= n_; ++i) {
            const int x = l_.X(i);
            const double t = r_.Times[i];
            if (t < 10) {
                missingMet = true;
                continue;
            }
            if (missingMet && !hourly_) continue;
            const DateParts d = DecodeDateTime(t);
            if (hourly_ && d.hour % 2 != 0) continue;
            if (d.hour != 0) {
                if (dates) continue;
                p_.drawLine(x, y, x, y + 5);
                if (dateLabels_) {
                    const QString h = QString::number(d.hour);
                    Label(x - TextWidth(p_, h) / 2, y + S(15 * fontScale_), h);
                }
            } else {
                if (!dates) continue;
                if (in_.rasterVertikal) {
                    for (int yy = y; yy > l_.PanelTop; yy -= 10) p_.drawLine(x, yy, x, std::max(l_.PanelTop, yy - 5));
                } else {
                    p_.drawLine(x, y, x, y + 10);
                }
                if (dateLabels_) {
                    const QString date = FormatDateTime(QStringLiteral("ddd dd mmm"), t);
                    Label(x - TextWidth(p_, date) / 2, y + 2 * fontHeight_, date);
                }
            }
        }
    }
    bounds_ = keep;
}

void Drawing::DrawCurve(const std::array<int, 72>& series, int interval, bool above, const QColor& colour,
                        double min, double max, bool tenths)
{
    if (max == min) return;
    // A series shorter than the divisor ("n div 24" for 14 steps) gives an
    // interval of 0: that is every step, with labels and the left axis.
    if (interval == 0) interval = 1;
    const double scale = std::fabs(l_.PlotHeight / (max - min));
    const int f = hourly_ ? 3 : std::abs(interval);
    const int unit = S(in_.symbolScale * 10);
    // The axes first: their numbers keep their places, point labels make way.
    if (above || interval < 0) {
        p_.setPen(C(0));
        DrawValueAxis(interval > 0, scale, min, max, tenths);
        if (interval > 0) DrawTimeAxis();
    }
    p_.save();
    p_.setPen(QPen(colour, 1));
    p_.setBrush(Qt::NoBrush);
    bool havePoint = false; // the pen stands at a valid point
    bool afterGap = true;
    QPoint last;
    for (int i = l_.FirstStep; i <= n_; ++i) {
        if (hourly_ && i <= 3) continue;
        const int v = series[std::size_t(i - 1)];
        const int x = l_.X(i);
        if (Gap(i, v)) {
            afterGap = true;
            if (!in_.forecastMode) havePoint = false; // observations: the curve breaks
            continue;
        }
        const QPoint pt(x, l_.PanelBase - Round32((v - min) * scale));
        if (!havePoint || (!in_.forecastMode && afterGap)) {
            if (!in_.forecastMode && havePoint == false && afterGap && i > l_.FirstStep) p_.drawEllipse(pt, 2, 2);
        } else {
            p_.drawLine(last, pt);
        }
        if (interval > 0 && (i - l_.FirstStep) % f == 0) {
            const QString text = QString::number(v);
            if (above) Label(pt.x() - TextWidth(p_, text) / 2, pt.y() - unit * 2, text);
            else Label(pt.x() - TextWidth(p_, text) / 2, pt.y() + unit, text);
        }
        last = pt;
        havePoint = true;
        afterGap = false;
    }
    p_.restore();
    p_.setPen(C(0));
}

void Drawing::DrawBars(const std::array<int, 72>& series, bool axes, const QColor& colour, double min, double max)
{
    const int w = std::max(1, 6 / std::max(1, in_.stepHours));
    const double scale = std::fabs(l_.PlotHeight / (max - min));
    bool any = false;
    p_.save();
    QBrush brush(colour, in_.rainStyle == 1 ? Qt::FDiagPattern
                         : in_.rainStyle == 2 ? Qt::DiagCrossPattern
                         : in_.rainStyle == 3 ? Qt::NoBrush
                                              : Qt::SolidPattern);
    for (int i = l_.FirstStep; i <= n_; ++i) {
        const int v = series[std::size_t(i - 1)];
        if (v <= 0) continue;
        any = true;
        const int x = l_.X(i);
        int left = x - w * 2 * l_.HalfColumn;
        if (w >= i - l_.FirstStep && w != 1) left = l_.FirstColumnX;
        const int top = l_.PanelBase - Round32((v - min) * scale);
        p_.setPen(QPen(colour, 1));
        p_.setBrush(brush);
        p_.drawRect(QRect(QPoint(left, top), QPoint(x, l_.PanelBase)));
        p_.setPen(C(0));
        Label(x - l_.HalfColumn * w, top - 15, TenthsText(v));
    }
    p_.restore();
    if (!any)
        Label(l_.FirstColumnX + S(2 * l_.ColumnWidth), l_.PanelTop + 40, Str(in_.forecastMode ? "STR1" : "STR2"));
    if (axes) {
        p_.setPen(C(0));
        DrawValueAxis(true, scale, min, max, true);
        DrawTimeAxis();
    }
}

void Drawing::WeatherRow()
{
    // The row stands where the layout puts it, unless the wind panel's gust
    // row lies there as well: then it is lifted to end just above the gusts.
    int top = in_.edition == EditionKind::Tolvek ? l_.PanelTop : S(1.5 * l_.PanelTop);
    int captionY = l_.PanelTop;
    const int symbolHeight = S(20 * in_.symbolScale);
    if (in_.wind && (in_.plot1 || in_.plot2)) {
        const int gustTop = GustRowY(l_.PanelTop + S(gap_ * 1.5));
        const int lifted = std::max(0, gustTop - 2 - symbolHeight);
        if (lifted < top) {
            top = lifted;
            captionY = std::max(0, top + (symbolHeight - QFontMetrics(p_.font()).height()) / 2);
        }
    }
    // Row captions first: the data make way for them.
    p_.setPen(C(0));
    Label(6, captionY, Str("STR4"));
    for (int i = l_.FirstStep; i <= n_; ++i) {
        if (hourly_ && i < 4) continue;
        const int code = r_.PastWeather[i];
        if (code <= 10) continue;
        const int x = l_.X(i);
        const QPoint at = in_.edition == EditionKind::Tolvek ? QPoint(x - S(l_.ColumnWidth), top)
                                                             : QPoint(x - S(l_.ColumnWidth / 2), top);
        Place(at, [&](QPainter& q) { DrawWeatherSymbol(q, code, at.x(), at.y(), in_.symbolScale, in_.colours); });
    }
    p_.setPen(C(0));
}

void Drawing::GustRow(int y)
{
    Label(l_.LeftEdge + 2, y, Str("STR3"), Shift::UpOrDown);
    for (int i = l_.FirstStep + 2; i <= n_; ++i) {
        if (hourly_ && i % 2 != 0) continue;
        const int g = r_.Gusts[i];
        if (g <= 0) continue;
        Label(l_.X(i) - S(l_.ColumnWidth / 2), y, QString::number(g), Shift::UpOrDown);
    }
}

std::array<int, 72> IntSeries(const RealSlots& values, int n, bool (*missing)(double))
{
    std::array<int, 72> out;
    out.fill(-99);
    // A value that does not fit a screen number ends the drawing (range error).
    for (int i = 1; i <= n; ++i) out[std::size_t(i - 1)] = missing(values[i]) ? -99 : Round32(values[i]);
    return out;
}

void Drawing::GustsAndSpeed()
{
    p_.setPen(C(0));
    GustRow(GustRowY(l_.PanelTop));
    std::array<double, 72> work;
    work.fill(-99);
    for (int i = 1; i <= n_; ++i) work[std::size_t(i - 1)] = r_.WindSpeed[i] < 0 ? -99 : r_.WindSpeed[i];
    const AxisBounds speed = AxisRange(work.data(), std::max(0, n_ - 1));
    DrawCurve(IntSeries(r_.WindSpeed, n_, [](double v) { return v < 0; }), 1, true, C(6), speed.min, speed.max);
}

void Drawing::WindOnePanel()
{
    Frame(3, Str("STR10"), Str("STR11"), C(6), C(1));
    GustsAndSpeed();
    DrawCurve(IntSeries(r_.WindDirection, n_, [](double v) { return v > 360 || v < 0; }), -1, false, C(1), -30, 330);
}

void Drawing::WindTwoPanels()
{
    Frame(2, Str("STR10"), QString(), C(6), C(6));
    GustsAndSpeed();
    NextPanel();
    Frame(2, Str("STR11"), QString(), C(1), C(1));
    DrawCurve(IntSeries(r_.WindDirection, n_, [](double v) { return v > 360 || v < 0; }), 1, true, C(1), -30, 330);
}

void Drawing::WindArrows()
{
    Frame(4, QString(), QString(), C(0), C(0));
    p_.setPen(C(0));
    const char* gustKey = in_.ffUnit == 1 ? "STR21" : in_.ffUnit == 2 ? "STR22" : "STR3";
    Label(l_.LeftEdge + 2, l_.PanelTop + 10, Str(gustKey));
    Label(l_.LeftEdge + 2, l_.PanelTop + 40, Str("STR8"));
    Label(l_.LeftEdge + 2, l_.PanelTop + 60, Str("STR5"));
    Label(l_.LeftEdge + 2, l_.PanelTop + 80, Str("STR6"));
    Label(l_.LeftEdge + 2, l_.PanelTop + 100, Str("STR7"));
    PlotStyle style;
    style.SymbolScale = in_.symbolScale;
    style.WindUnit = in_.ffUnit;
    style.Colours = in_.colours;
    const int y = l_.PanelTop + S(50 * fontScale_);
    for (int i = l_.FirstStep; i <= n_; ++i) {
        if (hourly_ && (i % 2 != 0 || i <= 4)) continue;
        const int x = l_.X(i);
        Place(QPoint(x, y), [&](QPainter& q) {
            DrawWindBarb(q, x, y, 1, true, true, r_.WindSpeed[i], r_.WindDirection[i], style);
            if (in_.windPfeiletc && r_.TotalCloud[i] >= 0 && r_.WindDirection[i] >= 0) {
                q.setPen(C(0));
                DrawCloudCover(q, r_.TotalCloud[i], x, y, in_.symbolScale, in_.colours);
            }
        });
        p_.setPen(C(0));
        const int rows[] = {r_.HighCloud[i], r_.MediumCloud[i], r_.LowCloud[i]};
        for (int k = 0; k < 3; ++k)
            if (rows[k] >= 0) Label(x + l_.ThirdColumn, l_.PanelTop + 60 + 20 * k, QString::number(rows[k]));
        const int gust = r_.Gusts[i];
        if (gust > 0) {
            QString text;
            if (in_.ffUnit == 1) text = QString::number(Round(gust * 0.515));
            else if (in_.ffUnit == 2) text = KnotsToBeaufortText(gust);
            else text = QString::number(gust);
            Label(x - S(l_.ColumnWidth / 2), l_.PanelTop + 10, text);
        }
    }
    DrawTimeAxis();
}

void Drawing::Temperature()
{
    Frame(12, Str("STR12"), Str("STR13"), C(6), C(1));
    p_.setPen(C(0));
    std::array<double, 72> t, d, w;
    t.fill(-99);
    d.fill(-99);
    w.fill(-99);
    bool anyDew = false;
    for (int i = 1; i <= n_; ++i) {
        const std::size_t k = std::size_t(i - 1);
        t[k] = r_.AirTemperature[i] > -90 ? r_.AirTemperature[i] : -99;
        d[k] = r_.DewPoint[i] > -90 ? r_.DewPoint[i] : -99;
        w[k] = r_.WaterTemperature[i] > -90 ? r_.WaterTemperature[i] : -99;
        anyDew = anyDew || d[k] > -90;
    }
    const int last = std::max(0, n_ - 1);
    double max = AxisRange(t.data(), last).max;
    double min = AxisRange(anyDew ? d.data() : t.data(), last).min;
    const bool sea = r_.IsSeaPoint();
    if (max <= -90 && min <= -90 && sea) {
        const AxisBounds b = AxisRange(w.data(), last);
        min = b.min;
        max = b.max;
    }
    if (!(max > -90 && min > -90)) return;
    const auto temp = IntSeries(r_.AirTemperature, n_, [](double v) { return v <= -90; });
    const auto dew = IntSeries(r_.DewPoint, n_, [](double v) { return v <= -90; });
    DrawCurve(temp, n_ / 24, true, C(6), min, max);
    DrawCurve(dew, n_ / 6, false, C(1), min, max);
    if (sea) {
        const QString legend = Str("STR9") + QStringLiteral("[°C]");
        const QRect box = TextBox(l_.RightEdge - fontSize_ * 10, l_.PanelTop - fontHeight_ + 4, legend).adjusted(0, 0, 22, 0);
        if (IsFree(box) || box.right() > bounds_.right()) { // the legend's line may reach past the frame
            DrawLegendLabel(l_.RightEdge - fontSize_ * 10, l_.PanelTop - fontHeight_ + 4, legend, p_, C(4));
            Take(box);
        }
        DrawCurve(IntSeries(r_.WaterTemperature, n_, [](double v) { return v <= -90; }), 10, true, C(4), min, max);
    }
}

void Drawing::Pressure()
{
    Frame(2, Str("STR14"), QString(), C(4), C(4));
    p_.setPen(C(0));
    std::array<double, 72> work;
    work.fill(-99);
    std::array<int, 72> series;
    series.fill(-99);
    for (int i = 1; i <= n_; ++i) {
        const long long v = Round(r_.Pressure[i]);
        series[std::size_t(i - 1)] = v < 0 ? -99 : static_cast<int>(v);
        work[std::size_t(i - 1)] = series[std::size_t(i - 1)];
    }
    const AxisBounds b = AxisRange(work.data(), std::max(0, n_ - 1));
    if (b.max > 0 || b.min > 0) DrawCurve(series, n_ / 12, true, C(4), b.min, b.max);
}

void Drawing::Precipitation()
{
    Frame(2, Str("STR15"), QString(), C(1), C(1));
    p_.setPen(C(0));
    std::array<double, 72> work;
    work.fill(-99);
    std::array<int, 72> series;
    series.fill(0);
    for (int i = 1; i <= n_; ++i) {
        const int v = std::max(0, r_.Precipitation[i]);
        series[std::size_t(i - 1)] = v;
        work[std::size_t(i - 1)] = v;
    }
    AxisBounds b = AxisRange(work.data(), std::max(0, n_ - 1));
    b.min = std::max(b.min, 0.0);
    b.max = std::max(b.max, 100.0);
    DrawBars(series, true, C(1), b.min, b.max);
}

void Drawing::SeaState()
{
    Frame(4, QString(), QString(), C(0), C(0));
    p_.setPen(C(0));
    Label(l_.LeftEdge + 2, l_.PanelTop + S(30 * fontScale_), Str("STR16"));
    Label(l_.LeftEdge + 2, l_.PanelTop + S(55 * fontScale_), Str("STR17"));
    Label(l_.LeftEdge + 2, l_.PanelTop + S(80 * fontScale_), Str("STR18"));
    PlotStyle style;
    style.SymbolScale = in_.symbolScale;
    style.Colours = in_.colours;
    bool any = false;
    for (int i = l_.FirstStep; i <= n_; ++i) {
        if (r_.WindSeaHeight[i] >= 0) any = true;
        if (hourly_ && (i % 2 != 0 || i <= 3)) continue;
        const int x = l_.X(i);
        Place(QPoint(x, l_.PanelTop + S(40 * fontScale_)), [&](QPainter& q) {
            DrawFlowArrow(q, x, l_.PanelTop + S(40 * fontScale_), PlainArrow, true, r_.WindSeaPeriod[i],
                          r_.WindSeaHeight[i], r_.WindSeaDirection[i], style);
        });
        Place(QPoint(x, l_.PanelTop + S(80 * fontScale_)), [&](QPainter& q) {
            DrawFlowArrow(q, x, l_.PanelTop + S(80 * fontScale_), PlainArrow, true, r_.SwellPeriod[i],
                          r_.SwellHeight[i], r_.SwellDirection[i], style);
        });
    }
    p_.setPen(C(0));
    if (!any)
        Label(l_.FirstColumnX + S(3 * l_.ColumnWidth), l_.PanelTop + S(40 * fontScale_),
              QStringLiteral("Keine Daten für diesen Punkt gefunden"));
    DrawTimeAxis();
}

void Drawing::Run()
{
    const int p = in_.panelCount == 0 ? 4 : in_.panelCount;
    const int windowHeight = in_.windowSize.height();
    int s = S((windowHeight - 50 * fontScale_) / p);
    if (p == 1) s -= s / 10;
    l_.PanelBase = s;
    l_.PanelTop = S(20 * fontScale_);
    l_.PlotHeight = s - S(40 * fontScale_);
    gap_ = S(20 * fontScale_);
    Bounds(false);
    p_.setPen(C(0));
    WeatherRow();
    l_.PanelTop += S(gap_ * 1.5);
    if (p == 1) dateLabels_ = true;

    const bool precip = in_.rain, pressure = in_.druck;
    if (in_.wind) {
        if (in_.plot1) WindOnePanel();
        else if (in_.plot2) WindTwoPanels();
        else WindArrows();
        NextPanel();
    }
    if (in_.temperatur) {
        if (!precip && !pressure) dateLabels_ = true;
        Temperature();
        NextPanel();
    }
    if (in_.druck) {
        if (!precip) dateLabels_ = true;
        Pressure();
        NextPanel();
    }
    if (in_.rain) {
        dateLabels_ = true;
        if (r_.IsSeaPoint()) SeaState();
        else Precipitation();
        NextPanel();
    }
    p_.setPen(C(0));
}

} // namespace

void DrawLegendLabel(int x, int y, const QString& text, QPainter& painter, const QColor& colour)
{
    const QPen old = painter.pen();
    painter.setPen(colour);
    TextOut(painter, x, y, text);
    const QFontMetrics fm(painter.font());
    const int end = x + fm.horizontalAdvance(text);
    const int ly = y + fm.height() / 2;
    painter.drawLine(end + 2, ly, end + 20, ly);
    painter.setPen(old);
}

void DrawPanelFrame(int shape, int x, int top, QPainter& painter, const QString& label1, const QString& label2,
                    const QColor& colour1, const QColor& colour2, int bottom, int right)
{
    const QFontMetrics fm(painter.font());
    const int fh = fm.height();
    switch (shape) {
    case 1:
    case 11: painter.drawLine(x, bottom, right, bottom); break;
    case 2:
    case 12:
        painter.drawLine(x, top, x, bottom);
        painter.drawLine(x, bottom, right, bottom);
        break;
    case 3:
    case 13:
        painter.drawLine(x, top, x, bottom);
        painter.drawLine(x, bottom, right, bottom);
        painter.drawLine(right, bottom, right, top);
        break;
    case 4:
    case 14: {
        const QBrush old = painter.brush();
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(QPoint(x, top), QPoint(right, bottom)));
        painter.setBrush(old);
        return;
    }
    default: return;
    }
    if (!label1.isEmpty()) DrawLegendLabel(x, top - fh, label1, painter, colour1);
    if (!label2.isEmpty()) {
        const QFont& f = painter.font();
        const int size = std::max(1, f.pointSize() > 0 ? f.pointSize() : static_cast<int>(Round(f.pixelSize() * 72.0 / 96.0)));
        if (shape <= 10) DrawLegendLabel(right - static_cast<int>(label2.size()) * size / 2, top - fh, label2, painter, colour2);
        else DrawLegendLabel(x, bottom - 2 * fh, label2, painter, colour2);
    }
}

QString DrawMeteogram(QPainter& painter, const MeteogramInput& in)
{
    if (!in.record) return {};
    const QString heading = MeteogramHeading(*in.record, in.gradMin);
    // The picture is drawn in pixels whatever the device: the font's points
    // become pixels at the screen's resolution, on a printer page as well.
    QFont font = in.font;
    if (font.family().isEmpty() || (font.pointSize() <= 0 && font.pixelSize() <= 0))
        font = QFont(QStringLiteral("Arial"), 8);
    if (font.pixelSize() <= 0) font.setPixelSize(std::max(1, static_cast<int>(Round(font.pointSizeF() * in.screenDpi / 72.0))));
    painter.setFont(font);
    painter.setRenderHint(QPainter::Antialiasing, false);
    Drawing(painter, in).Run();
    return heading;
}

} // namespace velmar

namespace velmar {

MeteogramInput MeteogramInputFrom(const ProgramState& s, const StationRecord* record, QSize windowSize)
{
    MeteogramInput in;
    const Settings& c = s.settings;
    in.record = record;
    in.slotCount = s.Slots.TimeSlotCount;
    in.stepHours = s.Slots.TimeStepHours;
    in.forecastMode = s.ForecastMode;
    in.obsSlotLoaded = s.ObsSlotLoaded;
    in.edition = s.Edition;
    in.wind = c.Wind;
    in.plot1 = c.Plot1;
    in.plot2 = c.Plot2;
    in.windPfeiletc = c.WindPfeiletc;
    in.temperatur = c.Temperatur;
    in.druck = c.Druck;
    in.rain = c.Rain;
    in.rainStyle = c.RainStyle;
    in.rasterHorizontal = c.RasterHorizontal;
    in.rasterVertikal = c.RasterVertikal;
    in.gradMin = c.GradMin;
    in.ffUnit = c.FFUnit;
    in.panelCount = c.GraphCount;
    in.colours = s.PlotColours;
    in.symbolScale = s.SymbolScale;
    in.windowSize = windowSize;
    in.screenDpi = ScreenPixelsPerInch();
    return in;
}

QString MeteogramPrintTitle(EditionKind edition, bool forecastMode, const QString& forecastTimeText,
                            const QString& stationName)
{
    const QString str20 = Text("Meteogr", QStringLiteral("Str20"));
    const QString title = Text("Meteogr", QStringLiteral("STR19")) + QLatin1Char(' ') + forecastTimeText.left(11) +
                          QStringLiteral("UTC: ") + stationName;
    switch (edition) {
    case EditionKind::Tolvek:
        return forecastMode ? str20 + QStringLiteral(" TOLVEK: ") + title
                            : str20 + QStringLiteral(" TOLVEK: ") + QStringLiteral(" Aktuelle Meldungen : ") + stationName;
    case EditionKind::Dravona: return str20 + QStringLiteral(" DRAVONA: ") + title;
    case EditionKind::Marvindo: return str20 + QStringLiteral(" MARVINDO: ") + title;
    default: return str20 + QStringLiteral(" VELMAR: ") + title;
    }
}

int ExportMeteograms(const ProgramState& s, int counter, const QString& selectionFile, const QString& directory,
                     QSize windowSize)
{
    QStringList lines;
    if (!ReadTextLines(selectionFile, lines)) return counter;
    const QSize size(windowSize.width(), windowSize.height() - 10);
    QImage bitmap(size, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    for (const QString& line : lines) {
        const QString search = line.left(12);
        if (search.trimmed().isEmpty()) continue;
        const StationRecord* found = nullptr;
        for (int i = 0; i < s.ForecastList.Count() && !found; ++i)
            if (s.ForecastList.At(i).StationName.contains(search)) found = &s.ForecastList.At(i);
        if (!found) continue;
        {
            QPainter painter(&bitmap);
            MeteogramInput in = MeteogramInputFrom(s, found, windowSize);
            in.font = QFont(QStringLiteral("Arial"), 8);
            DrawMeteogram(painter, in);
            QFont title(QStringLiteral("Arial"));
            title.setPixelSize(static_cast<int>(Round(16 * 96 / 72.0)));
            painter.setFont(title);
            painter.setPen(Qt::black);
            const QString head = found->StationName.left(3).contains(QLatin1String("XR")) ||
                                         found->StationName.left(3).contains(QLatin1String("RE"))
                                     ? FormatLatitude(Coordinate::Latitude, found->Latitude, s.settings.GradMin) +
                                           QStringLiteral("  ") +
                                           FormatLatitude(Coordinate::Longitude, found->Longitude, s.settings.GradMin)
                                     : found->StationName.toUpper();
            const int w = QFontMetrics(title).horizontalAdvance(head);
            TextOut(painter, (size.width() - w) / 2, 15, head);
        }
        bitmap.save(WithSlash(directory) + QStringLiteral("Pic%1.bmp").arg(counter), "BMP");
        ++counter;
        bitmap.fill(Qt::white);
    }
    return counter;
}

} // namespace velmar
