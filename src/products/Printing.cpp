#include "products/Printing.h"

#include "data/Messages.h"
#include "products/PrintAbortDialog.h"

#include <QApplication>
#include <algorithm>
#include <cmath>
#include <QFileInfo>
#include <QFont>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSizeF>
#include <optional>
#include <QScreen>
#include <utility>
#include <vector>

namespace velmar {
namespace {

bool jobRunning = false;
PrintProgressObserver progressObserver;

void Tell(const QString& text) { Messages().Information(text); }

// The largest bitmap handed to the printer at once: the screen's size.
QSize ScreenTileSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->size() : QSize();
    return size.isEmpty() ? QSize(1024, 768) : size;
}

// Whether a job on the printer can be started: an installed printer, or a
// file that can be written.
bool CanStartDocument(const QPrinter& printer)
{
    if (!printer.isValid()) return false;
    const QString file = printer.outputFileName();
    if (printer.outputFormat() == QPrinter::PdfFormat || !file.isEmpty()) {
        if (file.isEmpty()) return false;
        const QFileInfo info(file);
        if (info.exists()) return info.isFile() && info.isWritable();
        const QFileInfo dir(info.absolutePath());
        return dir.isDir() && dir.isWritable();
    }
    return true;
}

std::unique_ptr<PrintAbortDialog> CreateAbortDialog(QWidget* owner)
{
    // Windows need a widgets application; without one there is no dialog.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
    auto dialog = std::make_unique<PrintAbortDialog>(owner);
    dialog->show();
    dialog->Poll();
    return dialog;
}

void DrawTitle(QPainter& painter, const QString& title, const QRect& area)
{
    if (title.isEmpty()) return;
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(10); // in the printer's resolution
    painter.setFont(font);
    constexpr int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    // Written like text on a white-brushed canvas: on its own white ground.
    const QRect box = painter.boundingRect(area, flags, title);
    painter.fillRect(box, Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(box, flags, title);
}

// Qt's print engines cannot take back what has been painted (QPrinter::abort()
// fails, and ending the painter sends the page), so a page is built first and
// handed to the printer only when it is complete: a cancelled job never
// reaches it. `draw` paints in the equal-margin area's device pixels.
// Returns the failure to tell, empty when the page went out.
QString SendPage(QPrinter& printer, const PageGeometry& g, const QString& title,
                 const std::function<void(QPainter&)>& draw)
{
    QPainter painter;
    if (!painter.begin(&printer)) return QStringLiteral("Printer corrupt or not installed!");
    // Charts are lines and lettering: no JPEG fringes around them.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    const QRect area(0, 0, g.PrintWidth, g.PrintHeight);
    painter.translate(g.ShiftX, g.ShiftY);
    painter.setClipRect(area);
    painter.save();
    draw(painter);
    painter.restore();
    DrawTitle(painter, title, area);
    if (!painter.end()) return QStringLiteral("Printer corrupt or not installed!");
    return {};
}

// A picture to put on a page: its size in pixels, whether it can be printed
// at all, the work done while the abort dialog is up (a result code; may be
// empty) and the painting into its place on the page.
struct PagePicture {
    QSize size;
    bool usable = false;
    std::function<int(const QRect& place, const PageGeometry&, PrintAbortDialog&)> prepare;
    std::function<void(QPainter&, const QRect& place)> paint;
};

// The course of a picture page; returns the failure to tell, empty on success.
// The dialog is gone when this returns, before anything is told.
QString RunPageJob(QPrinter& printer, const PagePicture& picture, const QString& title, QWidget* owner)
{
    if (!picture.usable) return QStringLiteral("load error");
    if (!CanStartDocument(printer)) return QStringLiteral("Printer corrupt or not installed!");
    const auto dialog = CreateAbortDialog(owner);
    if (!dialog) return QStringLiteral("Abort dialog could not be created!");

    PageGeometry g;
    if (!GetPageGeometry(printer, g)) return QStringLiteral("Printer corrupt or not installed!");
    // The title has a line of its own above the picture, so it never covers
    // the picture's top (a landscape chart fills the page's height).
    const int titleHeight = title.isEmpty() ? 0 : static_cast<int>(std::ceil(10.0 / 72.0 * g.DpiY * 1.5));
    const QRect place = FitPicture(g.PrintWidth, std::max(1, g.PrintHeight - titleHeight), picture.size.width(),
                                   picture.size.height())
                            .translated(0, titleHeight);
    if (!ReportPrintProgress(0, 1, *dialog)) return QStringLiteral("Printing Aborted!");
    if (picture.prepare) {
        const int result = picture.prepare(place, g, *dialog);
        if (result < 0) return PrintResultMessage(result);
    }
    dialog->SetProgressText(ProgressCaption(100));
    return SendPage(printer, g, title, [&](QPainter& painter) { picture.paint(painter, place); });
}

bool AlreadyPrinting(const QPrinter& printer)
{
    if (!jobRunning && printer.printerState() != QPrinter::Active) return false;
    Tell(QStringLiteral("Already printing... Please try again later!"));
    return true;
}

// Marks a job of this program as running for its lifetime.
class JobToken {
public:
    JobToken() { jobRunning = true; }
    ~JobToken() { jobRunning = false; }
    JobToken(const JobToken&) = delete;
    JobToken& operator=(const JobToken&) = delete;
};

} // namespace

class MetricDocument::Job {
    JobToken token_;
};

bool PrinterBusy() { return jobRunning; }

std::unique_ptr<QPrinter> CreatePdfPrinter(const QString& fileName, int resolution)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(fileName);
    printer->setResolution(resolution);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(QPageLayout::Portrait);
    return printer;
}

