#pragma once
// A paint device that keeps what is drawn on it: the texts (with their
// baseline position, colour and font) and the line segments (with pen colour
// and width), for checks where pixels would be clumsy.
#include <QColor>
#include <QFont>
#include <QLine>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QStringList>
#include <QPoint>
#include <QString>
#include <memory>
#include <vector>

namespace velmar::test {

struct RecordedText {
    QPoint Baseline;
    QString Text;
    QColor Colour;
    QFont Font;
};

struct RecordedLine {
    QLine Line;
    QColor Colour;
    int Width;
};

class RecordingDevice : public QPaintDevice {
public:
    RecordingDevice(int width = 4000, int height = 4000);
    ~RecordingDevice() override;
    QPaintEngine* paintEngine() const override;

    const std::vector<RecordedText>& Texts() const;
    const std::vector<RecordedLine>& Lines() const;
    // Texts only, in drawing order.
    QStringList TextList() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    std::unique_ptr<Engine> engine_;
    int width_, height_;
};

} // namespace velmar::test
