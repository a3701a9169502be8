// velmar-archive: unpacks data packages and writes, restores and lists the
// backup archive with the program's own code.
//
//   velmar-archive [-v] unzip PACKAGE DIR
//   velmar-archive [-v] backup ARCHIVE DIR [MASK...]   (masks in DIR; default
//                       *.bmp *.jpg *.vh? *.ao? *.xx?)
//   velmar-archive [-v] restore ARCHIVE DIR
//   velmar-archive list ARCHIVE                        (a package or a backup)
//
// Exit status: 0 success, 1 failure, 2 usage, 3 done but entries that would
// have been written outside DIR (or links, devices) were left out.
#include "access/BackupArchive.h"
#include "access/PackageArchive.h"
#include "data/Messages.h"
#include "data/Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

using namespace velmar;

namespace {

// Returns 2, which main passes on as the usage error status.
int Usage()
{
    std::fputs("usage: velmar-archive [-v] unzip PACKAGE DIR\n"
               "       velmar-archive [-v] backup ARCHIVE DIR [MASK...]\n"
               "       velmar-archive [-v] restore ARCHIVE DIR\n"
               "       velmar-archive list ARCHIVE\n",
               stderr);
    return 2;
}

// Output is converted to the local 8-bit encoding for stdout.
void Print(const QString& line) { std::printf("%s\n", line.toLocal8Bit().constData()); }

// Messages go to stderr; warnings are counted for the exit status.
class ToolSink : public MessageSink {
public:
    // Only warnings affect the exit status, and only for restore (3 instead of 0).
    int warnings = 0, errors = 0;
    // The comma operator prints first, then counts.
    void Warning(const QString& text) override { Put("warning", text), ++warnings; }
    void Error(const QString& text) override { Put("error", text), ++errors; }
    void Information(const QString& text) override { Put("info", text); }
    // The int argument is ignored, and a fatal message counts as an error.
    void FatalCancel(const QString& text, int) override { Put("fatal", text), ++errors; }

private:
    static void Put(const char* kind, const QString& text)
    {
        std::fprintf(stderr, "velmar-archive: %s: %s\n", kind, text.toLocal8Bit().constData());
    }
};

// Makes the path absolute with a trailing slash, so that masks and entry names can be appended
// directly; "data" becomes "<cwd>/data/".
QString Dir(const QString& path) { return QDir(path).absolutePath() + QLatin1Char('/'); }

// Receives each backup entry as BeginEntry, then Data chunks, then EndEntry. It only adds up the
// chunk sizes and prints one line per entry; returning true lets the reading go on.
class Lister : public BackupVisitor {
public:
    bool BeginEntry(const BackupEntry& e) override
    {
        // The stored bytes are turned into a name using the local file name encoding.
        name_ = QFile::decodeName(e.storedName);
        time_ = UnpackDosTime(e.dosTime);
        size_ = 0;
        return true;
    }
    bool Data(const char*, qsizetype size) override
    {
        size_ += size;
        return true;
    }
    bool EndEntry() override
    {
        // The size is right-aligned in 12 columns, followed by the local time and the name.
        Print(QStringLiteral("%1  %2  %3").arg(size_, 12).arg(time_.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), name_));
        return true;
    }

private:
    QString name_;
    QDateTime time_;
    qint64 size_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // A LANG value starting with "de" selects German; anything else, including no LANG at all,
    // selects English.
    SetLanguage(qEnvironmentVariable("LANG").startsWith(QLatin1String("de")) ? Language::German : Language::English);
    ToolSink sink;
    // While guard lives, the Messages() calls below reach sink. This is how restore's warnings
    // become exit status 3.
    ScopedMessageSink guard(sink);

    QStringList args = app.arguments().mid(1);
    bool verbose = false;
    // The progress switch is recognised only as the very first argument.
    if (!args.isEmpty() && (args.first() == QLatin1String("-v") || args.first() == QLatin1String("--progress"))) {
        verbose = true;
        args.removeFirst();
    }
    if (args.isEmpty()) return Usage();
    const QString command = args.takeFirst();
    // A progress line is printed only when the percentage changes. The callback always returns
    // true, so the work is never cancelled from here.
    int lastPercent = -1;
    const ArchiveProgress progress = [&](const QString& file, int percent) {
        if (verbose && percent != lastPercent) {
            std::fprintf(stderr, "%3d%% %s\n", percent, file.toLocal8Bit().constData());
            lastPercent = percent;
        }
        return true;
    };

    // Each skipped entry is reported as a warning first. A failure gives 1, otherwise any skipped
    // entry turns success into 3.
    if (command == QLatin1String("unzip") && args.size() == 2) {
        const ExtractResult r = ExtractPackage(args[0], Dir(args[1]), progress);
        for (const QString& name : r.skipped) Messages().Warning(QStringLiteral("not written: ") + name);
        if (!r.ok()) {
            Messages().Error(ExtractFailureText(r, QFileInfo(args[0]).fileName()) + QStringLiteral(" (") + r.detail +
                             QLatin1Char(')'));
            return 1;
        }
        return r.skipped.isEmpty() ? 0 : 3;
    }
    // Masks given on the command line are taken relative to DIR. Without masks, all five backup
    // kinds are switched on and BackupMasks builds the default list.
    if (command == QLatin1String("backup") && args.size() >= 2) {
        const QString dir = Dir(args[1]);
        QStringList masks;
        for (const QString& m : args.mid(2)) masks << dir + m;
        if (masks.isEmpty()) {
            Settings all;
            all.Bmp_bk = all.Sat_bk = all.Vh_bk = all.Akt_bk = all.XX_bk = true;
            masks = BackupMasks(all, dir);
        }
        return WriteBackupArchive(masks, args[0], progress) ? 0 : 1;
    }
    if (command == QLatin1String("restore") && args.size() == 2) {
        // A missing archive is reported before any restore is attempted.
        if (!QFileInfo::exists(args[0])) {
            Messages().Error(QStringLiteral("no backup archive ") + args[0]);
            return 1;
        }
        if (!RestoreBackupArchive(args[0], Dir(args[1]), progress)) return 1;
        return sink.warnings == 0 ? 0 : 3;
    }
    if (command == QLatin1String("list") && args.size() == 1) {
        QFile f(args[0]);
        if (!f.open(QIODevice::ReadOnly)) {
            Messages().Error(BackupErrorText(BackupError::ReadArchive));
            return 1;
        }
        // peek leaves the read position unchanged. "PK" marks a zip package, which ListPackage
        // reopens by name; anything else is read as a backup from the open file.
        if (f.peek(2) == "PK") {
            f.close();
            QList<PackageEntry> entries;
            QString error;
            if (!ListPackage(args[0], entries, &error)) {
                Messages().Error(QStringLiteral("zip-archiv ") + QFileInfo(args[0]).fileName() + QStringLiteral(" corrupt (") +
                                 error + QLatin1Char(')'));
                return 1;
            }
            for (const PackageEntry& e : entries)
                Print(QStringLiteral("%1  %2  %3").arg(e.size, 12).arg(e.modified.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), e.name));
            return 0;
        }
        Lister lister;
        const BackupError e = ReadBackupArchive(f, lister);
        if (e != BackupError::None) {
            Messages().Error(BackupErrorText(e));
            return 1;
        }
        return 0;
    }
    // An unknown command or a wrong argument count for a known one ends up here.
    return Usage();
}