namespace {
// The user's last choice in this run; the dialog starts from it.
struct ChosenPrinter {
    bool valid = false;
    QString name;
    QPrinter::OutputFormat format = QPrinter::NativeFormat;
    QString outputFile;
    QPageSize pageSize;
    QPrinter::ColorMode colourMode = QPrinter::Color;
    QPrinter::DuplexMode duplex = QPrinter::DuplexNone;
};
ChosenPrinter& LastChoice()
{
    static ChosenPrinter last;
    return last;
}

void ProposeLastChoice(QPrinter& printer)
{
    const ChosenPrinter& last = LastChoice();
    if (!last.valid) return;
    if (last.format == QPrinter::PdfFormat) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(last.outputFile);
    } else if (!last.name.isEmpty()) {
        printer.setPrinterName(last.name);
    }
    printer.setPageSize(last.pageSize);
    printer.setColorMode(last.colourMode);
    printer.setDuplex(last.duplex);
}

void RememberChoice(const QPrinter& printer)
{
    ChosenPrinter& last = LastChoice();
    last.valid = true;
    last.name = printer.printerName();
    last.format = printer.outputFormat();
    last.outputFile = printer.outputFileName();
    last.pageSize = printer.pageLayout().pageSize();
    last.colourMode = printer.colorMode();
    last.duplex = printer.duplex();
}

std::unique_ptr<QPrinter> Choose(QWidget* owner, std::optional<QPageLayout::Orientation> orientation)
{
    if (NonInteractive()) {
        const QString file = qEnvironmentVariable("VELMAR_PRINT_TO");
        if (file.isEmpty()) return nullptr;
        auto printer = CreatePdfPrinter(file);
        if (orientation) printer->setPageOrientation(*orientation);
        return printer;
    }
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setResolution(kPrinterDpi);
    ProposeLastChoice(*printer);
    if (orientation) printer->setPageOrientation(*orientation);
    QPrintDialog dialog(printer.get(), owner);
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    RememberChoice(*printer);
    return printer;
}
} // namespace

std::unique_ptr<QPrinter> ChoosePrinter(QWidget* owner) { return Choose(owner, std::nullopt); }

