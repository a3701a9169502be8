/*
 * Opens compiled help files through chmlib after checking their header bytes, then reads objects
 * out of them by path. Open resets all state, then checks the file's size and headers and opens
 * the archive. It then takes the default topic from "#SYSTEM", or else from the first usual start
 * page that exists. Last, it builds the context map from "#IVB" and "#STRINGS". Read and TopicPage
 * give results only after a successful Open. The byte parsers take plain arrays and do not need an
 * open archive.
 */
#include "ui/ChmArchive.h"

#include <QFile>
#include <QtEndian>
#include <chm_lib.h>

namespace velmar {

struct ChmArchive::Handle {
    chmFile* file = nullptr;
    ~Handle()
    {
        if (file) chm_close(file);
    }
};

namespace {

// Does no bounds check of its own: every caller in this file has already checked that the bytes
// reach at + 4 (at + 2 for Word).
quint32 Dword(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(b.constData()) + at);
}

quint16 Word(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(b.constData()) + at);
}

// A NUL-terminated text from `at`, at most to the end of the bytes.
QString CText(const QByteArray& b, qsizetype at, qsizetype end)
{
    // A start outside the bytes gives an empty text. A text with no NUL stops at end.
    if (at < 0 || at >= end) return {};
    qsizetype stop = at;
    while (stop < end && b[stop] != '\0') ++stop;
    return QString::fromLatin1(b.constData() + at, stop - at);
}

// "start.htm" becomes "/start.htm"; an empty page stays empty.
QString WithLeadingSlash(const QString& page)
{
    if (page.isEmpty() || page.startsWith(QLatin1Char('/'))) return page;
    return QLatin1Char('/') + page;
}

} // namespace

QString DefaultTopicFromSystem(const QByteArray& system)
{
    // A version, then records: code (16 bits), length (16 bits), data.
    qsizetype at = 4;
    // Starts at 4 to skip the version field.
    while (at + 4 <= system.size()) {
        const quint16 code = Word(system, at);
        const qsizetype length = Word(system, at + 2);
        const qsizetype data = at + 4;
        // A record claiming more bytes than remain ends the search; nothing after it is read.
        if (data + length > system.size()) break;
        // The text stops at the first NUL in the record: code 2 with length 10 holding
        // "start.htm\0" gives "start.htm".
        if (code == 2) return CText(system, data, data + length);
        at = data + length;
    }
    return {};
}

std::map<quint32, QString> ContextPagesFrom(const QByteArray& ivb, const QByteArray& strings)
{
    // The length of what follows, then pairs: context number, offset of the
    // page's name in "#STRINGS".
    std::map<quint32, QString> pages;
    if (ivb.size() < 4) return pages;
    // The declared length is capped by the real size. For example, 20 bytes claiming 100 give end
    // 20, so pairs are read at 4 and 12 only.
    const qsizetype end = std::min<qsizetype>(ivb.size(), 4 + qsizetype(Dword(ivb, 0)));
    for (qsizetype at = 4; at + 8 <= end; at += 8) {
        const quint32 context = Dword(ivb, at);
        const quint32 offset = Dword(ivb, at + 4);
        const QString page = CText(strings, qsizetype(offset), strings.size());
        // Offsets outside "#STRINGS" or pointing at an empty text are skipped. For a repeated
        // context, emplace keeps the first page.
        if (!page.isEmpty()) pages.emplace(context, page);
    }
    return pages;
}

