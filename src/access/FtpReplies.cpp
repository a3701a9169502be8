/*
 * Parses file-server text and checks downloaded zips. FtpReplyReader::Feed buffers raw bytes, cuts
 * them into lines and hands each to Line, which groups lines into FtpReply values by their
 * three-digit code and queues them in replies_ until Clear. pending_, open_ and inMulti_ carry
 * state across Feed calls, so a reply split over several reads still comes out whole. The free
 * functions read sizes from listing and status text, pick a reply code out of an error text, vet
 * package names, and test a zip file's directory against the file's own bytes.
 */
#include "access/FtpReplies.h"

#include <QFile>
#include <QRegularExpression>
#include <cstring>

namespace velmar {

namespace {

// Returns the number in the first three characters when all three are ASCII digits, else 0: "550
// No" gives 550, while "55" and "5a0 x" give 0. "000" also gives 0, so a zero code cannot be told
// from no code.
int CodeOf(const QString& line)
{
    if (line.size() < 3) return 0;
    for (int i = 0; i < 3; ++i)
        if (!line[i].isDigit() || line[i].unicode() > 127) return 0;
    return line.left(3).toInt();
}

// A line of exactly three characters counts as ending in a blank, so a bare "226" closes a
// multi-line reply just as "226 " would.
QChar Sep(const QString& line) { return line.size() > 3 ? line[3] : QLatin1Char(' '); }

} // namespace

QString FtpReply::message() const
{
    if (lines.isEmpty()) return {};
    const QString& last = lines.back();
    // mid(4) drops the code and its separator, so a bare "226" yields an empty message; a last
    // line without a code is returned whole.
    return CodeOf(last) ? last.mid(4) : last;
}

int FtpReplyReader::Feed(const QByteArray& bytes)
{
    // The count taken before feeding makes the return value only the replies added by this call;
    // replies dropped at the kMaxReplies cap are not counted.
    const std::size_t before = replies_.size();
    pending_ += bytes;
    for (;;) {
        const int lf = pending_.indexOf('\n');
        if (lf < 0) {
            // A line without end that grows past any sane length is cut into pieces.
            if (pending_.size() > kMaxLine) {
                // Each kMaxLine piece of an unterminated run becomes its own line: 20000 bytes
                // with no line feed give two 8192-byte lines and leave 3616 bytes waiting.
                Line(QString::fromLatin1(pending_.left(kMaxLine)));
                pending_.remove(0, kMaxLine);
                continue;
            }
            break;
        }
        // A terminated line longer than kMaxLine keeps only its first kMaxLine bytes, and the rest
        // up to the line feed is dropped. Bytes are read as Latin-1, so each byte becomes one
        // character.
        QByteArray raw = pending_.left(std::min(lf, kMaxLine));
        pending_.remove(0, lf + 1);
        if (raw.endsWith('\r')) raw.chop(1);
        Line(QString::fromLatin1(raw));
    }
    return int(replies_.size() - before);
}

void FtpReplyReader::Line(QString line)
{
    const int code = CodeOf(line);
    // Inside a multi-line reply every line is kept, even one with another code or its own "ddd-".
    // Only the opening code followed by something other than "-" closes the reply.
    if (inMulti_) {
        open_.lines << line;
        if (code == open_.code && Sep(line) != QLatin1Char('-')) {
            inMulti_ = false;
            // Once kMaxReplies are queued, a finished reply is dropped until the caller runs
            // Clear.
            if (replies_.size() < kMaxReplies) replies_.push_back(std::move(open_));
            open_ = FtpReply{};
        } else if (open_.lines.size() > 100000) {
            inMulti_ = false; // runaway reply: keep what came, drop the rest
            if (replies_.size() < kMaxReplies) replies_.push_back(std::move(open_));
            open_ = FtpReply{};
        }
        return;
    }
    // Any other line, including one without a code, is a reply by itself, with code 0 in that
    // case.
    if (code && Sep(line) == QLatin1Char('-')) {
        inMulti_ = true;
        open_ = FtpReply{code, {line}};
        return;
    }
    if (replies_.size() < kMaxReplies) replies_.push_back(FtpReply{code, {line}});
}

std::int64_t SizeFromListingLine(const QString& line)
{
    // Example: "-rw-r--r-- 1 ftp ftp 1048576 f.zip" splits into words, and the fifth word,
    // "1048576", gives 1048576.
    const QStringList words = line.split(QRegularExpression(QStringLiteral("[ \\t]+")), Qt::SkipEmptyParts);
    if (words.size() < 5) return -1;
    const QString& word = words[4];
    std::int64_t n = 0;
    int digits = 0;
    for (QChar c : word) {
        // A non-digit counts as 0, and before the first other digit it is skipped like a leading
        // zero: "12a" reads 120, "a12" reads 12, and an all-letter word reads 0.
        const int d = (c.unicode() >= '0' && c.unicode() <= '9') ? c.unicode() - '0' : 0;
        if (n == 0 && d == 0) continue; // leading zeros add nothing
        // The digit cap keeps n from overflowing. kMaxAnnouncedSize has 13 digits, so the check
        // after the loop still rejects the larger 13-digit values.
        if (++digits > 13) return -1;   // beyond any bound
        n = n * 10 + d;
    }
    if (word.isEmpty() || n > kMaxAnnouncedSize) return -1;
    return n;
}

std::int64_t SizeFromStatusReply(const QString& replyText)
{
    // The first line is the code line and the size sits on the second: in "213-status\n-rw-r--r--
    // 1 u g 42 f\n213 End" only the middle line is read, giving 42.
    const int lf = replyText.indexOf(QLatin1Char('\n'));
    if (lf < 0) return -1;
    // Only the listing line itself: a following line would add words.
    QString rest = replyText.mid(lf + 1);
    const int next = rest.indexOf(QLatin1Char('\n'));
    if (next >= 0) rest.truncate(next);
    rest.remove(QLatin1Char('\r'));
    return SizeFromListingLine(rest);
}

// Example: "Error 421 then 550" reads 421 and stops, since 421 is at least 301. In "code 42" the
// only candidate gives 42. "5xx" reads as 5, and at most six digits are taken.
int ReplyCodeInText(const QString& text)
{
    int found = 0;
    for (const QString& w : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!w.startsWith(QLatin1Char('4')) && !w.startsWith(QLatin1Char('5'))) continue;
        int n = 0, i = 0;
        while (i < w.size() && i < 6 && w[i].isDigit() && w[i].unicode() < 128) n = n * 10 + (w[i++].unicode() - '0');
        found = n;
        if (n >= 301) break;
    }
    return found;
}

