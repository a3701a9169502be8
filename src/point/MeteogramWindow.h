#pragma once
// The meteogram window: the picture of the chosen point, its heading, and
// buttons for help, printing, the point text and going back.
#include <QDialog>
#include <QImage>
#include <functional>

class QLabel;
class QToolBar;
class QToolButton;

namespace velmar {

struct ProgramState;

class MeteogramWindow : public QDialog {
    Q_OBJECT
public:
    MeteogramWindow(ProgramState& state, QSize size, QWidget* parent = nullptr);

    std::function<void(const QString& topic)> ShowHelp;
    std::function<void()> ShowPointText;  // the point forecast as text
    std::function<void()> AfterClose;     // the chart's picture button and cursor

    void activated();
    void backClicked();
    void printClicked();
    void pointTextClicked();
    void Retranslate();

    const QImage& Picture() const { return bitmap_; }
    QLabel* headingLabel() const { return headingLabel_; }
    QToolButton* Button(const QString& name) const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    ProgramState& s_;
    QToolBar* toolBar_ = nullptr;
    QLabel* imageLabel_ = nullptr;
    QLabel* headingLabel_ = nullptr;
    QImage bitmap_;
    QSize windowSize_; // as created: the main window's size
    QSize LayoutSize() const;
};

} // namespace velmar
