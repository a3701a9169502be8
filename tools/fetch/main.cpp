// velmar-fetch --config FILE [--host HOST:PORT] [--dir DIR] [--window] NAME...
//
// Fetches the named packages from the data server as the program's transfer
// window does (same settings file, dial-up, proxy, checks), without a window.
// Exit status 0 when every file arrived complete, 2 otherwise (1 for a
// wrong command line). Messages go to standard error.
#include "access/TransferSession.h"
#include "access/TransferWindow.h"
#include "app/Configuration.h"
#include "app/IniFile.h"
#include "data/Edition.h"
#include "data/TextFiles.h"
#include "data/ProgramState.h"
#include "data/Translation.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>
#include <memory>
#include <unistd.h>

using namespace velmar;

namespace {

void Usage()
{
    std::fprintf(stderr,
                 "usage: velmar-fetch --config FILE [--host HOST:PORT] [--dir DIR] [--window] NAME...\n"
                 "  --config FILE  the program's configuration file (login, connection, proxy)\n"
                 "  --host H:P     the data server instead of the configured one\n"
                 "  --dir DIR      where the packages go instead of the configured data directory\n"
                 "  --window       show the transfer window\n"
                 "Exit status: 0 every file arrived complete, 2 otherwise.\n");
}

// The terminal: status lines and messages on stderr, a moving percentage
// when stderr is a terminal.
class TerminalView : public TransferView {
public:
    // tty_ is fixed at construction from whether stderr (descriptor 2) is a terminal; the moving
    // percentage is shown only then.
    explicit TerminalView(QString name) : name_(std::move(name)), tty_(::isatty(2)) {}
    void SetStatus(const QString& t) override { Line(t); }
    void SetConnectionText(const QString&) override {}
    void SetFileText(const QString& t) override { Line(t); }
    // Rewrites the same line with a carriage return and only when the value changes; open_ records
    // that the line is unfinished.
    void SetProgress(int p) override
    {
        if (!tty_ || p == shown_) return;
        shown_ = p;
        std::fprintf(stderr, "\r%s %3d %%", name_.toLocal8Bit().constData(), p);
        open_ = true;
    }
    void Notify(Box, const QString& t) override { Line(QStringLiteral("velmar-fetch: ") + t); }
    // No one can answer at a terminal, so every question is printed and answered yes.
    bool Ask(Box, const QString& t) override
    {
        Line(t + QStringLiteral(" -> yes"));
        return true;
    }
    // Closes any unfinished percentage line so the shell prompt or the next run starts on a fresh
    // line.
    void Finished(int) override { EndProgress(); }

private:
    void EndProgress()
    {
        if (open_) std::fputc('\n', stderr);
        open_ = false;
    }
    // Empty texts and repeats of the last line are dropped; an open percentage line is ended first
    // so the message does not land after it.
    void Line(const QString& t)
    {
        if (t.isEmpty() || t == last_) return;
        last_ = t;
        EndProgress();
        std::fprintf(stderr, "%s\n", t.toLocal8Bit().constData());
    }
    QString name_, last_;
    bool tty_, open_ = false;
    int shown_ = -1;
};

} // namespace

