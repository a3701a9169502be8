/*
 * Shows a print preview: a white sheet with the printer page's proportions, scaled into the
 * dialog, on which the caller's drawing function paints, beside a vertical toolbar whose buttons
 * either close the dialog or close it and then run the caller's print action. Each show and each
 * resize runs FitPage, which sets the printer to landscape, derives the page size from the
 * printer's size and resolution, and places the sheet before repainting it. Unattended runs close
 * the preview on their own once it is shown.
 */
#include "products/Preview.h"

#include "products/PageLayout.h"
#include "ui/DialogSink.h"

#include <QIcon>
#include <QPainter>
#include <QPrinter>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace velmar {

// The white sheet; paints the caller's page on it.
class Tpreview::PageWidget : public QWidget {
public:
    // The preview is both the sheet's parent and its data source; as a Qt child the sheet is
    // deleted with the preview, so the reference cannot outlive it.
    explicit PageWidget(Tpreview& preview) : QWidget(&preview), preview_(preview)
    {
        setObjectName(QStringLiteral("Page"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QSize page = preview_.pageSize_;
        if (page.isEmpty()) return;
        QPainter painter(this);
        // The window is the page size and the viewport the widget's rectangle, so the caller draws
        // in page units and the drawing scales with the sheet; the empty-page return above keeps
        // this window from being zero-sized.
        painter.setWindow(0, 0, page.width(), page.height());
        painter.setViewport(rect());
        const QPen pen = painter.pen();
        const QBrush brush = painter.brush();
        painter.setPen(Qt::white);
        painter.setBrush(Qt::white);
        painter.drawRect(0, 0, page.width(), page.height());
        // The pen is restored after the white fill so the caller starts with the painter's own
        // pen, but the brush is cleared so its shapes stay unfilled unless it sets one.
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        if (preview_.draw_) preview_.draw_(painter);
    }

private:
    Tpreview& preview_;
};

Tpreview::Tpreview(QPrinter& printer, PageDrawing draw, PrintAction print, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), printer_(printer), draw_(std::move(draw)),
      print_(std::move(print))
{
    setObjectName(QStringLiteral("preview"));
    setWindowTitle(QStringLiteral("Preview"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(191, 205, 219)); // inactive caption colour
    setPalette(pal);
    resize(470, 273);

    page_ = new PageWidget(*this);

    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setOrientation(Qt::Vertical);
    ToolBar1->setMovable(false);
    ToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    ToolBar1->setFont(font);
    ToolBar1->setStyleSheet(QStringLiteral("QToolBar { background: silver; border: none; }"
                                           "QToolButton { color: navy; }"));

    const auto addButton = [this](const char* name, const QString& text, const QIcon& icon) {
        auto* button = new QToolButton(ToolBar1);
        button->setObjectName(QLatin1String(name));
        button->setText(text);
        button->setToolTip(text);
        button->setIcon(icon);
        button->setAutoRaise(true);
        ToolBar1->addWidget(button);
        return button;
    };
    ToolButton1 = addButton("ToolButton1", QStringLiteral("zurück"), style()->standardIcon(QStyle::SP_ArrowBack));
    ToolButton2 = addButton("ToolButton2", QStringLiteral("drucken"),
                            QIcon::fromTheme(QStringLiteral("document-print"),
                                             style()->standardIcon(QStyle::SP_DialogApplyButton)));
    connect(ToolButton1, &QToolButton::clicked, this, &Tpreview::ToolButton1Click);
    connect(ToolButton2, &QToolButton::clicked, this, &Tpreview::ToolButton2Click);
}

void Tpreview::showEvent(QShowEvent* event)
{
    // Attached to a window, the preview takes that window's size and sits near its top left
    // corner; on its own it keeps its current size, now fixed.
    if (parentWidget()) {
        const QWidget* main = parentWidget()->window();
        setFixedSize(main->size());
        move(1, 1);
    } else {
        setFixedSize(size());
    }
    FitPage();
    QDialog::showEvent(event);
    // Unattended runs must not wait for a click: leave as "zurück" would.
    if (NonInteractive()) QTimer::singleShot(0, this, &Tpreview::ToolButton1Click);
}

void Tpreview::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    FitPage();
}

void Tpreview::FitPage()
{
    // The orientation is set on the caller's printer itself before its size is read, so the page
    // shape shown is always landscape and the printer stays landscape afterwards.
    printer_.setPageOrientation(QPageLayout::Landscape);
    pageSize_ = PreviewPageSize(printer_.width(), printer_.height(), printer_.logicalDpiX(), printer_.logicalDpiY());
    page_->setGeometry(PreviewPageRect(size(), pageSize_));
    ToolBar1->setGeometry(0, 0, ToolBar1->sizeHint().width(), height());
    // Raised so the sheet, which may reach under the toolbar's strip, never covers the buttons.
    ToolBar1->raise();
    page_->update();
}

void Tpreview::ToolButton1Click() { accept(); }

void Tpreview::ToolButton2Click()
{
    // The preview is hidden first, then the print action runs, and only when one was given.
    accept();
    if (print_) print_();
}

} // namespace velmar
