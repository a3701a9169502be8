// Picture files from the data packages: PDF charts through poppler and the
// image formats, as the picture window reads them.
#include "FuzzSupport.h"
#include "products/PictureFiles.h"

#include <QBuffer>
#include <QImageReader>

using namespace velmar;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::StartApplication();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString error;
    const QImage page = RenderPdfData(bytes, QSize(200, 200), &error);
    if (page.isNull() == error.isEmpty()) std::abort();
    if (!page.isNull() && qint64(page.width()) * page.height() > kMaxPdfPixels) std::abort();
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    const QSize declared = reader.size();
    if (!declared.isValid() || qint64(declared.width()) * declared.height() <= 4'000'000) reader.read();
    const QRect fitted = FittedPictureRect(QSize(100, 50), page.size());
    if (!page.isNull() && !QRect(0, 0, 100, 81).contains(fitted)) std::abort();
    return 0;
}