std::unique_ptr<QPrinter> ChoosePrinterFor(QWidget* owner, QSizeF drawing)
{
    return Choose(owner, drawing.width() > drawing.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
}

std::unique_ptr<QPrinter> ChoosePrinter(QWidget* owner, int pageCount)
{
    pageCount = std::max(1, pageCount);
    if (NonInteractive()) {
        auto printer = ChoosePrinter(owner);
        const QStringList range = qEnvironmentVariable("VELMAR_PRINT_PAGES").split(QLatin1Char('-'));
        const int from = range.value(0).toInt(), to = range.size() > 1 ? range.value(1).toInt() : from;
        if (printer && from > 0) {
            printer->setPrintRange(QPrinter::PageRange);
            printer->setFromTo(std::min(from, pageCount), std::clamp(to, from, pageCount));
        }
        return printer;
    }
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setResolution(kPrinterDpi);
    ProposeLastChoice(*printer);
    printer->setFromTo(1, pageCount);
    QPrintDialog dialog(printer.get(), owner);
    dialog.setMinMax(1, pageCount);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    RememberChoice(*printer);
    return printer;
}

std::pair<int, int> ChosenPages(const QPrinter& printer, int pageCount)
{
    if (pageCount < 1) return {1, 0};
    if (printer.printRange() != QPrinter::PageRange || printer.fromPage() < 1) return {1, pageCount};
    const int from = std::min(printer.fromPage(), pageCount);
    const int to = printer.toPage() < 1 ? pageCount : std::clamp(printer.toPage(), from, pageCount);
    return {from, to};
}

bool GetPageGeometry(const QPrinter& printer, PageGeometry& geometry)
{
    if (!printer.isValid() || printer.resolution() <= 0) return false;
    geometry = GetPageGeometry(printer.pageLayout(), printer.logicalDpiX(), printer.logicalDpiY());
    return true;
}

PrintProgressObserver SetPrintProgressObserver(PrintProgressObserver observer)
{
    return std::exchange(progressObserver, std::move(observer));
}

bool ReportPrintProgress(unsigned done, unsigned count, PrintAbortDialog& dialog)
{
    dialog.SetProgressText(ProgressCaption(PrintPercent(done, count)));
    if (progressObserver) progressObserver(dialog, done, count);
    return !dialog.Poll();
}

namespace {

// One picture page, its owner busy meanwhile; failures told once all is tidied up.
bool PrintPage(QPrinter& printer, const PagePicture& picture, const QString& title, QWidget* owner)
{
    if (AlreadyPrinting(printer)) return false;
    QString failure;
    {
        JobToken job;
        BusyWindow busy(owner);
        failure = RunPageJob(printer, picture, title, owner);
    }
    if (failure.isEmpty()) return true;
    Tell(failure);
    return false;
}

} // namespace

bool PrintBitmapPage(QPrinter& printer, const QImage& picture, const QString& title, QWidget* owner)
{
    struct Tile {
        QRect device;
        QImage image;
    };
    std::vector<Tile> tiles;
    PagePicture page;
    page.size = picture.size();
    page.usable = CanPackPicture(picture);
    page.prepare = [&](const QRect& place, const PageGeometry& g, PrintAbortDialog& dialog) {
        return RenderTiles(
            picture, place, QRect(0, 0, g.PrintWidth, g.PrintHeight), ScreenTileSize(), RasterFactor(g.DpiX),
            [&dialog](unsigned done, unsigned count) { return ReportPrintProgress(done, count, dialog); },
            [&tiles](const QRect& device, const QImage& image) {
                tiles.push_back({device, image});
                return true;
            });
    };
    page.paint = [&tiles](QPainter& painter, const QRect&) {
        for (const Tile& t : tiles) painter.drawImage(t.device, t.image);
    };
    return PrintPage(printer, page, title, owner);
}

bool PrintDrawingPage(QPrinter& printer, const PictureDrawing& draw, QSize nominalSize, const QString& title,
                      QWidget* owner)
{
    // A drawing goes out in one piece once the job is under way.
    PagePicture page;
    page.size = nominalSize;
    page.usable = draw && !nominalSize.isEmpty();
    page.paint = [&](QPainter& painter, const QRect& place) {
        painter.translate(place.topLeft());
        painter.scale(static_cast<double>(place.width()) / nominalSize.width(),
                      static_cast<double>(place.height()) / nominalSize.height());
        painter.setClipRect(QRect(QPoint(0, 0), nominalSize), Qt::IntersectClip);
        draw(painter);
    };
    return PrintPage(printer, page, title, owner);
}

MetricDocument::MetricDocument() = default;
MetricDocument::MetricDocument(MetricDocument&&) noexcept = default;
MetricDocument& MetricDocument::operator=(MetricDocument&& other) noexcept
{
    if (this != &other) {
        End();
        printer_ = std::exchange(other.printer_, nullptr);
        painter_ = std::move(other.painter_);
        job_ = std::move(other.job_);
    }
    return *this;
}
MetricDocument::~MetricDocument() { End(); }

bool MetricDocument::IsActive() const { return painter_ && painter_->isActive(); }

QPainter& MetricDocument::Painter() { return *painter_; }

bool MetricDocument::End()
{
    if (!IsActive()) return false;
    const bool ok = painter_->end();
    job_.reset();
    return ok;
}

MetricDocument StartMetricDocument(QPrinter& printer, const QString& title, QPageLayout::Orientation orientation)
{
    MetricDocument doc;
    if (jobRunning || printer.printerState() == QPrinter::Active) return doc;
    printer.setDocName(title);
    printer.setPageOrientation(orientation);
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(&printer)) return doc;
    doc.job_ = std::make_unique<MetricDocument::Job>();
    doc.printer_ = &printer;
    // One logical unit is 0.01 mm; the default font keeps its point size,
    // which in these units makes it tiny until SetFontPoints is called.
    painter->setWindow(0, 0, MetricWindowExtent(printer.logicalDpiX()), MetricWindowExtent(printer.logicalDpiY()));
    painter->setViewport(0, 0, kMetricViewportExtent, kMetricViewportExtent);
    doc.painter_ = std::move(painter);
    return doc;
}

