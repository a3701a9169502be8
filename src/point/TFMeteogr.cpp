/*
 * Shows the meteogram of the program's current record in a dialog. FormActivate paints it into an
 * off-screen image at each show and hands that image to a label, while the heading text returned
 * by the drawing goes into a label beside the toolbar. The toolbar offers help, printing, return
 * and the point text. Return, closing, the point text and help report back through the AfterClose,
 * ShowPointText and ShowHelp callbacks, each called only if set.
 */
#include "point/TFMeteogr.h"

#include "app/AppState.h"
#include "chart/ToolIcons.h"
#include "data/Helpers.h"
#include "data/Round.h"
#include "point/Meteogram.h"
#include "products/Printing.h"
#include "ui/Translation.h"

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
    std::function<void(bool)> onPress;

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        // Only non-left presses call onPress; the press still reaches the base class, so a left
        // press becomes the normal clicked signal.
        if (e->button() != Qt::LeftButton && onPress) onPress(false);
        QToolButton::mousePressEvent(e);
    }
};
} // namespace

TFMeteogr::TFMeteogr(ProgramState& state, QSize size, QWidget* parent) : QDialog(parent), s_(state)
{
    setObjectName(QStringLiteral("FMeteogr"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    toolBar2_ = new QToolBar(this);
    toolBar2_->setObjectName(QStringLiteral("ToolBar2"));
    auto add = [this](QToolButton* b, const char* name, const char* icon) {
        b->setObjectName(QString::fromLatin1(name));
        b->setIcon(QIcon(QPixmap::fromImage(ToolIcon(QString::fromLatin1(icon), 24))));
        b->setIconSize(QSize(24, 24));
        b->setAutoRaise(true);
        // The buttons take no keyboard focus, so Escape and other keys stay with the dialog.
        b->setFocusPolicy(Qt::NoFocus);
        toolBar2_->addWidget(b);
        return b;
    };
    auto* help = new HelpButton(toolBar2_);
    add(help, "Tbtn3", "HilfeButton");
    // A non-left press asks for topic 540, a normal click for topic 200.
    help->onPress = [this](bool) { if (ShowHelp) ShowHelp(QStringLiteral("540")); };
    connect(help, &QToolButton::clicked, this, [this] { if (ShowHelp) ShowHelp(QStringLiteral("200")); });
    connect(add(new QToolButton(toolBar2_), "TBtn2", "DruckButton"), &QToolButton::clicked, this, &TFMeteogr::TBtn2Click);
    connect(add(new QToolButton(toolBar2_), "TBtn1", "Returnbutton"), &QToolButton::clicked, this, &TFMeteogr::TBtn1Click);
    connect(add(new QToolButton(toolBar2_), "TBtn4", "TBAktVhs"), &QToolButton::clicked, this, &TFMeteogr::TBtn4Click);
    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* top = new QHBoxLayout;
    top->addWidget(toolBar2_);
    top->addWidget(label1_, 1);
    layout->addLayout(top);
    image1_ = new QLabel(this);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setAlignment(Qt::AlignCenter);
    image1_->setStyleSheet(QStringLiteral("background:white;"));
    layout->addWidget(image1_, 1);
    resize(size); // the main window's size
    Retranslate();
}

QToolButton* TFMeteogr::Button(const QString& name) const { return findChild<QToolButton*>(name); }

void TFMeteogr::Retranslate()
{
    setWindowTitle(Caption("Meteogr", "Meteogr"));
    for (const char* b : {"Tbtn3", "TBtn2", "TBtn1", "TBtn4"})
        if (QToolButton* button = Button(QString::fromLatin1(b))) button->setToolTip(Caption("Meteogr", b, "Hint"));
}

void TFMeteogr::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange) Retranslate();
    QDialog::changeEvent(e);
}

void TFMeteogr::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormActivate();
}

void TFMeteogr::FormActivate()
{
    const QSize client = size();
    // Ten pixels less than the dialog height, but at least one, so even a tiny window gives a
    // valid image.
    bitmap_ = QImage(client.width(), std::max(1, client.height() - 10), QImage::Format_RGB32);
    bitmap_.fill(Qt::white);
    // The point size follows the screen density: at 96 pixels per inch, 768 / 96 gives 8 points;
    // at 192 it gives 4.
    const int points = static_cast<int>(Round(768.0 / std::max(1, ScreenPixelsPerInch())));
    QFont font(QStringLiteral("Arial"), std::max(1, points));
    QFont bold = font;
    bold.setBold(true);
    label1_->setFont(bold);
    const StationRecord* record = s_.CurrentRecord;
    QPainter painter(&bitmap_);
    painter.setFont(font);
    // Without a record, or without a usable series for the current slot count, the image shows a
    // centred notice, and the heading still names the record when there is one.
    if (!record || !HasUsableSeries(*record, s_.Slots.TimeSlotCount)) {
        painter.setPen(Qt::black);
        painter.drawText(bitmap_.rect(), Qt::AlignCenter, QStringLiteral("Keine Daten für diesen Punkt gefunden"));
        label1_->setText(record ? MeteogramHeading(*record, s_.settings.GradMin) : QString());
    } else {
        MeteogramInput in = MeteogramInputFrom(s_, record, frameGeometry().size());
        in.font = font;
        // DrawMeteogram paints and returns the heading text for the label.
        label1_->setText(DrawMeteogram(painter, in));
    }
    // The painter must finish before the image is copied into the pixmap.
    painter.end();
    image1_->setPixmap(QPixmap::fromImage(bitmap_));
}

void TFMeteogr::TBtn1Click()
{
    // Drops the image and notifies AfterClose before accepting the dialog.
    bitmap_ = QImage();
    if (AfterClose) AfterClose();
    accept();
}

void TFMeteogr::TBtn2Click()
{
    const StationRecord* r = s_.CurrentRecord;
    const QString title =
        MeteogramPrintTitle(s_.Edition, s_.ForecastMode, s_.ForecastTimeText, r ? r->StationName : QString());
    if (auto printer = ChoosePrinter(this)) {
        // The picture is drawn straight onto the page, so it stays sharp.
        const QSize nominal = bitmap_.size();
        const MeteogramInput in = MeteogramInputFrom(s_, r, frameGeometry().size());
        // Without usable data, the notice image itself is printed.
        if (r && HasUsableSeries(*r, s_.Slots.TimeSlotCount))
            PrintDrawingPage(*printer, [in](QPainter& p) { DrawMeteogram(p, in); }, nominal, title, this);
        else
            PrintBitmapPage(*printer, bitmap_, title, this);
    }
}

void TFMeteogr::TBtn4Click()
{
    if (ShowPointText) ShowPointText();
}

void TFMeteogr::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        // Escape goes through close(), so closeEvent releases the image and calls AfterClose.
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TFMeteogr::closeEvent(QCloseEvent* e)
{
    bitmap_ = QImage();
    if (AfterClose) AfterClose();
    QDialog::closeEvent(e);
}

} // namespace velmar
