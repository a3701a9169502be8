/*
 * Implements dial-up connections in three forms: base defaults that name stages and refuse entry
 * changes, NmcliDialUp that drives NetworkManager's command-line tool, and ScriptedDialUp that
 * replays a described sequence of signals on timers. NmcliDialUp's Dial runs nmcli without
 * blocking and turns its started and finished signals into stage, error and connected. After a
 * successful dial, a three-second timer polls the active connections and emits disconnected once
 * the line is gone. Error texts prefer the last standard-error line nmcli gave for a code over
 * built-in texts. MakeDialUp chooses an installed factory first, then the environment description,
 * and otherwise nmcli.
 */
#include "access/DialUp.h"

#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTimer>
#include <map>

namespace velmar {

// Stages 4 and 6 have no named constant here, and any other unknown number gets a generic text
// carrying the number, so 9 gives "Dial-up state 9".
QString DialUp::StageText(int stage) const
{
    switch (stage) {
    case OpeningPort: return QStringLiteral("Opening port");
    case PortOpened: return QStringLiteral("Port opened");
    case ConnectingDevice: return QStringLiteral("Connecting device");
    case DeviceConnected: return QStringLiteral("Device connected");
    case 4: return QStringLiteral("All devices connected");
    case Authenticating: return QStringLiteral("Authenticating");
    case 6: return QStringLiteral("Authentication notified");
    case Authenticated: return QStringLiteral("Authenticated");
    default: return QStringLiteral("Dial-up state %1").arg(stage);
    }
}

// The error text is written only when a pointer is given; the result is always false.
bool DialUp::NewEntry(QString* error)
{
    if (error) *error = QStringLiteral("Entries cannot be created here");
    return false;
}

bool DialUp::EditEntry(const QString&, QString* error)
{
    if (error) *error = QStringLiteral("Entries cannot be edited here");
    return false;
}

bool DialUp::DeleteEntry(const QString&, QString* error)
{
    if (error) *error = QStringLiteral("Entries cannot be deleted here");
    return false;
}

// ---------------------------------------------------------------- nmcli

namespace {

constexpr int kNotStarted = -1; // nmcli missing or would not start
// Applies to each wait separately: starting and finishing may each take 8 s, plus 1 s after a
// kill, so one RunSync can block about 17 s.
constexpr int kSyncTimeoutMs = 8000;

// One field list of nmcli's terse output: fields split at ':' except "\:".
QStringList TerseFields(const QString& line)
{
    QStringList fields;
    QString cur;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        // A backslash takes the next character literally, so "a\:b:c" gives "a:b" and "c"; a
        // trailing backslash is kept as an ordinary character.
        if (c == QLatin1Char('\\') && i + 1 < line.size()) {
            cur += line[++i];
        } else if (c == QLatin1Char(':')) {
            fields << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    // The last field is appended even when empty, so "a:" gives "a" and "".
    fields << cur;
    return fields;
}

// A process that never starts leaves code at kNotStarted and both texts empty.
struct RunResult {
    int code = kNotStarted;
    QString out, err;
};

RunResult RunSync(const QString& program, const QStringList& args)
{
    RunResult r;
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted(kSyncTimeoutMs)) return r;
    if (!p.waitForFinished(kSyncTimeoutMs)) {
        p.kill();
        p.waitForFinished(1000);
        r.code = 3; // nmcli's own code for a time-out
        r.err = QStringLiteral("Timeout expired");
        return r;
    }
    // A crash counts as exit code 1; standard error is trimmed so stored texts have no trailing
    // newline.
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : 1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError()).trimmed();
    return r;
}

// The secret key that holds a connection type's password.
QString PasswordKey(const QString& type)
{
    // Other types give an empty key, which makes Dial send no password file.
    if (type == QLatin1String("gsm")) return QStringLiteral("gsm.password");
    if (type == QLatin1String("cdma")) return QStringLiteral("cdma.password");
    if (type == QLatin1String("pppoe")) return QStringLiteral("pppoe.password");
    return {};
}

} // namespace

