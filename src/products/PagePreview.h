#pragma once
// The page preview: one printer page, drawn by the caller in 0.01 mm, shown
// in the page's shape as large as the window allows. "zurück" closes it,
// "drucken" closes it and prints.
#include <QDialog>
#include <functional>

class QPainter;
class QPrinter;
class QToolBar;
class QToolButton;

namespace velmar {

class PagePreview : public QDialog {
    Q_OBJECT

public:
    // Draws the page: the painter works in 0.01 mm, x to the right and y
    // downwards from the page's top left corner, as on a metric document
    // (StartMetricDocument), so one drawing routine serves both.
    using PageDrawing = std::function<void(QPainter&)>;
    using PrintAction = std::function<void()>;

    // The page takes the shape of `printer`'s printable area, turned to
    // landscape. The window takes the client size of `parent`'s window.
    PagePreview(QPrinter& printer, PageDrawing draw, PrintAction print, QWidget* parent = nullptr);

    // The page child and its size in 0.01 mm.
    QWidget* Page() const { return page_; }
    QSize PageSize() const { return pageSize_; }

    // Owned by the window.
    QToolBar* toolBar = nullptr;
    QToolButton* backButton = nullptr; // "zurück"
    QToolButton* printButton = nullptr; // "drucken"

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class PageWidget;
    void FitPage();
    void backClicked();
    void printClicked();

    QPrinter& printer_;
    PageDrawing draw_;
    PrintAction print_;
    QWidget* page_ = nullptr; // owned by the window
    QSize pageSize_;
};

} // namespace velmar
