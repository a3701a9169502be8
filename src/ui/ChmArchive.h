#pragma once
// Compiled HTML help files (.chm), as update packages may bring them: pages
// and pictures read through chmlib, the default topic and the map from help
// context numbers to pages.
#include <QByteArray>
#include <QString>
#include <map>
#include <memory>
#include <optional>

namespace velmar {

class ChmArchive {
public:
    ChmArchive();
    ~ChmArchive();
    ChmArchive(const ChmArchive&) = delete;
    ChmArchive& operator=(const ChmArchive&) = delete;

    bool Open(const QString& path);
    bool IsOpen() const;
    // An object by its path inside the archive ("/start.htm"); nothing when
    // it is missing or larger than MaxObjectBytes.
    std::optional<QByteArray> Read(const QString& objectPath) const;
    // The page the help opens on ("/start.htm"); "/index.htm" when the file
    // names none.
    QString DefaultTopic() const { return defaultTopic_; }
    // The page of a numeric help context ("200"); empty when the file maps
    // no page to it.
    QString TopicPage(const QString& topic) const;

    static constexpr qint64 MaxObjectBytes = 64 * 1024 * 1024;
    static constexpr qint64 MaxFileBytes = 256 * 1024 * 1024;

private:
    struct Handle;
    std::unique_ptr<Handle> handle_;
    QString defaultTopic_;
    std::map<quint32, QString> contexts_;
};

// The parts of the archive's own files that the help needs, on their bytes
// (each tolerates any input).
// "#SYSTEM": the default topic (record code 2), without a leading "/".
QString DefaultTopicFromSystem(const QByteArray& system);
// The headers chmlib trusts (file and directory), on the file's first bytes.
bool PlausibleChmHeaders(const QByteArray& head, qint64 fileSize);
// "#IVB" with "#STRINGS": help context number -> page.
std::map<quint32, QString> ContextPagesFrom(const QByteArray& ivb, const QByteArray& strings);

} // namespace velmar
