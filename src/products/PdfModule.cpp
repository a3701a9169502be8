// The PDF module: the first page of a PDF chart drawn by poppler. Built as a
// module of its own (libvelmar_pdf.so) that the program loads at the first
// PDF it shows (products/PictureFiles.cpp), so poppler and its libraries are
// not loaded by every run.
#include <poppler/qt6/poppler-qt6.h>

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

bool RenderFirstPage(std::unique_ptr<Poppler::Document> doc, QSize fit, qint64 maxPixels, QImage* out,
                     QString* error)
{
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    if (!doc) return fail(QStringLiteral("not a PDF file"));
    if (doc->isLocked()) return fail(QStringLiteral("the document is protected"));
    if (doc->numPages() < 1) return fail(QStringLiteral("the document has no pages"));
    std::unique_ptr<Poppler::Page> page = doc->page(0);
    if (!page) return fail(QStringLiteral("the first page cannot be read"));
    const QSizeF points = page->pageSizeF();
    if (!(points.width() > 0 && points.height() > 0)) return fail(QStringLiteral("the first page is empty"));
    doc->setRenderHint(Poppler::Document::Antialiasing);
    doc->setRenderHint(Poppler::Document::TextAntialiasing);
    const QSize target = fit.isValid() && !fit.isEmpty() ? fit : QSize(1600, 1600);
    double dpi = 72.0 * std::min(target.width() / points.width(), target.height() / points.height());
    // Never more pixels than the cap, never a page smaller than a thumbnail.
    const double maxDpi = 72.0 * std::sqrt(double(maxPixels) / (points.width() * points.height()));
    dpi = std::clamp(dpi, std::min(18.0, maxDpi), maxDpi);
    QImage image = page->renderToImage(dpi, dpi);
    if (image.isNull()) return fail(QStringLiteral("the page cannot be drawn"));
    // Transparent parts of the page are white paper.
    QImage paper(image.size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    painter.drawImage(0, 0, image);
    painter.end();
    *out = paper;
    return true;
}

} // namespace

// From a file (path) or from bytes; fitted into `fit`, at most maxPixels.
extern "C" __attribute__((visibility("default"))) bool VelmarRenderPdf(const QString* path, const QByteArray* bytes,
                                                                      QSize fit, qint64 maxPixels, QImage* out,
                                                                      QString* error)
{
    if (!out) return false;
    std::unique_ptr<Poppler::Document> doc =
        path ? Poppler::Document::load(*path) : Poppler::Document::loadFromData(bytes ? *bytes : QByteArray());
    return RenderFirstPage(std::move(doc), fit, maxPixels, out, error);
}
