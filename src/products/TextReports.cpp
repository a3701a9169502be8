/*
 * Turns a side-bar position into a report file name and path, decodes report bytes into lines, and
 * keeps the side bar's folders and items as edition and region shape them. ReportBaseName picks a
 * base name per edition and position, CompleteReportName adds the English letter and the ".xx"
 * ending where the base has no extension, and ReportPath resolves the name in the data directory
 * without regard to case. ReadReport reads that file through ReportLines and DecodeReport.
 * ReportBar is built once per edition and then reshaped by Activate, ChooseRegion and OpenFolder,
 * which all end in Configure except for Tolvek's region choice and folder 2; each returns the
 * ReportView to show.
 */
#include "products/TextReports.h"

#include "data/TextFiles.h"
#include "data/Translation.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <array>

namespace velmar {
namespace {

// Windows-1252 for 0x80..0x9F; 0 where the code page leaves a byte undefined.
constexpr std::array<char16_t, 32> Cp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Maps one byte of a non-UTF-8 report to a UTF-16 unit: first the seven DOS umlaut bytes of the
// switch, then the table for 0x80..0x9F, otherwise the byte's own code point. Example: 0x84 gives
// ä from the switch, while 0xE9 lies outside 0x80..0x9F and comes back as U+00E9.
char16_t DecodeByte(unsigned char b)
{
    switch (b) { // the umlauts of the DOS code page
    case 0x81: return u'ü';
    case 0x84: return u'ä';
    case 0x8E: return u'Ä';
    case 0x94: return u'ö';
    case 0x99: return u'Ö';
    case 0x9A: return u'Ü';
    case 0xE1: return u'ß';
    default: break;
    }
    // The index b - 0x80 stays within the 32 entries because b is checked to lie in 0x80..0x9F
    // first; a 0 entry falls through to the plain byte value.
    if (b >= 0x80 && b <= 0x9F && Cp1252High[b - 0x80] != 0) return Cp1252High[b - 0x80];
    // Bytes below 0x80 and from 0xA0 up equal their code points, so widening the byte is the whole
    // conversion.
    return b; // the rest of Windows-1252 is Latin-1
}

// The section name passed to Text and Caption for every string looked up in this file.
constexpr const char* Window = "Texte";

// Existence test through the case-insensitive lookup: any non-empty result counts as found.
bool FileExists(const QString& dir, const QString& name) { return !FindFileNoCase(dir, name).isEmpty(); }

// The letter after ".xx": "p" in the Ostrevan edition, otherwise RegionLetterOf, so Tolvek gets
// "k" and the other editions the naming's region letter.
QString SuffixLetter(const ReportNaming& n)
{
    if (n.edition == EditionKind::Ostrevan) return QStringLiteral("p");
    return QString(RegionLetterOf(n));
}

} // namespace

QChar RegionLetterOf(const ReportNaming& n)
{
    return n.edition == EditionKind::Tolvek ? QLatin1Char('k') : n.regionLetter;
}

// A strict UTF-8 decode comes first. Plain ASCII passes it, so only files containing a byte
// sequence that is not valid UTF-8 go through DecodeByte.
QString DecodeReport(const QByteArray& bytes)
{
    // With Stateless the decoder keeps nothing between calls, so an incomplete sequence at the end
    // of the bytes also counts as an error and leads to the byte-wise path.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        // A leading byte order mark is dropped only on this UTF-8 path, so it never appears as the
        // first character of the view.
        if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
        return text;
    }
    // One QChar per byte: the length equals the byte count, which the index loop below relies on.
    text.resize(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) text[i] = QChar(DecodeByte(static_cast<unsigned char>(bytes[i])));
    return text;
}