struct NmcliDialUp::Private {
    QString program;
    QString resolved; // full path, empty when nmcli is missing
    std::map<QString, QString> types;  // entry -> connection type
    std::map<int, QString> errorTexts; // last text nmcli gave per code
    // Held through QPointer, so it becomes null once deleteLater has run; Dial, HangUp and the
    // destructor test it to see whether a dial is still running.
    QPointer<QProcess> dialing;
    std::unique_ptr<QTemporaryFile> passwords;
    QString entry;   // the entry dialled here
    bool up = false; // the line dialled here is up
    QTimer watch;    // notices a line that went down by itself
};

// The program is looked up on PATH; if that fails but the name exists as a file path, it is used
// as given. The watch is started only after a successful dial.
NmcliDialUp::NmcliDialUp(QString program) : d(std::make_unique<Private>())
{
    d->program = std::move(program);
    d->resolved = QStandardPaths::findExecutable(d->program);
    if (d->resolved.isEmpty() && QFile::exists(d->program)) d->resolved = d->program;
    d->watch.setInterval(3000);
    connect(&d->watch, &QTimer::timeout, this, &NmcliDialUp::Poll);
}

NmcliDialUp::~NmcliDialUp()
{
    // Disconnecting before the kill stops the finished handler from running during destruction;
    // only a line dialled here is taken down, and only when hangUpOnDestroy_ is set.
    if (d->dialing) {
        d->dialing->disconnect(this);
        d->dialing->kill();
        d->dialing->waitForFinished(1000);
    }
    if (hangUpOnDestroy_ && d->up && !d->resolved.isEmpty())
        RunSync(d->resolved, {QStringLiteral("connection"), QStringLiteral("down"), QStringLiteral("id"), d->entry});
}

bool NmcliDialUp::Available() const { return !d->resolved.isEmpty(); }

QStringList NmcliDialUp::Entries(QString* error)
{
    QStringList names;
    if (!Available()) {
        if (error) *error = ErrorText(kNotStarted);
        return names;
    }
    const RunResult r = RunSync(d->resolved, {QStringLiteral("-t"), QStringLiteral("-f"), QStringLiteral("NAME,TYPE"),
                                              QStringLiteral("connection"), QStringLiteral("show")});
    // Standard error is stored under the exit code so ErrorText returns nmcli's own wording.
    if (r.code != 0) {
        d->errorTexts[r.code] = r.err;
        if (error) *error = ErrorText(r.code);
        return names;
    }
    // The type map is rebuilt only after a successful listing, so a failed call keeps the previous
    // map.
    d->types.clear();
    for (const QString& line : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList f = TerseFields(line);
        // Skips lines with fewer than two fields, with an empty name, or of loopback type.
        if (f.size() < 2 || f[0].isEmpty() || f[1] == QLatin1String("loopback")) continue;
        d->types[f[0]] = f[1];
        names << f[0];
    }
    return names;
}