void SetFontPoints(QFont& font, int points, int pixelsPerInch)
{
    const int height = MetricFontHeight(MetricFontSize(points, pixelsPerInch), pixelsPerInch);
    font.setPixelSize(std::max(1, height));
}

void SetFontPoints(QPainter& painter, int points)
{
    if (!painter.device()) return;
    QFont font = painter.font();
    SetFontPoints(font, points, painter.device()->logicalDpiY());
    painter.setFont(font);
}

int PrintDibAt(QPainter& painter, const QRect& target, const QImage& picture)
{
    if (!painter.isActive() || !CanPackPicture(picture) || target.width() <= 0 || target.height() <= 0)
        return PrintBadParameter;
    const QPaintDevice* device = painter.device();
    const QRect page(0, 0, device->width(), device->height());
    painter.save();
    painter.resetTransform(); // device pixels, whatever units the page is drawn in
    painter.setRenderHint(QPainter::LosslessImageRendering);
    const int result = RenderTiles(picture, target, page, ScreenTileSize(), RasterFactor(device->logicalDpiX()), {},
                                   [&painter](const QRect& rect, const QImage& tile) {
                                       painter.drawImage(rect, tile);
                                       return true;
                                   });
    painter.restore();
    return result;
}

BusyWindow::BusyWindow(QWidget* window) : window_(window)
{
    if (window_) {
        wasDisabled_ = window_->testAttribute(Qt::WA_Disabled);
        window_->setEnabled(false);
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyWindow::~BusyWindow()
{
    QApplication::restoreOverrideCursor();
    if (window_) window_->setEnabled(!wasDisabled_);
}

} // namespace velmar