QStringList ReportLines(const QByteArray& bytes)
{
    QString text = DecodeReport(bytes);
    // CR LF is replaced before a lone CR, so a Windows line end becomes one break and not two.
    // Example: "a\r\nb\rc\n" becomes "a\nb\nc\n" and splits into a, b, c and a trailing empty
    // piece.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    // Only one trailing empty piece is removed: "a\n\n" keeps a and one empty line, and an empty
    // input ends with no lines at all.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

bool ReadReport(const QString& path, QStringList& lines)
{
    // The list is cleared first, so every false return leaves it empty.
    lines.clear();
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly)) return false;
    // Reports are a few pages; anything far larger is not a report.
    constexpr qint64 MaxReportBytes = 16 * 1024 * 1024;
    // At most MaxReportBytes are read; a longer file is split into lines from its first 16 MiB
    // only.
    const QByteArray bytes = f.read(MaxReportBytes);
    if (f.error() != QFileDevice::NoError) return false;
    lines = ReportLines(bytes);
    // An empty file yields no lines and so returns false, which the window handles like a missing
    // file.
    return !lines.isEmpty();
}

// Returns an empty string for any folder or position without a name. Example: Lindsor, region "s",
// folder 1, position 3 gives "Kueste.xxs"; Tolvek, folder 1, position -1 (its opening report)
// gives "mifri1.xxk".
QString ReportBaseName(const ReportNaming& n, int folder, int position)
{
    const QString suffix = SuffixLetter(n);
    const QString region(RegionLetterOf(n));
    // At least two digits with a leading zero: package 7 gives "07", hence "seemet07.txt"; a
    // number above 99 keeps all its digits.
    const QString package = QStringLiteral("%1").arg(n.packageNumber, 2, 10, QLatin1Char('0'));
    switch (folder) {
    case 0:
        switch (position) {
        case 0: return QStringLiteral("lage");
        case 1: return QStringLiteral("meld");
        case 2: {
            if (n.edition == EditionKind::Tolvek) return QStringLiteral("seemet.txt");
            // Editions other than Tolvek, Marvindo and Lindsor have no file at this position and
            // get an empty name.
            if (n.edition != EditionKind::Marvindo && n.edition != EditionKind::Lindsor) return {};
            const QString plain = QStringLiteral("seemet.txt");
            const QString numbered = QStringLiteral("seemet") + package + QStringLiteral(".txt");
            const QString plainPath = FindFileNoCase(n.dataDir, plain);
            const QString numberedPath = FindFileNoCase(n.dataDir, numbered);
            // Where only one of the two files exists, that one is used; where neither exists, the
            // plain name is returned because the numbered check comes first.
            if (numberedPath.isEmpty()) return plain;
            if (plainPath.isEmpty()) return numbered;
            // Compared in whole seconds: a copy may lose the fraction.
            const qint64 a = QFileInfo(plainPath).lastModified().toSecsSinceEpoch();
            const qint64 b = QFileInfo(numberedPath).lastModified().toSecsSinceEpoch();
            // Only a strictly newer numbered file wins; equal times keep the plain name.
            return b > a ? numbered : plain;
        }
        case 3: return QStringLiteral("warn");
        default: return {};
        }
    case 1:
        if (n.edition == EditionKind::Tolvek)
            return QStringLiteral("mifri%1.xxk").arg(position + 2);
        // Marvindo uses one package-numbered file for every position of folder 1, for example
        // "mifri03.xxr" for package 3.
        if (n.edition == EditionKind::Marvindo) return QStringLiteral("mifri") + package + QStringLiteral(".xxr");
        switch (position) {
        // These names take the suffix letter, except Kueste, which takes the region letter:
        // Ostrevan in the north gets "mifrin.xxp" but "Kueste.xxn".
        case 0: return QStringLiteral("mifrin.xx") + suffix;
        case 1: return QStringLiteral("Mifrio.xx") + suffix;
        case 2: return QStringLiteral("Mifri");
        case 3: return QStringLiteral("Kueste.xx") + region;
        default: return {};
        }
    case 2:
        // Position 0 gives "hya_wvd1.xxk"; other editions have no folder 2 file.
        if (n.edition == EditionKind::Tolvek) return QStringLiteral("hya_wvd%1.xxk").arg(position + 1);
        return {};
    default: return {};
    }
}