bool PlausibleChmHeaders(const QByteArray& head, qint64 fileSize)
{
    // The file header ("ITSF") and the directory header ("ITSP") that chmlib
    // trusts when it opens a file: their offsets must lie in the file and the
    // directory's block length must be one a help compiler writes, or chmlib
    // would allocate what a damaged file claims.
    if (head.size() < 0x60 || !head.startsWith("ITSF")) return false;
    const quint32 version = Dword(head, 4);
    if (version != 2 && version != 3) return false;
    const quint64 dirOffset = qFromLittleEndian<quint64>(reinterpret_cast<const uchar*>(head.constData()) + 0x48);
    const quint64 dirLength = qFromLittleEndian<quint64>(reinterpret_cast<const uchar*>(head.constData()) + 0x50);
    // Checked as a subtraction, so dirOffset + dirLength cannot overflow.
    if (dirOffset > quint64(fileSize) || dirLength > quint64(fileSize) - dirOffset) return false;
    // The directory header must lie within the bytes read (4096 from Open), or the file is
    // refused.
    if (dirOffset + 0x54 > quint64(head.size())) return false;
    const qsizetype itsp = qsizetype(dirOffset);
    if (head.mid(itsp, 4) != "ITSP") return false;
    const quint32 blockLength = Dword(head, itsp + 0x10);
    const quint32 blocks = Dword(head, itsp + 0x2C);
    if (blockLength < 512 || blockLength > 65536) return false;
    // Computed in 64 bits. With blockLength at most 65536, the product cannot overflow.
    return quint64(blocks) * blockLength <= dirLength;
}

ChmArchive::ChmArchive() = default;
ChmArchive::~ChmArchive() = default;

bool ChmArchive::Open(const QString& path)
{
    // Resetting first means a failed Open leaves the archive closed, with no contexts or topic
    // left from before.
    handle_.reset();
    contexts_.clear();
    defaultTopic_.clear();
    {
        QFile probe(path);
        // The probe is closed at the end of this scope, before chmlib opens the file.
        if (!probe.open(QIODevice::ReadOnly) || probe.size() > MaxFileBytes) return false;
        if (!PlausibleChmHeaders(probe.read(4096), probe.size())) return false;
    }
    chmFile* f = chm_open(QFile::encodeName(path).constData());
    if (!f) return false;
    handle_ = std::make_unique<Handle>();
    handle_->file = f;
    // Read works here because handle_ was set just above.
    defaultTopic_ = WithLeadingSlash(DefaultTopicFromSystem(Read(QStringLiteral("/#SYSTEM")).value_or(QByteArray())));
    // A named topic the archive lacks is replaced as well. If none of the fallbacks exists, the
    // topic stays empty, and HelpViewer refuses such an archive.
    if (defaultTopic_.isEmpty() || !Read(defaultTopic_)) {
        defaultTopic_.clear();
        for (const char* name : {"/index.htm", "/index.html", "/default.htm", "/default.html"})
            if (Read(QString::fromLatin1(name))) {
                defaultTopic_ = QString::fromLatin1(name);
                break;
            }
    }
    const auto ivb = Read(QStringLiteral("/#IVB"));
    const auto strings = Read(QStringLiteral("/#STRINGS"));
    // Without either object the map stays empty, so TopicPage finds no page for any topic.
    if (ivb && strings) contexts_ = ContextPagesFrom(*ivb, *strings);
    return true;
}

bool ChmArchive::IsOpen() const { return handle_ && handle_->file; }

std::optional<QByteArray> ChmArchive::Read(const QString& objectPath) const
{
    if (!IsOpen() || objectPath.isEmpty()) return std::nullopt;
    chmUnitInfo ui{};
    const QByteArray name = objectPath.toUtf8();
    if (chm_resolve_object(handle_->file, name.constData(), &ui) != CHM_RESOLVE_SUCCESS) return std::nullopt;
    // The size is checked before any allocation.
    if (ui.length > quint64(MaxObjectBytes)) return std::nullopt;
    QByteArray bytes(qsizetype(ui.length), Qt::Uninitialized);
    // An empty object is returned without calling the retrieval.
    if (ui.length == 0) return bytes;
    const LONGINT64 got =
        chm_retrieve_object(handle_->file, &ui, reinterpret_cast<unsigned char*>(bytes.data()), 0, LONGINT64(ui.length));
    // A short read is a failure; no partial object is returned.
    if (got != LONGINT64(ui.length)) return std::nullopt;
    return bytes;
}

QString ChmArchive::TopicPage(const QString& topic) const
{
    bool ok = false;
    // Only an unsigned number maps: "200" looks up 200, while "inhalt" gives an empty page.
    const quint32 context = topic.toUInt(&ok);
    if (!ok) return {};
    const auto it = contexts_.find(context);
    return it == contexts_.end() ? QString() : WithLeadingSlash(it->second);
}

} // namespace velmar