int main(int argc, char** argv)
{
    QString config, host, dir;
    bool window = false;
    QStringList names;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        // Takes the next argument as the option's value and advances i past it; it returns false
        // when the option is the last argument.
        auto value = [&](QString* out) {
            if (i + 1 >= argc) return false;
            *out = QString::fromLocal8Bit(argv[++i]);
            return true;
        };
        if (a == QLatin1String("--config")) {
            // The comma expression prints the usage and exits with 1 for an option without its
            // value.
            if (!value(&config)) return Usage(), 1;
        } else if (a == QLatin1String("--host")) {
            if (!value(&host)) return Usage(), 1;
        } else if (a == QLatin1String("--dir")) {
            if (!value(&dir)) return Usage(), 1;
        } else if (a == QLatin1String("--window")) {
            window = true;
        } else if (a == QLatin1String("-h") || a == QLatin1String("--help")) {
            Usage();
            return 0;
        } else if (a.startsWith(QLatin1String("--"))) {
            Usage();
            return 1;
        } else {
            names << a;
        }
    }
    // A configuration file and at least one package name are both required.
    if (config.isEmpty() || names.isEmpty()) return Usage(), 1;

    std::unique_ptr<QCoreApplication> app;
    // A widget application is built only for --window; without it a core application suffices, so
    // no display is needed.
    if (window) app = std::make_unique<QApplication>(argc, argv);
    else app = std::make_unique<QCoreApplication>(argc, argv);

    ProgramState& s = State();
    const QFileInfo cfg(config);
    s.ExecutablePath = cfg.absoluteFilePath();
    s.ExecutableName = cfg.fileName();
    // Paths come from the configuration file's location: program and user directory are both its
    // folder, and the edition follows from its file name.
    s.ConfigDir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/velmar/");
    s.ProgramDir = WithSlash(cfg.absolutePath());
    s.UserDir = s.ProgramDir;
    if (const auto e = DetectEdition(cfg.fileName())) s.Edition = *e;
    IniFile ini;
    // A missing file, an unreadable one or a configuration that cannot be applied all end with
    // status 2.
    if (!cfg.isFile() || !ini.Load(cfg.absoluteFilePath()) || !ReadConfigurationFrom(s, ini, false)) {
        std::fprintf(stderr, "velmar-fetch: cannot read %s\n", config.toLocal8Bit().constData());
        return 2;
    }
    s.PackageName = s.settings.Paketname;
    s.RegionEastWest = s.settings.EastWest;
    // Falls back to language code "49" when the settings name none.
    SetLanguage(LanguageForCode(s.settings.Language.isEmpty() ? QStringLiteral("49") : s.settings.Language));
    // Command-line host and directory override the configured ones after the configuration is
    // read, so they win over the file.
    if (!host.isEmpty()) s.settings.FTPHost = host;
    if (!dir.isEmpty()) s.DataDir = WithSlash(QFileInfo(dir).absoluteFilePath());
    // The data directory must exist before any transfer starts; a failure to create it ends with
    // status 2.
    if (!QDir().mkpath(s.DataDir)) {
        std::fprintf(stderr, "velmar-fetch: cannot create %s\n", s.DataDir.toLocal8Bit().constData());
        return 2;
    }

    // The list is worked from its end: reversed, the names come in the order given.
    QStringList list(names.rbegin(), names.rend());
    // Through a proxy one file comes per connection.
    const QList<QStringList> runs = [&] {
        // With a proxy each name becomes its own run, in the order given; otherwise all names form
        // one run of the reversed list, so for A B C the run is C B A.
        QList<QStringList> r;
        if (s.settings.Proxy)
            for (const QString& n : names) r << QStringList{n};
        else
            r << list;
        return r;
    }();
    bool all = true;
    for (const QStringList& run : runs) {
        // The run's last entry names the request; for a single run that is the first name given.
        TransferRequest req = RequestFromState(s, run, run.last());
        if (req.packageName.isEmpty()) req.packageName = run.last();
        if (window) {
            // The result comes first and all last, so every run still takes place after one has
            // failed.
            all = RunTransferWindow(req) == TransferSucceeded && all;
        } else {
            // Without a window there is nothing to keep open, so the transfer ends without
            // waiting.
            req.closeDelayMs = 0;
            // The percentage line is labelled with the package name for a single file, with a
            // generic word otherwise.
            TerminalView view(run.size() == 1 ? run.first() : QStringLiteral("download"));
            all = RunTransfer(req, view) == TransferSucceeded && all;
        }
    }
    // Status 2 if any run did not succeed.
    return all ? 0 : 2;
}
