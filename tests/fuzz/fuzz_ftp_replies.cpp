// What a file server sends back: reply grouping, the sizes in status and
// listing lines, the reply code in an error text, and the zip check of a
// downloaded file.
#include "FuzzSupport.h"
#include "access/FtpReplies.h"

#include <QTemporaryFile>

using namespace velmar;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // Fed in two pieces split inside the input, as a socket would deliver it.
    FtpReplyReader reader;
    reader.Feed(bytes.left(bytes.size() / 3));
    reader.Feed(bytes.mid(bytes.size() / 3));
    for (const FtpReply& r : reader.replies()) {
        if (r.lines.isEmpty()) std::abort();
        const std::int64_t n = SizeFromStatusReply(r.text());
        if (n < -1 || n > kMaxAnnouncedSize) std::abort();
        (void)r.message();
    }
    const QString text = QString::fromLatin1(bytes);
    const std::int64_t line = SizeFromListingLine(text);
    if (line < -1 || line > kMaxAnnouncedSize) std::abort();
    const int code = ReplyCodeInText(text);
    if (code < 0 || code > 999999) std::abort();
    if (IsSafePackageName(text))
        for (QChar c : text)
            if (c == QLatin1Char('/') || c == QLatin1Char(' ') || c == QLatin1Char('\r')) std::abort();
    // The zip check reads files: the input as a downloaded file.
    QTemporaryFile f;
    if (f.open()) {
        f.write(bytes);
        f.flush();
        (void)LooksLikeCompleteZip(f.fileName());
    }
    return 0;
}
