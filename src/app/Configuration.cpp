/*
 * Reads and writes the program's INI configuration through one ordered table. Each entry holds a
 * section, a key, the text used when the key is absent or empty, a reader that parses into
 * ProgramState and a writer that formats the value back. Reading walks the table in order and
 * settles the folders once [Allgemeines] is passed. It stops at the first value that does not
 * parse and records that key in UnreadableKey. RememberKeysNotTakenOver then notes what would be
 * written for the other stored keys, so WriteConfiguration leaves their stored text alone unless
 * the value changes. The three passwords bypass the table: they are written protected by
 * SecretStore, and the older forms are still read. ConfigurationPath decides where the file lies,
 * and ApplyFirstRunValues fills the state when there is no file.
 */
#include "app/Configuration.h"

#include "data/ProgramState.h"
#include "app/IniFile.h"
#include "app/SecretStore.h"
#include "data/Helpers.h"
#include "data/Messages.h"
#include "data/Round.h"
#include "data/Translation.h"
#include "data/TextFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <cmath>
#include <functional>
#include <vector>

namespace velmar {
namespace {

// Thrown by the parsers below and caught only in ReadConfigurationFrom, where it ends reading at
// the current key.
struct ReadFailure {};

// Surrounding spaces are allowed: " 12 " reads as 12. Text such as "12a" or "" throws ReadFailure.
int ToInt(const QString& v)
{
    bool ok = false;
    const int i = v.trimmed().toInt(&ok);
    if (!ok) throw ReadFailure{};
    return i;
}

// Any non-zero integer reads as true, so "2" is true. Text that is not an integer, such as "yes",
// throws.
bool ToBool(const QString& v) { return ToInt(v) != 0; }

double ToReal(const QString& v)
{
    // The file holds the decimal sign of the locale it was written under:
    // "5,5" and "5.5" both read as five and a half, whatever the locale now.
    // Only one sign is allowed, so no thousands separator can slip through.
    QString text = v.trimmed();
    // After the comma becomes a dot, "1.234,5" turns into "1.234.5" and is rejected for its two
    // dots. Infinity and NaN are rejected as well.
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    if (text.count(QLatin1Char('.')) > 1) throw ReadFailure{};
    bool ok = false;
    const double d = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(d)) throw ReadFailure{};
    return d;
}

QString FromBool(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

// The value is rounded to two decimals and then trimmed. 3.50 becomes "3.5", and 10.00 becomes
// "10." and then "10". The contains('.') check stops the trimming before zeros of the integer
// part. The dot then becomes the current locale's decimal sign, which ToReal accepts in either
// form.
QString FromReal(double d)
{
    QString s = QString::number(d, 'f', 2);
    while (s.contains(QLatin1Char('.')) && (s.endsWith(QLatin1Char('0')) || s.endsWith(QLatin1Char('.'))))
        s.chop(1);
    return s.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

// Passwords are protected with the key file "velmar.key" in ConfigDir. A new store object is made
// on each call.
SecretStore Secrets(const ProgramState& s) { return SecretStore(s.ConfigDir + QStringLiteral("velmar.key")); }

// One key of the file: how it is read (from the stored text, or the Missing
// text when absent) and how it is written. An empty `editions` list means all.
struct Key {
    // A null `missing` marks a key that is only written and never read.
    const char* section;
    const char* key;
    const char* missing;
    // Null for the password keys. PasswordField routes those around the table.
    std::function<void(ProgramState&, const QString&)> read;
    std::function<QString(ProgramState&)> write; // empty: never written here
    std::vector<EditionKind> editions = {};
};

// TEXT copies the string both ways. BOOL reads through ToBool and writes "1" or "0". INT reads
// through ToInt and writes the decimal number.
#define TEXT(field) [](ProgramState& s, const QString& v) { s.settings.field = v; }, [](ProgramState& s) { return s.settings.field; }
#define BOOL(field) [](ProgramState& s, const QString& v) { s.settings.field = ToBool(v); }, [](ProgramState& s) { return FromBool(s.settings.field); }
#define INT(field) [](ProgramState& s, const QString& v) { s.settings.field = ToInt(v); }, [](ProgramState& s) { return QString::number(s.settings.field); }

// The file stores map bounds as whole tenths of a degree. 47.5 is written as Round(475.0), which
// is "475", and read back as 475 / 10.0.
QString Bound(double degrees) { return QString::number(Round(degrees * 10)); }

const std::vector<Key>& Keys()
{
    using E = EditionKind;
    // The order matters. Reading and writing follow it, and ReadConfigurationFrom settles the
    // folders when the first key after the [Allgemeines] block is reached. The [Allgemeines] keys
    // therefore have to stay first and together.
    static const std::vector<Key> keys = {
        // [Allgemeines]; the two "written only" paths come first when writing.
        {"Allgemeines", "Backup Pfad", nullptr, nullptr, [](ProgramState& s) { return s.BackupDir; }},
        {"Allgemeines", "Update Pfad", nullptr, nullptr, [](ProgramState& s) { return s.UpdateDir; }},
        {"Allgemeines", "Programm Pfad", "", [](ProgramState& s, const QString& v) { s.ProgramDir = v; },
         [](ProgramState& s) { return s.ProgramDir; }},
        {"Allgemeines", "Daten Pfad", "", [](ProgramState& s, const QString& v) { s.DataDir = v; },
         [](ProgramState& s) { return s.DataDir; }},
        {"Allgemeines", "LoeschAutom", "1", BOOL(LoeschAutom)},
        {"Allgemeines", "LoeschTag", "4", INT(LoeschTag)},
        {"Allgemeines", "Language", "49", TEXT(Language)},
        {"Allgemeines", "Sat_bk", "0", BOOL(Sat_bk)},
        {"Allgemeines", "Bmp_bk", "0", BOOL(Bmp_bk)},
        {"Allgemeines", "Vh_bk", "0", BOOL(Vh_bk)},
        {"Allgemeines", "XX_bk", "0", BOOL(XX_bk)},
        {"Allgemeines", "Akt_bk", "0", BOOL(Akt_bk)},
        {"Allgemeines", "Info", "0", INT(Info)},
        {"Allgemeines", "Daten Export", "0", INT(DatenExport)},
        {"Allgemeines", "Grid", "0", INT(Grid)},
        {"Allgemeines", "Farbe Kueste", "0", INT(FarbeKueste)},
        {"Allgemeines", "Breite Kueste", "1", INT(BreiteKueste)},
        {"Allgemeines", "Grad Min", "0", BOOL(GradMin)},
        {"Allgemeines", "FF Unit", "0", INT(FFUnit)},
        // [Region]
        {"Region", "Last", "", TEXT(Last)},
        {"Region", "EastWest", "", [](ProgramState& s, const QString& v) { s.settings.EastWest = v.left(1); },
         [](ProgramState& s) { return s.settings.EastWest; }},
        {"Region", "Paket", "0", TEXT(Paket)},
        {"Region", "Paketname", "", TEXT(Paketname)},
        {"Region", "Nord", "650", [](ProgramState& s, const QString& v) { s.MapWindow.north = ToInt(v) / 10.0; },
         [](ProgramState& s) { return Bound(s.MapWindow.north); }},
        {"Region", "Sued", "475", [](ProgramState& s, const QString& v) { s.MapWindow.south = ToInt(v) / 10.0; },
         [](ProgramState& s) { return Bound(s.MapWindow.south); }},
        {"Region", "West", "-150", [](ProgramState& s, const QString& v) { s.MapWindow.west = ToInt(v) / 10.0; },
         [](ProgramState& s) { return Bound(s.MapWindow.west); }},
        {"Region", "Ost", "305", [](ProgramState& s, const QString& v) { s.MapWindow.east = ToInt(v) / 10.0; },
         [](ProgramState& s) { return Bound(s.MapWindow.east); }},
        {"Region", "Strecke", "", TEXT(Strecke)},
        {"Region", "Karte", " ", TEXT(Karte), {E::Ostrevan, E::Quessel}},
        // [Schiffsdaten]
        {"Schiffsdaten", "Name", "", TEXT(ShipName)},
        {"Schiffsdaten", "Class", "2", INT(Class)},
        {"Schiffsdaten", "Motor", "3", [](ProgramState& s, const QString& v) { s.settings.Motor = ToReal(v); },
         [](ProgramState& s) { return FromReal(s.settings.Motor); }},
        {"Schiffsdaten", "Limitsea", "5", INT(Limitsea)},
        {"Schiffsdaten", "Limitff", "34", INT(Limitff)},
        {"Schiffsdaten", "mit Motor", "1", BOOL(MitMotor)},
        {"Schiffsdaten", "Schiffstyp", "0", BOOL(Schiffstyp)},
        // [Modem/ISDN]
        {"Modem/ISDN", "Device", "", TEXT(Device)},
        {"Modem/ISDN", "Devicenr", "0",
         [](ProgramState& s, const QString& v) {
             // Devicenr 1 means direct dial-up and 2 means LAN. Any other number, such as 0 or 7,
             // means dial-up through a provider. Writing maps the provider back to "0", direct
             // dial-up to "1" and every other kind to "2".
             const int n = ToInt(v);
             s.settings.Connection = n == 1 ? ConnectionKind::DirectDialUp
                                     : n == 2 ? ConnectionKind::Lan
                                              : ConnectionKind::DialUpProvider;
         },
         [](ProgramState& s) {
             switch (s.settings.Connection) {
             case ConnectionKind::DialUpProvider: return QStringLiteral("0");
             case ConnectionKind::DirectDialUp: return QStringLiteral("1");
             default: return QStringLiteral("2");
             }
         }},
        {"Modem/ISDN", "DFÜ Eintrag", "", TEXT(DfueEintrag)},
        // [Server]
        {"Server", "LoginName", "", TEXT(LoginName)},
        {"Server", "DFÜ", "", TEXT(Dfue)},
        {"Server", "Gruppen Name", "", TEXT(GruppenName)},
        {"Server", "Gruppen Pw", "", nullptr, nullptr}, // passwords: see ReadPasswords / WritePasswords
        {"Server", "FTP Name", "", TEXT(FTPName)},
        {"Server", "FTP Pw", "", nullptr, nullptr},
        {"Server", "FTP Automatisch", "1", BOOL(FTPAutomatisch)},
        {"Server", "Close Connection", "1", BOOL(CloseConnection)},
        {"Server", "FTP Passive Mode", "1", BOOL(FTPPassiveMode)},
        {"Server", "FTP Host", "ftp.halvren.example", TEXT(FTPHost)},
        {"Server", "FTP Timeout", "60", INT(FTPTimeout)},
        // [Plotoptions]
        {"Plotoptions", "Dichte", "10", INT(Dichte)},
        {"Plotoptions", "Wind", "1", BOOL(Wind)},
        {"Plotoptions", "1_Plot", "1", BOOL(Plot1)},
        {"Plotoptions", "2_Plot", "0", BOOL(Plot2)},
        {"Plotoptions", "NurWindPfeil", "0", BOOL(NurWindPfeil)},
        {"Plotoptions", "WindPfeiletc", "1", BOOL(WindPfeiletc)},
        {"Plotoptions", "Temperatur", "1", BOOL(Temperatur)},
        {"Plotoptions", "Druck", "1", BOOL(Druck)},
        {"Plotoptions", "Rain", "1", BOOL(Rain)},
        {"Plotoptions", "Rain style", "0", INT(RainStyle)},
        {"Plotoptions", "Raster horizontal", "0", BOOL(RasterHorizontal)},
        {"Plotoptions", "Raster vertikal", "0", BOOL(RasterVertikal)},
        {"Plotoptions", "Staedte", "0", BOOL(Staedte)},
        {"Plotoptions", "Map", "0", BOOL(Map)},
        {"Plotoptions", "Seewege", "0", BOOL(Seewege), {E::Quessel}},
        {"Plotoptions", "RegionIV", "0", BOOL(RegionIV), {E::Quessel}},
        // [Plotoptios] (spelled so)
        {"Plotoptios", "Icons", "0", BOOL(Icons)},
        // [Drucker]
        {"Drucker", "Font Name", "Courier New", TEXT(FontName)},
        {"Drucker", "Font Size", "10", INT(FontSize)},
        {"Drucker", "Color", "1", BOOL(Color)},
        // [Abfolge]
        {"Abfolge", "Karten Intervall", "10", INT(KartenIntervall)},
        {"Abfolge", "Bild Intervall", "10", INT(BildIntervall)},
        {"Abfolge", "Felddarstellung", "0", BOOL(Felddarstellung)},
        {"Abfolge", "Meteogramme", "0", BOOL(Meteogramme)},
        {"Abfolge", "Automatisch", "0", BOOL(Automatisch)},
        {"Abfolge", "Iniwrite", "0", BOOL(Iniwrite)},
        {"Abfolge", "Analyse", "0", BOOL(Analyse)},
        {"Abfolge", "24 Std", "0", BOOL(Std24)},
        {"Abfolge", "48 Std", "0", BOOL(Std48)},
        {"Abfolge", "72 Std", "0", BOOL(Std72)},
        {"Abfolge", "Satbild", "0", BOOL(Satbild)},
        {"Abfolge", "Legende", "0", INT(Legende)},
        // [Proxy/GPS]
        {"Proxy/GPS", "Address", "", TEXT(ProxyAddress)},
        {"Proxy/GPS", "Port", "0", INT(ProxyPort)},
        {"Proxy/GPS", "User", "", TEXT(ProxyUser)},
        {"Proxy/GPS", "Pass", "", nullptr, nullptr},
        {"Proxy/GPS", "Proxy", "0", BOOL(Proxy)},
        {"Proxy/GPS", "Protocol", "0", INT(ProxyProtocol)},
        {"Proxy/GPS", "GPS Port", "1", INT(GPSPort)},
        {"Proxy/GPS", "GPS On", "0", BOOL(GPSOn)},
        {"Proxy/GPS", "GPS Device", "", TEXT(GPSDevice)},
        {"Proxy/GPS", "GPS Quelle", "0", INT(GPSSource)},
        {"Proxy/GPS", "GPSD Host", "localhost", TEXT(GPSDHost)},
        {"Proxy/GPS", "GPSD Port", "2947", INT(GPSDPort)},
        {"Proxy/GPS", "GPS Log", "0", BOOL(GPSLog)},
    };
    return keys;
}

#undef TEXT
#undef BOOL
#undef INT

// An entry with an editions list is read and written only for those editions.
bool AppliesTo(const Key& k, EditionKind e)
{
    if (k.editions.empty()) return true;
    for (EditionKind x : k.editions)
        if (x == e) return true;
    return false;
}

// Returns a pointer into the settings for the three password keys and nullptr for every other key.
// Reading and writing use it to send those keys around the table's read and write.
QString* PasswordField(ProgramState& s, const QString& key)
{
    if (key == QLatin1String("Gruppen Pw")) return &s.settings.GruppenPw;
    if (key == QLatin1String("FTP Pw")) return &s.settings.FTPPw;
    if (key == QLatin1String("Pass")) return &s.settings.ProxyPass;
    return nullptr;
}

// Protected form first; otherwise the older forms (scrambled, or plain for "Pass").
// A protected value this user's key cannot open reads as empty and is kept
// aside, so that writing the file does not replace it by nothing.
QString ReadPassword(ProgramState& s, const QString& key, const QString& stored)
{
    // Any entry kept aside from an earlier read is dropped first, so a value set aside before
    // cannot outlive the new read.
    s.UnopenedPasswords.erase(key);
    if (stored.isEmpty()) return {};
    // When the stored text cannot be opened with this key, the password reads as empty. The stored
    // text goes into UnopenedPasswords, and WriteConfiguration writes it back unchanged.
    if (SecretStore::IsProtected(stored)) {
        const auto clear = Secrets(s).Unprotect(stored);
        if (!clear) s.UnopenedPasswords[key] = stored;
        return clear.value_or(QString());
    }
    // In their older form, "Pass" is plain text and the other two are passed through ScrambleXor
    // with the byte from [Server] Scramble.
    if (key == QLatin1String("Pass")) return stored;
    return ScrambleXor(stored, s.settings.LegacyScrambleByte);
}

} // namespace

// Marvindo and Lindsor keep the file in ConfigDir unless in presentation mode; an installed
// program does the same. Otherwise the file lies beside the executable. The name is the
// executable's name with characters dropped: "velmar.exe" becomes "velmar.ini", and so does
// "velmar" without an extension. For the two editions, "abcdwxyz.exe" loses 8 characters and
// "abcdwxyz" loses 4, and both give "abcd.ini".
QString ConfigurationPath(const ProgramState& s)
{
    const bool perUser = (s.Edition == EditionKind::Marvindo || s.Edition == EditionKind::Lindsor) &&
                         !s.PresentationMode;
    // Installed read-only, the file lies with the user's configuration too.
    const QString dir = perUser || s.Installed ? s.ConfigDir
                                               : QFileInfo(s.ExecutablePath).absolutePath() + QLatin1Char('/');
    // The original drops ".exe" (4 characters), 8 for two editions; a Linux
    // executable has no extension, so 4 characters fewer are dropped then.
    QString name = s.ExecutableName;
    // A name counts as having an extension when its fourth character from the end is a dot, as in
    // ".exe".
    const bool hasExtension = name.size() >= 4 && name[name.size() - 4] == QLatin1Char('.');
    int drop = s.Edition == EditionKind::Marvindo || s.Edition == EditionKind::Lindsor ? 8 : 4;
    if (!hasExtension) drop -= 4;
    // The drop is capped at the name's length, so a short name becomes empty and the file is just
    // ".ini".
    name.chop(std::min<int>(drop, name.size()));
    return dir + name + QStringLiteral(".ini");
}

namespace {
// The program's own folder when nothing else is known: never empty, so an
// empty path can never come to mean the current directory.
QString DefaultProgramDir(const ProgramState& s)
{
    // InstallDir wins when set. Otherwise the executable's folder is used, with a trailing slash.
    if (!s.InstallDir.isEmpty()) return s.InstallDir;
    return WithSlash(QFileInfo(s.ExecutablePath).absolutePath());
}

// Program, user, data, backup and update folders after the [Allgemeines]
// keys were read (or their first-run values applied).
void SettleDirectories(ProgramState& s)
{
    // An installation decides where its files are; a missing or empty
    // "Programm Pfad" means the program's own folder.
    if (s.Installed || s.ProgramDir.trimmed().isEmpty()) s.ProgramDir = DefaultProgramDir(s);
    s.ProgramDir = WithSlash(s.ProgramDir);
    // A portable program keeps its user files in the program folder. An installed one keeps its
    // UserDir unless that is empty.
    if (!s.Installed || s.UserDir.isEmpty()) s.UserDir = s.ProgramDir;
    if (s.DataDir.trimmed().isEmpty()) s.DataDir = s.UserDir + QStringLiteral("Daten/");
    s.DataDir = WithSlash(s.DataDir);
    // The backup and update folders are always derived from UserDir. The "Backup Pfad" and "Update
    // Pfad" keys are written but never read back.
    s.BackupDir = s.UserDir + QStringLiteral("bak/");
    s.UpdateDir = s.UserDir + QStringLiteral("update/");
}
} // namespace

// Creates each of the backup, update and data folders that is missing. A failed mkpath is not
// reported.
void SetUpDirectories(ProgramState& s)
{
    SettleDirectories(s);
    for (const QString& d : {s.BackupDir, s.UpdateDir, s.DataDir})
        if (!QFileInfo(d).isDir()) QDir().mkpath(d);
}

// Returns false when the file does not exist or cannot be loaded, leaving the state untouched.
bool ReadConfiguration(ProgramState& s)
{
    const QString path = ConfigurationPath(s);
    if (!QFileInfo(path).isFile()) return false;
    IniFile ini;
    if (!ini.Load(path)) return false;
    return ReadConfigurationFrom(s, ini, true);
}

bool ReadConfigurationFrom(ProgramState& s, const IniFile& ini, bool createDirectories)
{
    // The scramble byte is read before the table, so ReadPassword can undo older scrambled
    // passwords. Only its low 8 bits count, and text that is not a number leaves the previous
    // byte.
    if (auto b = ini.Value(QStringLiteral("Server"), QStringLiteral("Scramble"))) {
        bool ok = false;
        const int v = b->toInt(&ok);
        if (ok) s.settings.LegacyScrambleByte = v & 0xFF;
    }
    // Holds "section/key" in the same form as KeyName, so the key that threw can be recorded after
    // the catch.
    QString current; // "section/key" being read
    try {
        QString previousSection;
        for (const Key& k : Keys()) {
            current = QString::fromUtf8(k.section) + QLatin1Char('/') + QString::fromUtf8(k.key);
            const QString section = QString::fromUtf8(k.section);
            // The folders are settled at the first key after [Allgemeines], so once per read. The
            // Region keys and later ones see final folders. A failure within [Allgemeines] returns
            // before this point.
            if (section != previousSection && previousSection == QLatin1String("Allgemeines")) {
                if (createDirectories) SetUpDirectories(s);
                else SettleDirectories(s);
            }
            previousSection = section;
            // previousSection is updated before this skip, so a section change is still seen when
            // a section's first key is write-only or belongs to another edition.
            if (!k.missing || !AppliesTo(k, s.Edition)) continue;
            const QString key = QString::fromUtf8(k.key);
            const std::optional<QString> stored = ini.Value(section, key);
            const QString value = stored ? *stored : QString::fromUtf8(k.missing);
            // Passwords take the raw stored text, even when empty. ReadPassword turns empty into
            // an empty password.
            if (QString* pw = PasswordField(s, key)) {
                *pw = ReadPassword(s, key, value);
                continue;
            }
            // An empty value is read as if the key were absent.
            k.read(s, stored && !stored->isEmpty() ? *stored : QString::fromUtf8(k.missing));
        }
    } catch (const ReadFailure&) {
        // Keys before this one hold their read values; this key and later ones keep what the state
        // held before. The return value tells the caller that reading stopped early.
        s.UnreadableKey = current;
        return false;
    }
    s.UnreadableKey.clear();
    // WriteConfiguration skips writing only when Iniwrite was set both at load and now. Switching
    // it on or off during a session therefore still gets written once.
    s.IniwriteAtLoad = s.settings.Iniwrite;
    bool ok = false;
    // "07" gives package 7. Text that is not a number gives 0.
    s.PackageNumber = s.settings.Paket.trimmed().toInt(&ok);
    if (!ok) s.PackageNumber = 0;
    return true;
}

namespace {
// The values derived for writing: paths with their slash, the package and
// region texts.
void PrepareForWriting(ProgramState& s)
{
    // Paket and Last are taken from PackageNumber and RegionLetter. The stored texts therefore
    // follow those fields, whatever Paket and Last held before. A null region letter writes an
    // empty "Last".
    for (QString* d : {&s.BackupDir, &s.UpdateDir, &s.ProgramDir, &s.DataDir}) *d = WithSlash(*d);
    s.settings.Paket = TwoDigitText(s.PackageNumber);
    s.settings.Last = s.RegionLetter.isNull() ? QString() : QString(s.RegionLetter);
}

// Has the same "section/key" form as `current` in ReadConfigurationFrom, for example
// "Region/Nord", so it compares against UnreadableKey.
QString KeyName(const Key& k) { return QString::fromUtf8(k.section) + QLatin1Char('/') + QString::fromUtf8(k.key); }

// Reports the failure through Messages and returns false, so callers can write `return
// WriteFailed(path)`.
bool WriteFailed(const QString& path)
{
    Messages().Error(Text("Config", "WriteFailed").arg(QDir::toNativeSeparators(path)));
    return false;
}
} // namespace

// Only a read that stopped early leaves anything to remember. Otherwise the map stays empty, and
// every key is written from the state.
void RememberKeysNotTakenOver(ProgramState& s)
{
    s.KeysNotTakenOver.clear();
    if (s.UnreadableKey.isEmpty()) return;
    IniFile ini;
    if (!ini.Load(ConfigurationPath(s))) return;
    PrepareForWriting(s);
    bool reached = false; // keys from the one that stopped reading on were not read at all
    for (const Key& k : Keys()) {
        if (!AppliesTo(k, s.Edition)) continue;
        const QString name = KeyName(k);
        const QString key = QString::fromUtf8(k.key);
        const auto stored = ini.Value(QString::fromUtf8(k.section), key);
        if (name == s.UnreadableKey) {
            reached = true;
            // The unreadable key is not recorded, so the next write replaces its stored text with
            // the value in use now.
            continue; // takes the value used now: the file heals
        }
        if (!stored) continue;
        if (PasswordField(s, key)) {
            // Kept as stored until the user enters a new one.
            if (reached && !stored->isEmpty()) s.UnopenedPasswords[key] = *stored;
            continue;
        }
        // Records the text the program would write now. WriteConfiguration leaves the stored text
        // in place while the value still produces this same text.
        if (k.write) s.KeysNotTakenOver[name] = k.write(s);
    }
}

bool WriteConfiguration(ProgramState& s)
{
    const QString path = ConfigurationPath(s);
    if (s.settings.Iniwrite && s.IniwriteAtLoad) return true;
    PrepareForWriting(s);

    IniFile ini;
    // The load result is ignored: a missing file starts empty. Sections and keys the table does
    // not know are saved again unchanged.
    ini.Load(path); // keys the program does not know survive
    const SecretStore secrets = Secrets(s);
    for (const Key& k : Keys()) {
        if (!AppliesTo(k, s.Edition)) continue;
        const QString section = QString::fromUtf8(k.section);
        const QString key = QString::fromUtf8(k.key);
        if (QString* pw = PasswordField(s, key)) {
            const auto unopened = s.UnopenedPasswords.find(key);
            // A password left empty while one is kept aside gets the kept text written back, so it
            // is not lost.
            if (pw->isEmpty() && unopened != s.UnopenedPasswords.end()) {
                ini.SetValue(section, key, unopened->second); // kept until a new one is entered
                continue;
            }
            const QString stored = secrets.Protect(*pw);
            // A non-empty password that cannot be protected ends the whole write before Save, so
            // the file stays as it was.
            if (!pw->isEmpty() && stored.isEmpty()) return WriteFailed(path); // never fall back to clear text
            ini.SetValue(section, key, stored);
            continue;
        }
        if (!k.write) continue;
        const QString value = k.write(s);
        const auto kept = s.KeysNotTakenOver.find(KeyName(k));
        // The stored text is left when the value is unchanged since RememberKeysNotTakenOver and
        // the key is in the file. For example, an unread "Nord" of "700" stays in the file while
        // the program uses 65.0 and writes "650".
        if (kept != s.KeysNotTakenOver.end() && kept->second == value && ini.Value(section, key)) continue;
        ini.SetValue(section, key, value);
    }
    // Creates the folder first, for a per-user ConfigDir that does not exist yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!ini.Save(path)) return WriteFailed(path);
    // A password entered anew replaces the one kept aside.
    for (auto it = s.UnopenedPasswords.begin(); it != s.UnopenedPasswords.end();)
        it = PasswordField(s, it->first)->isEmpty() ? std::next(it) : s.UnopenedPasswords.erase(it);
    return true;
}

// Several values here differ from the table's absent-key texts, for example Grid 50 against "0"
// and FTP Passive Mode off against "1". Paket "00" does not reach the file as set, because
// PrepareForWriting rewrites it from PackageNumber 1. Data export starts on only for Marvindo and
// Lindsor.
void ApplyFirstRunValues(ProgramState& s)
{
    Settings& c = s.settings;
    s.ProgramDir = DefaultProgramDir(s);
    s.DataDir.clear(); // the user's own "Daten/", see SettleDirectories
    SettleDirectories(s);
    c.LoeschAutom = true;
    c.LoeschTag = 4;
    c.Sat_bk = c.Bmp_bk = c.Vh_bk = c.XX_bk = c.Akt_bk = false;
    c.DatenExport = (s.Edition == EditionKind::Marvindo || s.Edition == EditionKind::Lindsor) ? 1 : 0;
    c.Grid = 50;
    c.FarbeKueste = 0;
    c.BreiteKueste = 0;
    c.GradMin = false;
    c.FFUnit = 0;
    c.Paket = QStringLiteral("00");
    s.PackageNumber = 1;
    s.MapWindow = GeoBox{};
    c.Class = 0;
    c.Motor = 0.0;
    c.Limitsea = c.Limitff = 0;
    c.MitMotor = false;
    c.Schiffstyp = true;
    c.Device = QStringLiteral("Provider");
    c.Connection = ConnectionKind::DialUpProvider;
    c.Dfue = QStringLiteral("+49 40 555 0199");
    c.GruppenName = QStringLiteral("velmar");
    c.FTPAutomatisch = true;
    c.CloseConnection = true;
    c.FTPPassiveMode = false;
    c.Dichte = 10;
    c.Wind = c.Plot1 = c.WindPfeiletc = c.Temperatur = c.Druck = c.Rain = true;
    c.Plot2 = c.NurWindPfeil = false;
    c.RainStyle = 0;
    c.RasterHorizontal = c.RasterVertikal = c.Staedte = c.Map = c.Seewege = c.RegionIV = false;
    c.Icons = false;
    c.FontName = QStringLiteral("Courier New");
    c.FontSize = 10;
    c.Color = false;
    c.KartenIntervall = c.BildIntervall = 0;
    c.Felddarstellung = c.Meteogramme = c.Automatisch = c.Iniwrite = false;
    c.Analyse = c.Std24 = c.Std48 = c.Std72 = c.Satbild = false;
    c.Legende = 0;
    c.ProxyPort = 0;
    c.Proxy = false;
    c.ProxyProtocol = 0;
    c.GPSPort = 0;
    c.GPSOn = false;
}

} // namespace velmar
