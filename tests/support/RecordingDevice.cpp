/*
 * Records painting instead of producing pixels. A QPainter begun on RecordingDevice gets the
 * private Engine from paintEngine. The engine follows pen and font changes from the state updates
 * and appends one entry for each text item or line segment drawn. The accessors return those
 * vectors in drawing order. metric describes a fixed 96 dpi surface of the requested size.
 */
#include "support/RecordingDevice.h"

#include <QPaintEngineState>
#include <QPen>
#include <QStringList>
#include <QTextItem>

namespace velmar::test {

class RecordingDevice::Engine : public QPaintEngine {
public:
    // Claiming every feature keeps QPainter from emulating any primitive with other calls, so
    // texts and lines arrive here as drawn.
    Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    // Only pen and font are kept. Each record takes its colour and font from the state at the
    // moment it is drawn, so later changes leave earlier records alone.
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & QPaintEngine::DirtyPen) pen_ = state.pen();
        if (state.state() & QPaintEngine::DirtyFont) font_ = state.font();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        // The baseline point is rounded to integers by toPoint.
        texts.push_back({p.toPoint(), item.text(), pen_.color(), font_});
    }
    void drawLines(const QLine* lines, int count) override
    {
        for (int i = 0; i < count; ++i) this->lines.push_back({lines[i], pen_.color(), pen_.width()});
    }
    void drawLines(const QLineF* lines, int count) override
    {
        // Floating-point lines are rounded to integer endpoints by toLine before being recorded.
        for (int i = 0; i < count; ++i)
            this->lines.push_back({lines[i].toLine(), pen_.color(), pen_.width()});
    }
    // Shapes are not of interest here.
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}

    std::vector<RecordedText> texts;
    std::vector<RecordedLine> lines;

private:
    QPen pen_;
    QFont font_;
};

RecordingDevice::RecordingDevice(int width, int height)
    : engine_(std::make_unique<Engine>()), width_(width), height_(height)
{
}

RecordingDevice::~RecordingDevice() = default;

QPaintEngine* RecordingDevice::paintEngine() const
{
    return engine_.get();
}

const std::vector<RecordedText>& RecordingDevice::Texts() const
{
    return engine_->texts;
}
const std::vector<RecordedLine>& RecordingDevice::Lines() const
{
    return engine_->lines;
}

QStringList RecordingDevice::TextList() const
{
    QStringList list;
    for (const auto& t : engine_->texts) list << t.Text;
    return list;
}

int RecordingDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth: return width_;
    case PdmHeight: return height_;
    // At 96 dpi one pixel is 25.4/96 mm, hence width * 254 / 960 in integer arithmetic. For the
    // default 4000 pixels this gives 1058 mm.
    case PdmWidthMM: return width_ * 254 / 960;
    case PdmHeightMM: return height_ * 254 / 960;
    case PdmNumColors: return 0x7fffffff;
    case PdmDepth: return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return 96;
    case PdmDevicePixelRatio: return 1;
    // The scaled pixel ratio matches the ratio of 1 reported just above.
    case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
    default: return 0;
    }
}

} // namespace velmar::test
