#pragma once
// A small INI text file: "[Section]" lines and "Key=Value" lines. Section and
// key names match without regard to letter case, as on the platform the
// format comes from. Unknown sections and keys survive a rewrite.
#include <QString>
#include <optional>
#include <vector>

namespace velmar {

class IniFile {
public:
    // Files are read as UTF-8, or as Windows-1252/Latin-1 when they are not
    // valid UTF-8; they are written as UTF-8.
    bool Load(const QString& path);
    void Parse(const QByteArray& bytes);
    std::optional<QString> Value(const QString& section, const QString& key) const;
    void SetValue(const QString& section, const QString& key, const QString& value);
    QByteArray Serialize() const;
    // Writes a new file and replaces the old one, so a failed write never
    // leaves a truncated configuration behind.
    bool Save(const QString& path) const;

private:
    struct Entry {
        QString key, value;
    };
    struct Section {
        QString name;
        std::vector<Entry> entries;
    };
    Section* Find(const QString& section);
    const Section* Find(const QString& section) const;
    std::vector<Section> sections_;
};

} // namespace velmar