bool NmcliDialUp::IsConnected(const QString& entry)
{
    if (!Available() || entry.isEmpty()) return false;
    const RunResult r = RunSync(d->resolved, {QStringLiteral("-t"), QStringLiteral("-f"), QStringLiteral("NAME"),
                                              QStringLiteral("connection"), QStringLiteral("show"),
                                              QStringLiteral("--active")});
    // Any nmcli failure counts as not connected, so Poll then reports the line as down.
    if (r.code != 0) return false;
    for (const QString& line : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (TerseFields(line).value(0) == entry) return true;
    return false;
}

void NmcliDialUp::Dial(const DialParameters& p)
{
    QPointer<NmcliDialUp> self(this);
    // Errors are posted to the event loop, so listeners connected just after Dial returns still
    // receive them; the QPointer drops the signal if the object is gone by then.
    auto fail = [self](int code) {
        QTimer::singleShot(0, self, [self, code] {
            if (self) emit self->error(code, self->ErrorText(code));
        });
    };
    if (!Available()) return fail(kNotStarted);
    // A second Dial while one runs is ignored and emits nothing.
    if (d->dialing) return; // one dial at a time
    d->entry = p.entry;
    // The connection type decides the password key; an unknown entry triggers a refresh of the
    // listing first.
    if (d->types.find(p.entry) == d->types.end()) Entries(nullptr);

    // "--wait 90" lets nmcli wait up to 90 seconds for activation before it gives up.
    QStringList args{QStringLiteral("--wait"), QStringLiteral("90"), QStringLiteral("connection"),
                     QStringLiteral("up"), QStringLiteral("id"), p.entry};
    // The password goes through a file only its owner can read, never the command line.
    d->passwords.reset();
    const auto type = d->types.find(p.entry);
    const QString key = type == d->types.end() ? QString() : PasswordKey(type->second);
    // Without a password or a known key no file is made; if the temporary file fails to open,
    // dialing goes ahead without a password.
    if (!p.password.isEmpty() && !key.isEmpty()) {
        d->passwords = std::make_unique<QTemporaryFile>();
        if (d->passwords->open()) {
            d->passwords->setPermissions(QFile::ReadOwner | QFile::WriteOwner);
            // One line per secret in the form key:password, for example "gsm.password:" followed
            // by the password.
            d->passwords->write((key + QLatin1Char(':') + p.password + QLatin1Char('\n')).toUtf8());
            d->passwords->flush();
            args << QStringLiteral("passwd-file") << d->passwords->fileName();
        }
    }

    auto* proc = new QProcess(this);
    d->dialing = proc;
    // OpeningPort is posted, so it reaches listeners before ConnectingDevice, which follows the
    // process start.
    QTimer::singleShot(0, this, [self] {
        if (self) emit self->stage(OpeningPort, self->StageText(OpeningPort));
    });
    connect(proc, &QProcess::started, this, [this] { emit stage(ConnectingDevice, StageText(ConnectingDevice)); });
    connect(proc, &QProcess::errorOccurred, this, [this, proc](QProcess::ProcessError e) {
        // Only a start failure is handled here; other process error kinds are ignored by this
        // handler.
        if (e != QProcess::FailedToStart) return;
        d->passwords.reset();
        proc->deleteLater();
        emit error(kNotStarted, ErrorText(kNotStarted));
    });
    // The password file is removed as soon as the process ends. A non-zero code stores stderr and
    // emits error; zero marks the line up, emits Authenticated, starts polling and emits
    // connected, in that order.
    connect(proc, &QProcess::finished, this, [this, proc](int code, QProcess::ExitStatus status) {
        d->passwords.reset();
        const QString err = QString::fromUtf8(proc->readAllStandardError()).trimmed();
        proc->deleteLater();
        if (status != QProcess::NormalExit) code = 1;
        if (code != 0) {
            d->errorTexts[code] = err;
            emit error(code, ErrorText(code));
            return;
        }
        d->up = true;
        emit stage(Authenticated, StageText(Authenticated));
        d->watch.start();
        emit connected();
    });
    proc->start(d->resolved, args);
}

void NmcliDialUp::HangUp()
{
    // Stopping the watch first keeps Poll from reporting a second disconnect during the hang-up.
    d->watch.stop();
    if (!Available() || d->entry.isEmpty()) return;
    // A running dial is disconnected before the kill, so its finished handler emits neither error
    // nor connected.
    if (d->dialing) {
        d->dialing->disconnect(this);
        d->dialing->kill();
        d->dialing->waitForFinished(1000);
        d->dialing->deleteLater();
        d->passwords.reset();
    }
    // Runs even when nothing was connected; disconnected is posted only if this object had the
    // line up.
    RunSync(d->resolved, {QStringLiteral("connection"), QStringLiteral("down"), QStringLiteral("id"), d->entry});
    if (d->up) {
        d->up = false;
        QPointer<NmcliDialUp> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self) emit self->disconnected();
        });
    }
}

void NmcliDialUp::Poll()
{
    // Emits disconnected at most once per connection, since up is cleared and the watch stopped.
    if (!d->up || IsConnected(d->entry)) return;
    d->up = false;
    d->watch.stop();
    emit disconnected();
}

QString NmcliDialUp::ErrorText(int code) const
{
    const auto it = d->errorTexts.find(code);
    // A stored nmcli text wins, but only its first line is returned.
    if (it != d->errorTexts.end() && !it->second.isEmpty()) return it->second.section(QLatin1Char('\n'), 0, 0);
    switch (code) {
    case kNotStarted: return QStringLiteral("NetworkManager (nmcli) is not installed");
    case 2: return QStringLiteral("Invalid dial-up entry");
    case 3: return QStringLiteral("No answer: the connection timed out");
    case 4: return QStringLiteral("The connection could not be activated");
    case 5: return QStringLiteral("The connection could not be taken down");
    case 8: return QStringLiteral("NetworkManager is not running");
    case 10: return QStringLiteral("The dial-up entry does not exist");
    default: return QStringLiteral("Dial-up error %1").arg(code);
    }
}

