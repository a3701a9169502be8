/*
 * Shows the meteogram of the program state's current record in a dialog. Each showing runs
 * activated, which restores the stored window size and sizes an RGB32 image to the picture label.
 * It then draws either DrawMeteogram's diagrams (inputs from MeteogramInputFrom) or a no-data
 * message, and puts the image and the heading text into the two labels. Printing draws the
 * diagrams again straight onto the page from the same inputs, or prints the image when there is
 * nothing to chart. Leaving through the back button or a close event releases the image and calls
 * AfterClose.
 */
#include "point/MeteogramWindow.h"

#include "data/ProgramState.h"
#include "chart/ToolButtons.h"
#include "data/Helpers.h"
#include "data/Round.h"
#include "point/Meteogram.h"
#include "products/Printing.h"
#include "data/Translation.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace velmar {

namespace {
// Right-clicking the help button shows the help on the settings that shape the picture.
class HelpButton : public QToolButton {
public:
    using QToolButton::QToolButton;
    // Called with false on every mouse press other than the left button.
    std::function<void(bool)> onPress;

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        // A left press goes only to the base handling, which leads to clicked; any other button
        // first calls onPress.
        if (e->button() != Qt::LeftButton && onPress) onPress(false);
        QToolButton::mousePressEvent(e);
    }
};
} // namespace

// s_ is a reference kept for the window's life, so the state must outlive the window.
MeteogramWindow::MeteogramWindow(ProgramState& state, QSize size, QWidget* parent) : QDialog(parent), s_(state)
{
    setObjectName(QStringLiteral("FMeteogr"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    toolBar_ = new QToolBar(this);
    toolBar_->setObjectName(QStringLiteral("ToolBar2"));
    auto add = [this](QToolButton* b, const char* name, const char* icon) {
        return AddToolButton(toolBar_, name, icon, b);
    };
    auto* help = new HelpButton(toolBar_);
    add(help, "Tbtn3", "HilfeButton");
    // A non-left press opens help topic "540"; the click wired below opens topic "200".
    help->onPress = [this](bool) { if (ShowHelp) ShowHelp(QStringLiteral("540")); };
    connect(help, &QToolButton::clicked, this, [this] { if (ShowHelp) ShowHelp(QStringLiteral("200")); });
    connect(add(new QToolButton(toolBar_), "TBtn2", "DruckButton"), &QToolButton::clicked, this, &MeteogramWindow::printClicked);
    connect(add(new QToolButton(toolBar_), "TBtn1", "Returnbutton"), &QToolButton::clicked, this, &MeteogramWindow::backClicked);
    connect(add(new QToolButton(toolBar_), "TBtn4", "TBAktVhs"), &QToolButton::clicked, this, &MeteogramWindow::pointTextClicked);
    headingLabel_ = new QLabel(this);
    headingLabel_->setObjectName(QStringLiteral("Label1"));
    headingLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* top = new QHBoxLayout;
    top->addWidget(toolBar_);
    top->addWidget(headingLabel_, 1);
    layout->addLayout(top);
    imageLabel_ = new QLabel(this);
    imageLabel_->setObjectName(QStringLiteral("Image1"));
    imageLabel_->setAlignment(Qt::AlignCenter);
    imageLabel_->setStyleSheet(QStringLiteral("background:white;"));
    imageLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    imageLabel_->setMinimumSize(1, 1);
    layout->addWidget(imageLabel_, 1);
    // Kept so activated can return to this size on every showing.
    windowSize_ = size;
    resize(size); // the main window's size
    Retranslate();
}

// Depends on bitmap_, so it follows the image made by the last activated; before the first one the
// image is null and its height is 0.
QSize MeteogramWindow::LayoutSize() const
{
    // The diagrams take the window's height less 30 font-scaled pixels: the
    // height that makes the last panel end at the bottom of the picture.
    return QSize(frameGeometry().width(), bitmap_.height() + static_cast<int>(Round(30 * s_.FontScale())));
}

QToolButton* MeteogramWindow::Button(const QString& name) const { return findChild<QToolButton*>(name); }

void MeteogramWindow::Retranslate()
{
    setWindowTitle(Caption("Meteogr", "Meteogr"));
    // Buttons are found by the object names the constructor gave them; a name not found is
    // skipped.
    for (const char* b : {"Tbtn3", "TBtn2", "TBtn1", "TBtn4"})
        if (QToolButton* button = Button(QString::fromLatin1(b))) button->setToolTip(Caption("Meteogr", b, "Hint"));
}

void MeteogramWindow::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange) Retranslate();
    QDialog::changeEvent(e);
}

