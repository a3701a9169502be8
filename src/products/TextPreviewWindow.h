#pragma once
// The print preview of a text report: the report laid out on A4 pages with
// a page header, shown page by page at a chosen zoom, printed through the
// print dialog with a page range.
#include "products/TextReportPages.h"

#include <QDialog>
#include <QImage>

class QLabel;
class QPrinter;
class QProgressBar;
class QScrollArea;
class QStatusBar;
class QToolBar;
class QToolButton;

namespace velmar {

class TextPreviewWindow : public QDialog {
    Q_OBJECT

public:
    // `title` is the title printed above every page.
    TextPreviewWindow(const QStringList& lines, const QString& title, QWidget* parent = nullptr);

    int Page() const { return page_; } // from 1
    int PageCount() const { return pages_.PageCount(); }
    int Zoom() const { return zoom_; }
    const ReportPages& Pages() const { return pages_; }
    QString StatusText() const;
    QString PageText() const;
    QToolButton* Button(const QString& name) const;
    QScrollArea* View() const { return view_; }
    // The shown page as drawn on the screen.
    QImage PageImage() const { return image_; }

    // Handlers under the window's own names.
    void printClicked();
    void prevPageClicked();
    void nextPageClicked();
    void zoomInClicked();
    void zoomOutClicked();
    void closeClicked();
    void ShowPage(int page);
    // Prints pages from..to (from 1) on the printer; false when the job
    // could not be started.
    bool PrintPages(QPrinter& printer, int from, int to);
    void Retranslate();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void RefreshStatus();
    void Render();

    ReportPages pages_;
    QString title_;
    int page_ = 1, zoom_ = 100;
    QImage image_;
    QToolBar* toolBar_ = nullptr;
    QScrollArea* view_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    QLabel* statusText_ = nullptr;
    QLabel* pageText_ = nullptr;
    QProgressBar* progress_ = nullptr;
};

} // namespace velmar