// Example: base "lage" with suffix "n" gives "lage.xxn", or "lagee.xxn" when English is set and
// that file exists; base "Mifri" gives "Mifri.xxn". An empty base becomes just the ending.
QString CompleteReportName(const ReportNaming& n, const QString& base)
{
    // A name with its extension ("x.xxn", "seemet.txt") is used as it is.
    if (base.size() >= 4 && base[base.size() - 4] == QLatin1Char('.')) return base;
    const QString ending = QStringLiteral(".xx") + SuffixLetter(n);
    // The English variant is taken only when it exists; otherwise the name without "e" is
    // returned, even if that file is missing too.
    if (n.english && !base.isEmpty()) {
        const QString english = base + QLatin1Char('e') + ending;
        if (FileExists(n.dataDir, english)) return english;
    }
    return base + ending;
}

// Returns the file's spelling on disk when one matches; otherwise the completed name under the
// data directory, which ReadReport then cannot open.
QString ReportPath(const ReportNaming& n, const QString& base)
{
    const QString name = CompleteReportName(n, base);
    const QString found = FindFileNoCase(n.dataDir, name);
    return found.isEmpty() ? WithSlash(n.dataDir) + name : found;
}

// ---- the side bar ----

QString ReportText(const QString& ref)
{
    // "=" marks a literal: "=Nordseeküste" gives "Nordseeküste". A reference that starts with
    // "str" in any case is a window message, so "Str7" and "STR11" both go to Text. Anything else
    // is "control" or "control.property" for Caption, with "Caption" as the default property;
    // "Warnungen.Hint" asks for the Hint of Warnungen.
    if (ref.startsWith(QLatin1Char('='))) return ref.mid(1);
    if (ref.startsWith(QLatin1String("str"), Qt::CaseInsensitive)) return Text(Window, ref);
    const qsizetype dot = ref.indexOf(QLatin1Char('.'));
    const QByteArray control = (dot < 0 ? ref : ref.left(dot)).toLatin1();
    const QByteArray property = dot < 0 ? QByteArray("Caption") : ref.mid(dot + 1).toLatin1();
    return Caption(Window, control.constData(), property.constData());
}

// Every edition starts with four items in folder 0 and two in folder 1, captioned with window
// control names; Configure replaces some of them with message references.
ReportBar::ReportBar(EditionKind edition) : edition_(edition)
{
    auto item = [](const char* caption, const char* description, int icon) {
        return ReportItem{QString::fromLatin1(caption), QString::fromLatin1(description), icon};
    };
    folders_.push_back({QStringLiteral("STR11"),
                        {item("Wetterlage", "Wetterlage.Hint", 0), item("Wettermeldungen", "Wettermeldungen.Hint", 1),
                         item("Zusatzinformation", "Zusatzinformation.Hint", 8),
                         item("Warnungen", "Warnungen.Hint", 9)}});
    folders_.push_back({QStringLiteral("STR12"),
                        {item("MittelfristWest", "MittelfristWest.Hint", 5),
                         item("MittelfristOst", "MittelfristOst.Hint", 4)}});
    switch (edition) {
    case EditionKind::Tolvek: {
        ReportFolder water{QStringLiteral("Wasserstand"), {}};
        // Tolvek gets a third folder of seven water-level items whose caption and description are
        // the same literal, so ReportText shows the place name in both.
        for (const char* place : {"Nordseeküste", "Emsrevier", "Jaderevier", "Weserrevier", "Elberevier",
                                  "Nordfriesland", "Ostseeküste"}) {
            const QString text = QLatin1Char('=') + QString::fromUtf8(place);
            water.items.push_back({text, text, 7});
        }
        folders_.push_back(water);
        break;
    }
    // Marvindo drops the second medium-range item, leaving one item in folder 1.
    case EditionKind::Marvindo: folders_[1].items.erase(folders_[1].items.begin() + 1); break;
    // Ostrevan gets a fifth item before the warnings, so folder 0 has five items and the four-item
    // block of Configure never applies to it.
    case EditionKind::Ostrevan: InsertItem(0, 3, item("Str23", "Str24", 8)); break;
    default: break;
    }
}