bool NmcliDialUp::CanEditEntries() const { return Available(); }

bool NmcliDialUp::NewEntry(QString* error)
{
    const QString editor = QStandardPaths::findExecutable(QStringLiteral("nm-connection-editor"));
    if (editor.isEmpty()) {
        if (error) *error = QStringLiteral("nm-connection-editor is not installed");
        return false;
    }
    // Blocks in RunSync, and success means RunSync reported exit code 0.
    return RunSync(editor, {QStringLiteral("--create"), QStringLiteral("--type=gsm")}).code == 0;
}

bool NmcliDialUp::EditEntry(const QString& entry, QString* error)
{
    const QString editor = QStandardPaths::findExecutable(QStringLiteral("nm-connection-editor"));
    if (editor.isEmpty() || !Available()) {
        if (error) *error = QStringLiteral("nm-connection-editor is not installed");
        return false;
    }
    // The editor is addressed by UUID; it is started detached, so true means only that it was
    // launched.
    const RunResult uuid = RunSync(d->resolved, {QStringLiteral("-g"), QStringLiteral("connection.uuid"),
                                                 QStringLiteral("connection"), QStringLiteral("show"),
                                                 QStringLiteral("id"), entry});
    if (uuid.code != 0) {
        d->errorTexts[uuid.code] = uuid.err;
        if (error) *error = ErrorText(uuid.code);
        return false;
    }
    QProcess::startDetached(editor, {QStringLiteral("--edit=") + uuid.out.trimmed()});
    return true;
}

bool NmcliDialUp::DeleteEntry(const QString& entry, QString* error)
{
    if (!Available()) {
        if (error) *error = ErrorText(kNotStarted);
        return false;
    }
    const RunResult r =
        RunSync(d->resolved, {QStringLiteral("connection"), QStringLiteral("delete"), QStringLiteral("id"), entry});
    if (r.code == 0) return true;
    d->errorTexts[r.code] = r.err;
    if (error) *error = ErrorText(r.code);
    return false;
}

// ---------------------------------------------------------------- scripted

ScriptedDialUp::ScriptedDialUp() = default;

ScriptedDialUp::~ScriptedDialUp()
{
    // Counts a hang-up for a line left up without emitting any signal.
    if (hangUpOnDestroy_ && lineUp) ++hangUps;
}

// Parses "name=value" parts separated by ';', for example
// "entries=A|B;up=1;dial=0,5@300,error:691". Without an entries part one default entry is used;
// "available" is false only for "0". In the example, dial gives Stage 0 after 150 ms, Stage 5
// after 300 ms, then Error 691 after 150 ms.
std::unique_ptr<ScriptedDialUp> ScriptedDialUp::FromDescription(const QString& text)
{
    auto f = std::make_unique<ScriptedDialUp>();
    f->entries = {QStringLiteral("Velmar GSM")};
    for (const QString& part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = part.section(QLatin1Char('='), 0, 0).trimmed();
        const QString value = part.section(QLatin1Char('='), 1);
        if (name == QLatin1String("entries")) {
            f->entries = value.split(QLatin1Char('|'), Qt::SkipEmptyParts);
        } else if (name == QLatin1String("available")) {
            f->available = value.trimmed() != QLatin1String("0");
        } else if (name == QLatin1String("up")) {
            f->lineUp = value.trimmed() == QLatin1String("1");
        } else if (name == QLatin1String("dial")) {
            f->script.clear();
            for (QString item : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                item = item.trimmed();
                int delay = 150; // slow enough to be seen in a demonstration
                if (item.contains(QLatin1Char('@'))) {
                    delay = item.section(QLatin1Char('@'), 1).toInt();
                    item = item.section(QLatin1Char('@'), 0, 0);
                }
                if (item == QLatin1String("connected"))
                    f->script.push_back({Step::Connected, 0, delay});
                else if (item == QLatin1String("disconnected"))
                    f->script.push_back({Step::Disconnected, 0, delay});
                else if (item.startsWith(QLatin1String("error:")))
                    f->script.push_back({Step::Error, item.mid(6).toInt(), delay});
                else
                    f->script.push_back({Step::Stage, item.toInt(), delay});
            }
        }
    }
    return f;
}

