/*
 * A dialog that shows one printer page. The page child paints a white sheet, then hands the
 * caller's drawing function a painter whose window is the page size in 0.01 mm and whose viewport
 * is the child's rectangle. FitPage recomputes that size from the printer and reshapes the child
 * when the dialog is shown and after every resize. Both buttons accept the dialog, and "drucken"
 * then runs the print action.
 */
#include "products/PagePreview.h"

#include "products/PageLayout.h"
#include "data/Messages.h"

#include <QIcon>
#include <QPainter>
#include <QPrinter>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace velmar {

// The white sheet; paints the caller's page on it.
class PagePreview::PageWidget : public QWidget {
public:
    explicit PageWidget(PagePreview& preview) : QWidget(&preview), preview_(preview)
    {
        setObjectName(QStringLiteral("Page"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QSize page = preview_.pageSize_;
        if (page.isEmpty()) return;
        QPainter painter(this);
        // The child is given the page's shape by PreviewPageRect, so this mapping scales both axes
        // alike.
        painter.setWindow(0, 0, page.width(), page.height());
        painter.setViewport(rect());
        const QPen pen = painter.pen();
        const QBrush brush = painter.brush();
        painter.setPen(Qt::white);
        painter.setBrush(Qt::white);
        painter.drawRect(0, 0, page.width(), page.height());
        painter.setPen(pen);
        // The painter's own pen is restored, but the brush is cleared, so the drawing routine
        // starts with no fill, as on paper.
        painter.setBrush(Qt::NoBrush);
        if (preview_.draw_) preview_.draw_(painter);
    }

private:
    PagePreview& preview_;
};

PagePreview::PagePreview(QPrinter& printer, PageDrawing draw, PrintAction print, QWidget* parent)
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

    toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("toolBar"));
    toolBar->setOrientation(Qt::Vertical);
    toolBar->setMovable(false);
    toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    toolBar->setFont(font);
    toolBar->setStyleSheet(QStringLiteral("QToolBar { background: silver; border: none; }"
                                           "QToolButton { color: navy; }"));

    const auto addButton = [this](const char* name, const QString& text, const QIcon& icon) {
        auto* button = new QToolButton(toolBar);
        button->setObjectName(QLatin1String(name));
        button->setText(text);
        button->setToolTip(text);
        button->setIcon(icon);
        button->setAutoRaise(true);
        toolBar->addWidget(button);
        return button;
    };
    backButton = addButton("backButton", QStringLiteral("zurück"), style()->standardIcon(QStyle::SP_ArrowBack));
    printButton = addButton("printButton", QStringLiteral("drucken"),
                            QIcon::fromTheme(QStringLiteral("document-print"),
                                             style()->standardIcon(QStyle::SP_DialogApplyButton)));
    connect(backButton, &QToolButton::clicked, this, &PagePreview::backClicked);
    connect(printButton, &QToolButton::clicked, this, &PagePreview::printClicked);
}

void PagePreview::showEvent(QShowEvent* event)
{
    if (parentWidget()) {
        const QWidget* main = parentWidget()->window();
        // With a parent, the size follows the parent's top-level window; it is fixed, so the page
        // is refitted only through FitPage.
        setFixedSize(main->size());
        move(1, 1);
    } else {
        setFixedSize(size());
    }
    FitPage();
    QDialog::showEvent(event);
    // Unattended runs must not wait for a click: leave as "zurück" would.
    if (NonInteractive()) QTimer::singleShot(0, this, &PagePreview::backClicked);
}

void PagePreview::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    FitPage();
}

void PagePreview::FitPage()
{
    // This changes the caller's printer, which stays in landscape after the preview closes.
    printer_.setPageOrientation(QPageLayout::Landscape);
    pageSize_ = PreviewPageSize(printer_.width(), printer_.height(), printer_.logicalDpiX(), printer_.logicalDpiY());
    page_->setGeometry(PreviewPageRect(size(), pageSize_));
    // The tool bar spans the full height, and raise keeps it above the page child wherever the two
    // overlap.
    toolBar->setGeometry(0, 0, toolBar->sizeHint().width(), height());
    toolBar->raise();
    page_->update();
}

void PagePreview::backClicked() { accept(); }

void PagePreview::printClicked()
{
    // The preview is hidden before printing starts, so the print job does not run behind it.
    accept();
    if (print_) print_();
}

} // namespace velmar