bool IsSafePackageName(const QString& name)
{
    if (name.isEmpty() || name.size() > 128 || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (QChar c : name) {
        const ushort u = c.unicode();
        const bool ok = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '.' ||
                        u == '_' || u == '-';
        if (!ok) return false;
    }
    return true;
}

namespace {
// These read little-endian fields. b[3] is widened before its shift so that the top byte cannot
// overflow a signed int.
std::uint32_t U32(const char* p)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return b[0] | (b[1] << 8) | (b[2] << 16) | (std::uint32_t(b[3]) << 24);
}
std::uint16_t U16(const char* p)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return std::uint16_t(b[0] | (b[1] << 8));
}
std::uint64_t U64(const char* p) { return U32(p) | (std::uint64_t(U32(p + 4)) << 32); }
} // namespace

bool LooksLikeCompleteZip(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const qint64 size = f.size();
    if (size < 22) return false;
    // The end record is 22 bytes plus a comment of at most 65535, so it starts within the last
    // 65557 bytes. The backward scan finds the candidate nearest the end.
    const qint64 tailStart = std::max<qint64>(0, size - 22 - 65535);
    f.seek(tailStart);
    const QByteArray tail = f.read(size - tailStart);
    int eocd = -1;
    for (int i = int(tail.size()) - 22; i >= 0; --i)
        if (std::memcmp(tail.constData() + i, "PK\x05\x06", 4) == 0) {
            eocd = i;
            break;
        }
    if (eocd < 0) return false;
    const char* e = tail.constData() + eocd;
    std::uint64_t entries = U16(e + 10);
    std::uint64_t cdSize = U32(e + 12);
    std::uint64_t cdOffset = U32(e + 16);
    const qint64 eocdPos = tailStart + eocd;
    // A field at its all-ones maximum means the real values are in the Zip64 end record. The
    // locator gives that record's offset, and the record must lie wholly before the end record.
    if (entries == 0xFFFF || cdSize == 0xFFFFFFFFu || cdOffset == 0xFFFFFFFFu) {
        // Zip64: the locator lies just before the end record.
        if (eocd < 20 || std::memcmp(e - 20, "PK\x06\x07", 4) != 0) return false;
        const std::uint64_t z64 = U64(e - 20 + 8);
        if (z64 + 56 > std::uint64_t(eocdPos)) return false;
        f.seek(qint64(z64));
        const QByteArray r = f.read(56);
        if (r.size() < 56 || std::memcmp(r.constData(), "PK\x06\x06", 4) != 0) return false;
        entries = U64(r.constData() + 32);
        cdSize = U64(r.constData() + 40);
        cdOffset = U64(r.constData() + 48);
    }
    // The central directory must lie entirely before the end record. Writing the test as a
    // subtraction keeps cdOffset + cdSize from overflowing.
    if (cdOffset > std::uint64_t(eocdPos) || cdSize > std::uint64_t(eocdPos) - cdOffset) return false;
    if (entries == 0) return true;
    // A directory above 64 MiB is refused rather than read into memory.
    if (cdSize > 64u * 1024 * 1024) return false;
    f.seek(qint64(cdOffset));
    const QByteArray cd = f.read(qint64(cdSize));
    if (std::uint64_t(cd.size()) != cdSize) return false;
    std::uint64_t pos = 0;
    for (std::uint64_t n = 0; n < entries; ++n) {
        // Each central header is 46 fixed bytes followed by the name, extra field and comment,
        // whose lengths sit at offsets 28, 30 and 32. The walk stops as soon as a header would run
        // past the directory read.
        if (pos + 46 > cdSize || std::memcmp(cd.constData() + pos, "PK\x01\x02", 4) != 0) return false;
        const char* h = cd.constData() + pos;
        const std::uint64_t local = U32(h + 42);
        // A local offset of all ones is not followed; every other offset must point at a local
        // header signature lying before the directory.
        if (local != 0xFFFFFFFFu) {
            if (local + 30 > cdOffset) return false;
            f.seek(qint64(local));
            if (f.read(4) != QByteArray("PK\x03\x04", 4)) return false;
        }
        pos += 46ull + U16(h + 28) + U16(h + 30) + U16(h + 32);
    }
    return true;
}

} // namespace velmar
