#pragma once
// Readers of what a file server sends back: replies grouped from their
// lines, the size in a status or listing line, the reply code inside an
// error text, and the check of package names before they reach a command.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace velmar {

// Largest size taken from a server's text; anything longer counts as unknown.
inline constexpr std::int64_t kMaxAnnouncedSize = std::int64_t(1) << 40; // 1 TiB

struct FtpReply {
    int code = 0;          // three digits, 0 when the line had none
    QStringList lines;     // every line of the reply, without line ends
    bool multiLine() const { return lines.size() > 1; }
    // The whole reply with "\n" between lines.
    QString text() const { return lines.join(QLatin1Char('\n')); }
    // The text of the last line after its code ("226 Transfer complete." -> "Transfer complete.").
    QString message() const;
};

// Groups server lines into replies: "ddd-" opens a multi-line reply that the
// first line "ddd " with the same code closes; any other line is one reply.
class FtpReplyReader {
public:
    // Feeds raw bytes (any split); returns the number of replies completed.
    int Feed(const QByteArray& bytes);
    std::vector<FtpReply>& replies() { return replies_; }
    const std::vector<FtpReply>& replies() const { return replies_; }
    void Clear() { replies_.clear(); }

private:
    void Line(QString line);
    QByteArray pending_;
    FtpReply open_;
    bool inMulti_ = false;
    std::vector<FtpReply> replies_;
    static constexpr int kMaxLine = 8192;
    static constexpr std::size_t kMaxReplies = 4096;
};

// The size in the fifth word of a listing line: words are separated by runs
// of blanks (leading blanks ignored), every character of the word that is
// not a digit counts as "0". -1 when there is no fifth word or it is too large.
std::int64_t SizeFromListingLine(const QString& line);

// The size in a status reply: its text after the first line feed, read as a
// listing line. -1 when there is no line feed or no size.
std::int64_t SizeFromStatusReply(const QString& replyText);

// The reply code named in an error text: blank-separated words from the
// first; a word beginning with "4" or "5" is read as a number; the scan stops
// at the first such number of at least 301 or at the last word. 0 when none.
int ReplyCodeInText(const QString& text);

// Whether a package name may go into a command and a path: letters, digits,
// ".", "_" and "-" only, not empty, not "." or "..", at most 128 characters.
bool IsSafePackageName(const QString& name);

// Whether the file ends with a readable zip directory whose entries lie
// inside the file (a short download fails this).
bool LooksLikeCompleteZip(const QString& path);

} // namespace velmar
