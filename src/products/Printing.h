#pragma once
// Printing for every window: one picture fitted on one page with a title
// line and a progress dialog that can cancel, pages drawn in 0.01 mm, and a
// picture put into a given rectangle of such a page.
//
// A window prints its picture with two calls:
//
//     if (auto printer = ChoosePrinter(this))
//         PrintBitmapPage(*printer, picture, title, this);
//
// Failures are told to the user through Messages() and end the call.
#include "products/PageLayout.h"

#include <QPageLayout>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <utility>

class QFont;
class QImage;
class QPainter;
class QPrinter;
class QWidget;
class QSizeF;

namespace velmar {

class PrintAbortDialog;

// The resolution of the printers made here. It only sets the painter's
// coordinate grid (Qt sends PDF to the printing system) and the resolution
// at which pictures are resampled.
inline constexpr int kPrinterDpi = 300;

// Shows the print dialog over `owner` (Qt's dialog also offers printing to
// a PDF file); nullptr when the user cancels. Without interaction
// (VELMAR_NONINTERACTIVE) no dialog is shown: the printer writes the PDF file
// named by VELMAR_PRINT_TO, or nullptr when that is not set.
std::unique_ptr<QPrinter> ChoosePrinter(QWidget* owner);
// The same for a document of `pageCount` pages: the dialog also offers a
// page range. Without interaction VELMAR_PRINT_PAGES ("2" or "2-3") sets it.
std::unique_ptr<QPrinter> ChoosePrinter(QWidget* owner, int pageCount);
// The same for one drawing of `drawing`'s shape: the dialog proposes the
// page orientation that fits it (landscape for a wide chart or meteogram).
// Every print dialog proposes the printer, paper and colour mode the user
// chose last in this run.
std::unique_ptr<QPrinter> ChoosePrinterFor(QWidget* owner, QSizeF drawing);
// The first and last page (from 1) of the range chosen for a document of
// `pageCount` pages: all of them unless a range was chosen.
std::pair<int, int> ChosenPages(const QPrinter& printer, int pageCount);
// A printer writing a PDF file: A4 portrait, Qt's default margins.
std::unique_ptr<QPrinter> CreatePdfPrinter(const QString& fileName, int resolution = kPrinterDpi);

// True while a job of this program runs (a picture page, a metric document).
bool PrinterBusy();

// The page geometry of the printer's current page layout; false when the
// printer cannot be asked.
bool GetPageGeometry(const QPrinter& printer, PageGeometry& geometry);

// Prints `picture` as large as it fits, centred in the equal-margin area of
// one page, scaled smoothly, with `title` (may be empty) in Arial 10 pt at
// the area's top left over the picture. While the job runs `owner` is
// disabled and the busy cursor shown; the abort dialog shows the progress and
// lets the user cancel, in which case no page comes out. True when the page
// went to the printer.
bool PrintBitmapPage(QPrinter& printer, const QImage& picture, const QString& title, QWidget* owner);

// The same for a picture drawn with vectors: `draw` paints in the picture's
// own pixels (0, 0)-(nominalSize), placed on the page by the same rules, so
// lines and text stay vectors in the output.
using PictureDrawing = std::function<void(QPainter&)>;
bool PrintDrawingPage(QPrinter& printer, const PictureDrawing& draw, QSize nominalSize, const QString& title,
                      QWidget* owner);

// Shows "Printing - N%" (N from done of count) on the dialog, lets it process
// pending events; false when the user has cancelled.
bool ReportPrintProgress(unsigned done, unsigned count, PrintAbortDialog& dialog);

// Test hook: called each time the abort dialog's progress is set, before it
// is polled; done is 0 before the first tile. Returns the previous observer.
using PrintProgressObserver = std::function<void(PrintAbortDialog& dialog, unsigned done, unsigned count)>;
PrintProgressObserver SetPrintProgressObserver(PrintProgressObserver observer);

// An open print job whose painter draws in 0.01 mm, x to the right and y
// downwards from the top left corner of the printable area. Ends the job
// (the page goes out) when End() is called or the object goes away.
class MetricDocument {
public:
    MetricDocument();
    MetricDocument(MetricDocument&&) noexcept;
    MetricDocument& operator=(MetricDocument&&) noexcept;
    ~MetricDocument();

    // False when the job could not be started (printer busy or failing).
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    QPainter& Painter();
    QPrinter* Printer() const { return printer_; }
    // Ends the job; false when it was not active.
    bool End();

private:
    friend MetricDocument StartMetricDocument(QPrinter&, const QString&, QPageLayout::Orientation);
    class Job;
    QPrinter* printer_ = nullptr; // not owned
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<Job> job_;
};

// Starts a job titled `title` in `orientation` whose drawing units are
// 0.01 mm. Reports nothing itself: check IsActive().
MetricDocument StartMetricDocument(QPrinter& printer, const QString& title, QPageLayout::Orientation orientation);

// Gives the painter's font (or `font` at the given resolution) the size
// that makes it `points` points high in 0.01 mm units.
void SetFontPoints(QPainter& painter, int points);
void SetFontPoints(QFont& font, int points, int pixelsPerInch);

// Puts `picture` into `target` given in device pixels of the painter's
// device, whatever the painter's own units. Returns PrintOk, PrintNothing
// when the target misses the page, PrintBadParameter for an empty picture,
// an empty target or an inactive painter.
int PrintDibAt(QPainter& painter, const QRect& target, const QImage& picture);

// Disables a window and shows the busy cursor for its lifetime; both are
// restored however the job ends. A window already disabled stays so.
class BusyWindow {
public:
    explicit BusyWindow(QWidget* window);
    ~BusyWindow();
    BusyWindow(const BusyWindow&) = delete;
    BusyWindow& operator=(const BusyWindow&) = delete;

private:
    QPointer<QWidget> window_;
    bool wasDisabled_ = false;
};

} // namespace velmar