QStringList ScriptedDialUp::Entries(QString* error)
{
    if (!entriesError.isEmpty()) {
        if (error) *error = entriesError;
        return {};
    }
    return entries;
}

bool ScriptedDialUp::IsConnected(const QString&) { return lineUp; }

void ScriptedDialUp::Dial(const DialParameters& parameters)
{
    dials.push_back(parameters);
    // The new generation makes pending steps of any earlier dial stop when they fire.
    PlayFrom(0, ++generation_);
}

// Steps are scheduled one at a time, each timed from when the previous one fired, so the delays
// add up: 150 then 300 gives 450 ms in total.
void ScriptedDialUp::PlayFrom(std::size_t index, int generation)
{
    if (index >= script.size()) return;
    const Step step = script[index];
    QPointer<ScriptedDialUp> self(this);
    QTimer::singleShot(step.delayMs, this, [self, step, index, generation] {
        if (!self || generation != self->generation_) return; // hung up meanwhile
        switch (step.kind) {
        case Step::Stage: emit self->stage(step.value, self->StageText(step.value)); break;
        case Step::Error: emit self->error(step.value, self->ErrorText(step.value)); break;
        case Step::Connected:
            self->lineUp = true;
            emit self->connected();
            break;
        case Step::Disconnected:
            self->lineUp = false;
            emit self->disconnected();
            break;
        }
        // Rechecked because a slot connected to the emitted signal may have deleted the object.
        if (self) self->PlayFrom(index + 1, generation);
    });
}

void ScriptedDialUp::HangUp()
{
    // Every call is counted, and the generation bump cancels pending script steps even when no
    // line was up.
    ++hangUps;
    ++generation_;
    if (!lineUp) return;
    lineUp = false;
    QPointer<ScriptedDialUp> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self) emit self->disconnected();
    });
}

QString ScriptedDialUp::ErrorText(int code) const
{
    // Texts as a remote-access service gives them for its common codes.
    switch (code) {
    case 619: return QStringLiteral("The port was disconnected.");
    case 676: return QStringLiteral("The line is busy.");
    case 678: return QStringLiteral("There was no answer.");
    case 680: return QStringLiteral("There is no dial tone.");
    case 691: return QStringLiteral("Access was denied because the user name and/or password was invalid.");
    default: return QStringLiteral("Dial-up error %1").arg(code);
    }
}

bool ScriptedDialUp::NewEntry(QString*)
{
    ++created;
    entries << QStringLiteral("New entry %1").arg(created);
    return true;
}

bool ScriptedDialUp::EditEntry(const QString& entry, QString* error)
{
    if (!entries.contains(entry)) {
        // 623 is not among the listed codes, so the text is "Dial-up error 623".
        if (error) *error = ErrorText(623);
        return false;
    }
    ++edited;
    return true;
}

bool ScriptedDialUp::DeleteEntry(const QString& entry, QString* error)
{
    if (!entries.removeOne(entry)) {
        if (error) *error = QStringLiteral("The phone-book entry does not exist.");
        return false;
    }
    deleted << entry;
    return true;
}

// ---------------------------------------------------------------- factory

namespace {
// A function-local static exists from first use, so SetDialUpFactory works whenever it is called.
std::function<std::unique_ptr<DialUp>()>& Factory()
{
    static std::function<std::unique_ptr<DialUp>()> f;
    return f;
}
} // namespace

std::unique_ptr<DialUp> MakeDialUp()
{
    // An installed factory takes precedence over the VELMAR_FAKE_DIALUP description, and both over
    // nmcli.
    if (Factory()) return Factory()();
    if (qEnvironmentVariableIsSet("VELMAR_FAKE_DIALUP"))
        return ScriptedDialUp::FromDescription(qEnvironmentVariable("VELMAR_FAKE_DIALUP"));
    return std::make_unique<NmcliDialUp>();
}

void SetDialUpFactory(std::function<std::unique_ptr<DialUp>()> factory) { Factory() = std::move(factory); }

} // namespace velmar
