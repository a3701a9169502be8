/*
 * Keeps an INI file as an ordered list of sections, each an ordered list of key/value entries, so
 * Serialize writes them back in the order they were read or added. Load or Parse fill the list.
 * Value and SetValue look up sections and keys without regard to case. Save hands the serialized
 * UTF-8 text to AtomicWriteFile.
 */
#include "app/IniFile.h"

#include "data/TextFiles.h"

#include <QFile>

namespace velmar {

bool IniFile::Load(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened returns false and leaves the sections already held untouched.
    if (!f.open(QIODevice::ReadOnly)) return false;
    Parse(f.readAll());
    return true;
}

void IniFile::Parse(const QByteArray& bytes)
{
    // Parsing replaces everything held before; blank lines and ';' comment lines are not kept, so
    // a later Save drops them.
    sections_.clear();
    QString text = DecodeText(bytes);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    Section* current = nullptr;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        const QString t = line.trimmed();
        if (t.isEmpty() || t.startsWith(QLatin1Char(';'))) continue;
        if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'))) {
            const QString name = t.mid(1, t.size() - 2).trimmed();
            // A repeated "[Name]" header reopens the earlier section, so the keys of both merge
            // into one.
            current = Find(name);
            if (!current) {
                sections_.push_back({name, {}});
                // current is taken again after every push_back because growing sections_ may move
                // the earlier sections in memory.
                current = &sections_.back();
            }
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        // Lines without '=', lines starting with '=', and lines before any section header are
        // skipped.
        if (eq <= 0 || !current) continue;
        const QString key = line.left(eq).trimmed();
        if (key.isEmpty()) continue; // " =x" names no key
        // Surrounding spaces of the value are dropped: "Key = a b " yields "a b".
        const QString value = line.mid(eq + 1).trimmed();
        bool replaced = false;
        for (Entry& e : current->entries)
            if (e.key.compare(key, Qt::CaseInsensitive) == 0) {
                replaced = true; // the first occurrence counts, as on the original platform
                break;
            }
        if (!replaced) current->entries.push_back({key, value});
    }
}

IniFile::Section* IniFile::Find(const QString& section)
{
    for (Section& s : sections_)
        if (s.name.compare(section, Qt::CaseInsensitive) == 0) return &s;
    return nullptr;
}

const IniFile::Section* IniFile::Find(const QString& section) const
{
    for (const Section& s : sections_)
        if (s.name.compare(section, Qt::CaseInsensitive) == 0) return &s;
    return nullptr;
}

std::optional<QString> IniFile::Value(const QString& section, const QString& key) const
{
    const Section* s = Find(section);
    if (!s) return std::nullopt;
    for (const Entry& e : s->entries)
        if (e.key.compare(key, Qt::CaseInsensitive) == 0) return e.value;
    return std::nullopt;
}

void IniFile::SetValue(const QString& section, const QString& key, const QString& value)
{
    Section* s = Find(section);
    if (!s) {
        sections_.push_back({section, {}});
        s = &sections_.back();
    }
    for (Entry& e : s->entries)
        if (e.key.compare(key, Qt::CaseInsensitive) == 0) {
            e.value = value;
            return;
        }
    s->entries.push_back({key, value});
}

QByteArray IniFile::Serialize() const
{
    QString out;
    for (const Section& s : sections_) {
        out += QLatin1Char('[') + s.name + QStringLiteral("]\n");
        for (const Entry& e : s.entries) out += e.key + QLatin1Char('=') + e.value + QLatin1Char('\n');
        out += QLatin1Char('\n');
    }
    return out.toUtf8();
}

bool IniFile::Save(const QString& path) const
{
    return AtomicWriteFile(path, Serialize());
}

} // namespace velmar