// Gives 0 for a folder index outside the bar, so callers can range-check a position without
// checking the folder first.
int ReportBar::ItemCount(int folder) const
{
    if (folder < 0 || folder >= static_cast<int>(folders_.size())) return 0;
    return static_cast<int>(folders_[static_cast<std::size_t>(folder)].items.size());
}

// Replaces the item at position, or appends it when position is at or past the end; the folder
// index is not checked.
void ReportBar::SetItem(int folder, int position, const ReportItem& item)
{
    auto& items = folders_[static_cast<std::size_t>(folder)].items;
    if (position < static_cast<int>(items.size())) items[static_cast<std::size_t>(position)] = item;
    else items.push_back(item);
}

void ReportBar::InsertItem(int folder, int position, const ReportItem& item)
{
    auto& items = folders_[static_cast<std::size_t>(folder)].items;
    // Clamped, so a position past the end appends.
    position = std::min(position, static_cast<int>(items.size()));
    items.insert(items.begin() + position, item);
}

// Cuts folder 1 back to its first two items and clears northItems_, so a later north Configure
// inserts them again.
void ReportBar::RemoveNorthItems()
{
    // The north-only items sit behind the two medium-range items.
    auto& items = folders_[1].items;
    while (items.size() > 2) items.pop_back();
    northItems_ = false;
}

// The region is stored before Configure, which reads region_.
ReportView ReportBar::Activate(QChar regionLetter, bool currentReports)
{
    region_ = regionLetter;
    return Configure(currentReports);
}

// Runs on every activation and every region change, so it must be repeatable: after the pop below,
// folder 0 no longer has four items and is not popped again, and northItems_ stops a second
// insert.
ReportView ReportBar::Configure(bool currentReports)
{
    currentReports_ = currentReports;
    const bool north = region_ == QLatin1Char('n');
    const bool packageEdition = edition_ == EditionKind::Marvindo || edition_ == EditionKind::Lindsor;
    // South package editions lose the warnings item; this runs before the four-item check, so the
    // block below is skipped for them.
    if (packageEdition && !north && ItemCount(0) == 4) folders_[0].items.pop_back();
    // South Europe has no medium-range development or coastal stations.
    if (!north && northItems_) RemoveNorthItems();
    // Folder 0's caption and first item are reset on every call, whatever the edition and region.
    folders_[0].caption = QStringLiteral("STR11");
    folders_[0].items[0].caption = QStringLiteral("Str7");
    folders_[0].items[0].description = QStringLiteral("Str15");
    // Only a folder 0 of exactly four items is reworked; this excludes Ostrevan's five and a south
    // package edition's three.
    if (ItemCount(0) == 4) {
        if (north) {
            folders_[0].items[3].caption = QStringLiteral("Str6");
            folders_[0].items[3].description = QStringLiteral("Str3");
        }
        folders_[1].caption = QStringLiteral("STR12");
        // Tolvek replaces folder 1 wholesale with three items and also sets folder 0's third item.
        if (edition_ == EditionKind::Tolvek) {
            SetItem(0, 2, {QStringLiteral("Str23"), QStringLiteral("Str24"), 8});
            folders_[1].items = {{QStringLiteral("Str4"), QStringLiteral("Str1"), 3},
                                 {QStringLiteral("Str16"), QStringLiteral("Str18"), 5},
                                 {QStringLiteral("Str17"), QStringLiteral("Str19"), 4}};
        } else if (edition_ == EditionKind::Marvindo) {
            SetItem(1, 0, {QStringLiteral("Str8"), QStringLiteral("Str4"), 3});
        } else {
            SetItem(1, 0, {QStringLiteral("Str16"), QStringLiteral("Str18"), folders_[1].items[0].icon});
            // Icon 4 is used when folder 1 has no second item yet; SetItem then appends that item.
            const int icon = ItemCount(1) > 1 ? folders_[1].items[1].icon : 4;
            SetItem(1, 1, {QStringLiteral("Str17"), QStringLiteral("Str19"), icon});
        }
    }
    // Adds the north-only items behind the two medium-range items, the second one only in Velmar;
    // northItems_ blocks a repeat on the next north call.
    if (north && !northItems_ && edition_ != EditionKind::Tolvek && edition_ != EditionKind::Marvindo) {
        InsertItem(1, 2, {QStringLiteral("Str4"), QStringLiteral("Str1"), 3});
        if (edition_ == EditionKind::Velmar) InsertItem(1, 3, {QStringLiteral("Str5"), QStringLiteral("STR2"), 6});
        northItems_ = true;
    }
    // Current reports open on folder 0's first item. Otherwise folder 1 opens per edition, Tolvek
    // at position -1, which ReportBaseName turns into "mifri1.xxk".
    if (currentReports) return {0, 0, QStringLiteral("Str7"), 0};
    switch (edition_) {
    case EditionKind::Tolvek: return {1, -1, QStringLiteral("Str1"), 5};
    case EditionKind::Marvindo: return {1, 0, QStringLiteral("Str8"), 3};
    default: return {1, 0, QStringLiteral("Str16"), 5};
    }
}

