// Text report files: decoding, line splitting and both page layouts.
#include "FuzzSupport.h"
#include "products/TextReportPages.h"
#include "products/TextReports.h"

#include <QImage>
#include <QPainter>

using namespace velmar;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::StartApplication();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = DecodeReport(bytes);
    // Every byte that is not part of valid UTF-8 gives exactly one character.
    if (text.size() > bytes.size()) std::abort();
    // Only the first 4096 bytes are split into lines, and at most 200 lines are laid out below.
    // This bounds the work done for each input.
    const QStringList lines = ReportLines(bytes.left(4096));
    for (const QString& l : lines)
        if (l.contains(QLatin1Char('\n')) || l.contains(QLatin1Char('\r'))) std::abort();
    const ReportPages pages = LayOutReportPages(lines.mid(0, 200), QStringLiteral("t"));
    // Both layouts must give at least one page, even for empty input, because the drawing calls
    // below use page PageCount() - 1 and page 0.
    if (pages.PageCount() < 1) std::abort();
    const QuickPrintLayout quick = LayOutQuickPrint(lines.mid(0, 200), QStringLiteral("t"), QSize(19000, 27700), {});
    if (quick.pages.empty()) std::abort();
    QImage image(40, 56, QImage::Format_RGB32);
    QPainter painter(&image);
    // A scale of 40/21000 fits 21000 units across the 40-pixel image. The pixels are not checked;
    // the test only requires that drawing the last page and the first quick-print page does not
    // crash.
    painter.scale(40.0 / 21000, 40.0 / 21000);
    DrawReportPage(painter, pages, pages.PageCount() - 1);
    DrawQuickPrintPage(painter, quick, 0);
    return 0;
}
