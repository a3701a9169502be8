#pragma once
// The sun and moon window: for one position and day, sunrise and sunset,
// civil twilight, the length of daylight, moonrise and moonset, the Moon's
// phase and this month's and the next full and new moon. All times UT.
#include <QDialog>

class QLabel;
class QPushButton;

namespace velmar {

struct ProgramState;

struct SunMoonPlace {
    double latitude = 0, longitude = 0;
    double dateTime = 0; // days since 1899-12-30, UTC
};

// The chart's point and time: the marked point (it becomes the current
// record, as for the meteogram), else the current record, else the chart's
// working record (the first of the list), else the middle of the chart; the
// time of the shown step, else the current time.
SunMoonPlace SunMoonPlaceFor(ProgramState& s);

class SunMoonWindow : public QDialog {
    Q_OBJECT
public:
    explicit SunMoonWindow(const SunMoonPlace& place, QWidget* parent = nullptr);

    // Computes and fills every row (on showing, and on a click on the heading).
    void activated();
    void Retranslate();

    // A value or caption label by name (LbDatPos, LBSRise, ..., Label11).
    QLabel* Label(const QString& name) const;
    QPushButton* closeButton() const { return closeButton_; }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void FitToTexts();

    SunMoonPlace place_;
    QLabel* heading_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

} // namespace velmar