void MeteogramWindow::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Runs after the base handling so the picture is rebuilt each time the window appears.
    activated();
}

void MeteogramWindow::activated()
{
    // The picture fills the area below the tool bar and never sizes the
    // window: a window that took the picture's size would grow with every
    // opening.
    resize(windowSize_);
    // Forces the layout now, so imageLabel_ already has the size of the restored window when the
    // image is made.
    layout()->activate();
    const QSize area = imageLabel_->size();
    // The max(1, ...) keeps the image non-null when the label has no area yet.
    bitmap_ = QImage(std::max(1, area.width()), std::max(1, area.height()), QImage::Format_RGB32);
    bitmap_.fill(Qt::white);
    // 768 divided by the screen resolution: 96 dpi gives 8 points, 144 dpi gives 5.33, rounded.
    // The guards cover a resolution of 0 and a result of 0.
    const int points = static_cast<int>(Round(768.0 / std::max(1, ScreenPixelsPerInch())));
    QFont font(QStringLiteral("Arial"), std::max(1, points));
    QFont bold = font;
    bold.setBold(true);
    headingLabel_->setFont(bold);
    const StationRecord* record = s_.CurrentRecord;
    QPainter painter(&bitmap_);
    painter.setFont(font);
    // Without a record or usable values, a centred message replaces the diagrams; the heading
    // still names a record that exists.
    if (!record || !HasUsableSeries(*record, s_.Slots.TimeSlotCount)) {
        painter.setPen(Qt::black);
        painter.drawText(bitmap_.rect(), Qt::AlignCenter, QStringLiteral("Keine Daten für diesen Punkt gefunden"));
        headingLabel_->setText(record ? MeteogramHeading(*record, s_.settings.GradMin) : QString());
    } else {
        MeteogramInput in = MeteogramInputFrom(s_, record, LayoutSize());
        // The input's font is replaced by the one sized above.
        in.font = font;
        headingLabel_->setText(DrawMeteogram(painter, in));
    }
    // The painter must finish before the image is turned into a pixmap.
    painter.end();
    imageLabel_->setPixmap(QPixmap::fromImage(bitmap_));
}

void MeteogramWindow::backClicked()
{
    bitmap_ = QImage();
    if (AfterClose) AfterClose();
    accept();
}

void MeteogramWindow::printClicked()
{
    const StationRecord* r = s_.CurrentRecord;
    const QString title =
        MeteogramPrintTitle(s_.Edition, s_.ForecastMode, s_.ForecastTimeText, r ? r->StationName : QString());
    // A null result from ChoosePrinterFor means the user cancelled, and nothing is printed.
    if (auto printer = ChoosePrinterFor(this, bitmap_.size())) {
        // The picture is drawn straight onto the page, so it stays sharp.
        const QSize nominal = bitmap_.size();
        // The inputs are copied into the lambda, and the page is drawn from them rather than from
        // the screen image.
        const MeteogramInput in = MeteogramInputFrom(s_, r, LayoutSize());
        // Without a usable series, the on-screen image holding the no-data message is printed.
        if (r && HasUsableSeries(*r, s_.Slots.TimeSlotCount))
            PrintDrawingPage(*printer, [in](QPainter& p) { DrawMeteogram(p, in); }, nominal, title, this);
        else
            PrintBitmapPage(*printer, bitmap_, title, this);
    }
}

void MeteogramWindow::pointTextClicked()
{
    if (ShowPointText) ShowPointText();
}

void MeteogramWindow::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        // close() goes through closeEvent, so Escape gets the same release and AfterClose as the
        // window's close button.
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}

void MeteogramWindow::closeEvent(QCloseEvent* e)
{
    bitmap_ = QImage();
    if (AfterClose) AfterClose();
    QDialog::closeEvent(e);
}

} // namespace velmar