ReportView ReportBar::ChooseRegion(QChar letter, int activeFolder)
{
    region_ = letter;
    currentReports_ = activeFolder == 0;
    // Tolvek skips Configure. Only the north region has reports there; any other letter returns
    // folder -1, for which the window's ShowReport changes nothing.
    if (edition_ == EditionKind::Tolvek) {
        if (letter != QLatin1Char('n')) return {-1, 0, {}, 0};
        if (activeFolder == 0) return {0, 0, QStringLiteral("Str7"), 0};
        return {1, -1, QStringLiteral("Str1"), 5};
    }
    return Configure(currentReports_);
}

// Folder 2 returns its note at once, without touching region or items. Other folders re-run the
// region choice with the current region, where any letter but "s" counts as north.
ReportView ReportBar::OpenFolder(int folder)
{
    currentReports_ = folder == 0;
    if (folder == 2) return {2, -1, QStringLiteral("=Allgemeiner Hinweis"), 7};
    return ChooseRegion(region_ == QLatin1Char('s') ? QLatin1Char('s') : QLatin1Char('n'), folder);
}

ReportView ReportBar::Item(int folder, int position) const
{
    // Out-of-range positions, and any folder outside the bar (ItemCount gives 0), yield folder -1.
    if (position < 0 || position >= ItemCount(folder)) return {-1, 0, {}, 0};
    const ReportItem& item = folders_[static_cast<std::size_t>(folder)].items[static_cast<std::size_t>(position)];
    return {folder, position, item.caption, item.icon};
}

QString ReportTitle(EditionKind edition, QChar regionLetter, const QString& itemTitle)
{
    // Package editions return the item title unchanged. The others put Str9 for north (always in
    // Tolvek) or Str10 for south in front of it, with one space between.
    if (edition == EditionKind::Marvindo || edition == EditionKind::Lindsor) return itemTitle;
    const bool north = regionLetter == QLatin1Char('n') || edition == EditionKind::Tolvek;
    return Text(Window, north ? QStringLiteral("Str9") : QStringLiteral("Str10")) + QLatin1Char(' ') + itemTitle;
}

} // namespace velmar
