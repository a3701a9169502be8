/*
 * Runs FTP operations through libcurl easy handles inside one multi handle that a zero-interval Qt
 * timer drives. Each public operation calls Start to configure a fresh easy handle, and Step then
 * lets the library work for at most a short slice per event-loop turn. Library callbacks feed the
 * reply reader, the listing buffer or the output file. Every outcome is wrapped by Queue into a
 * closure that Flush emits only after curl_multi_perform has returned. A generation counter,
 * raised by Abort and Logout, silences closures of stopped operations. The multi handle outlives
 * single operations, so the login is reused until a fatal error, an aborted transfer or Logout
 * closes it.
 */
#include "access/FtpClient.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include "access/CurlLibrary.h"
#include <functional>
#include <map>

namespace velmar {

// Accepts "[v6]" with an optional ":port", "host:port" when exactly one colon appears, or else the
// whole text as the host. For example "example.org:2121" gives port 2121, "[::1]" gives host "::1"
// with the default port, and "a:b:c" is taken whole as a bare IPv6 host. Every rejection returns a
// HostPort with port 0, which Start reads as no usable host.
HostPort SplitHostPort(const QString& text, int defaultPort)
{
    HostPort r;
    QString t = text.trimmed();
    if (t.isEmpty()) return r;
    QString portText;
    if (t.startsWith(QLatin1Char('['))) {
        const int close = t.indexOf(QLatin1Char(']'));
        if (close < 0) return r;
        r.host = t.mid(1, close - 1);
        const QString rest = t.mid(close + 1);
        if (!rest.isEmpty()) {
            // After the closing bracket only ":port" may follow, so "[::1]x" is rejected.
            if (!rest.startsWith(QLatin1Char(':'))) return {};
            portText = rest.mid(1);
        }
    } else if (t.count(QLatin1Char(':')) == 1) {
        r.host = t.section(QLatin1Char(':'), 0, 0);
        portText = t.section(QLatin1Char(':'), 1);
    } else {
        r.host = t; // a name, or a bare IPv6 address
    }
    // Host names and addresses only: nothing that could end the URL or a command.
    const bool v6 = r.host.contains(QLatin1Char(':'));
    for (QChar c : r.host) {
        const ushort u = c.unicode();
        const bool ok = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '.' ||
                        u == '-' || u == '_' || (u == ':' && v6);
        if (!ok) return {};
    }
    // Checked after the character loop, so "[]" or ":21" also fail.
    if (r.host.isEmpty()) return {};
    if (portText.isEmpty()) {
        r.port = defaultPort;
    } else {
        bool ok = false;
        r.port = portText.toInt(&ok);
        // Non-numeric ports and ports outside 1..65535 reject the whole text, e.g. "host:0" or
        // "host:70000".
        if (!ok || r.port < 1 || r.port > 65535) return {};
    }
    return r;
}

namespace {

// The function-local static runs curl_global_init once per process, before the first multi handle
// is created.
void GlobalInit()
{
    static const bool done = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return true;
    }();
    (void)done;
}

// The work of the current easy handle; None means idle, which Busy reports and Step uses to stop
// the timer.
enum class Op { None, Login, Status, List, Retrieve };

} // namespace

struct FtpClient::Private {
    FtpClient* q;
    FtpEndpoint ep;
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    Op op = Op::None;
    curl_slist* quote = nullptr;
    QFile out;
    bool writeFailed = false;
    // lastReported starts at -1, so even a count of 0 bytes is reported once.
    qint64 bytes = 0, lastReported = -1;
    QElapsedTimer sinceReport;
    QByteArray listBuf;
    int listMax = 0;
    QString listName;
    QByteArray listCommand; // kept alive while the handle uses it
    FtpReplyReader reader;
    // Index in reader.replies() where this operation's replies begin, so an earlier operation's
    // reply is never taken as this one's.
    std::size_t opFirstReply = 0;
    // greeted is cleared with each new multi handle, so hostResolved fires once per fresh
    // connection.
    bool connected = false, greeted = false;
    QTimer stepTimer;
    // Set while Step runs the library, so a Step reached again meanwhile returns at once instead
    // of nesting curl_multi_perform.
    bool stepping = false;
    static constexpr int kSliceMs = 15; // longest time the window waits inside one step
    QFile log;
    // Texts replaced by asterisks in every logged line; filled by SetEndpoint.
    QStringList secrets;
    std::vector<std::function<void()>> queued; // signals waiting for the library call to return

    explicit Private(FtpClient* owner) : q(owner)
    {
        // Interval 0 fires the timer on every event-loop turn while an operation runs; q as
        // context ties the slot's lifetime to the client.
        stepTimer.setInterval(0);
        QObject::connect(&stepTimer, &QTimer::timeout, q, [this] { Step(); });
    }

    void EnsureMulti()
    {
        if (multi) return;
        GlobalInit();
        multi = curl_multi_init();
        greeted = false;
    }

    // Closes every connection; a live session is ended with QUIT by the library.
    void CloseAll()
    {
        RemoveEasy();
        if (multi) {
            curl_multi_cleanup(multi);
            multi = nullptr;
        }
        // Clearing connected makes the next Start log in afresh and send the afterLogin commands
        // again.
        stepTimer.stop();
        connected = false;
    }

    // The handle is removed from the multi handle before it is freed; op None marks the client
    // idle.
    void RemoveEasy()
    {
        if (easy) {
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
            easy = nullptr;
        }
        if (quote) {
            curl_slist_free_all(quote);
            quote = nullptr;
        }
        if (out.isOpen()) out.close();
        op = Op::None;
    }

    // One step: let the library work until nothing is ready or the slice is
    // used up, waiting for the sockets in between; then back to the event loop.
    void Step()
    {
        if (!multi || stepping) return;
        stepping = true;
        QElapsedTimer slice;
        slice.start();
        for (;;) {
            int running = 0;
            curl_multi_perform(multi, &running);
            CheckDone();
            const qint64 left = kSliceMs - slice.elapsed();
            // Leaves once Finish or CloseAll has ended the work, or the 15 ms slice is spent;
            // after 12 ms, for example, the poll waits at most 3 ms for the sockets.
            if (!multi || op == Op::None || left <= 0) break;
            curl_multi_poll(multi, nullptr, 0, int(left), nullptr);
        }
        stepping = false;
        // With no operation left the timer stops, so an idle client does not keep waking the event
        // loop.
        if (op == Op::None) stepTimer.stop();
        // Flush runs after stepping is cleared, so handlers may start the next operation, whose
        // Start and Step then work normally.
        Flush();
    }

    void Flush()
    {
        // Emitting may run a dialog (and with it more steps): take the list first.
        auto events = std::move(queued);
        queued.clear();
        // A handler may delete the client; the QPointer then ends the loop before freed members
        // are touched.
        QPointer<FtpClient> self(q);
        for (auto& e : events) {
            if (!self) return;
            e();
        }
    }

    // Events of an operation the user stopped are dropped.
    int generation = 0;
    // Each closure keeps the generation of its queueing; if Abort or Logout has raised it before
    // Flush runs, the closure does nothing.
    void Queue(std::function<void()> f)
    {
        queued.push_back([this, g = generation, f = std::move(f)] {
            if (g == generation) f();
        });
    }

    // At most one signal per 100 ms unless forced, and never the same count twice in a row.
    void ReportProgress(bool force)
    {
        if (bytes == lastReported) return;
        if (!force && sinceReport.isValid() && sinceReport.elapsed() < 100) return;
        lastReported = bytes;
        sinceReport.restart();
        const qint64 b = bytes;
        Queue([this, b] { emit q->progress(b); });
    }

    // Drains every completion message but finishes only the current handle; Finish may call
    // CloseAll, which nulls multi and ends the loop.
    void CheckDone()
    {
        if (op == Op::Retrieve) ReportProgress(false);
        int left = 0;
        while (multi) {
            CURLMsg* m = curl_multi_info_read(multi, &left);
            if (!m) break;
            if (m->msg == CURLMSG_DONE && m->easy_handle == easy) Finish(m->data.result);
        }
    }

    QString LastMessage() const
    {
        const auto& all = reader.replies();
        if (all.size() > opFirstReply) return all.back().message();
        return {};
    }

    // Reads the response code and the write-failure flag before RemoveEasy frees the handle, then
    // queues exactly one outcome signal.
    void Finish(CURLcode result)
    {
        long response = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response);
        const Op done = op;
        const bool wrote = writeFailed;
        // The final count bypasses the throttle and is queued before transferComplete, so the last
        // progress matches the total.
        if (done == Op::Retrieve) {
            if (out.isOpen()) out.flush();
            ReportProgress(true);
        }
        RemoveEasy();
        const auto& all = reader.replies();
        if (result == CURLE_OK) {
            switch (done) {
            case Op::Login:
                connected = true;
                Queue([this] { emit q->loggedIn(); });
                break;
            case Op::Status: {
                // The newest reply of this operation; a default FtpReply when the server sent none
                // since Start.
                const FtpReply reply = all.size() > opFirstReply ? all.back() : FtpReply{};
                Queue([this, reply] { emit q->information(reply); });
                break;
            }
            case Op::List: {
                const QByteArray b = listBuf;
                Queue([this, b] { emit q->listing(b); });
                break;
            }
            case Op::Retrieve: {
                const qint64 b = bytes;
                Queue([this, b] { emit q->transferComplete(b); });
                break;
            }
            case Op::None: break;
            }
            return;
        }
        // The session survives a refused command; anything else ends it.
        const bool alive = result == CURLE_QUOTE_ERROR || result == CURLE_REMOTE_FILE_NOT_FOUND ||
                           result == CURLE_REMOTE_ACCESS_DENIED || result == CURLE_FTP_COULDNT_RETR_FILE;
        if (!alive) {
            connected = false;
            CloseAll(); // no half-open session is kept for the next operation
        }
        // A timeout gets its own signal instead of replyError; it is not a refused command, so the
        // session was already closed above.
        if (result == CURLE_OPERATION_TIMEDOUT) {
            Queue([this] { emit q->timedOut(); });
            return;
        }
        // Codes below 400 are no error codes and become 0; a 550 reply, for example, keeps 550
        // unless a case below changes it.
        int code = response >= 400 ? int(response) : 0;
        int local = 0;
        QString text = LastMessage();
        // Where the server gave no error code: 530 for a refused login, 426 with Closed for a
        // broken transfer, 425 for a failed data-connection setup; connect failures always report
        // 0 with NoConnection.
        switch (result) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
            code = 0;
            local = NoConnection;
            break;
        case CURLE_LOGIN_DENIED:
            if (!code) code = 530;
            break;
        // Counts as WriteFailed only when WriteCallback saw the local file write fall short.
        case CURLE_WRITE_ERROR:
            if (wrote) {
                code = 0;
                local = WriteFailed;
            }
            break;
        case CURLE_PARTIAL_FILE:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
        case CURLE_GOT_NOTHING:
            if (!code) {
                code = 426;
                local = Closed;
            }
            break;
        case CURLE_FTP_WEIRD_PASV_REPLY:
        case CURLE_FTP_CANT_GET_HOST:
        case CURLE_FTP_ACCEPT_FAILED:
        case CURLE_FTP_ACCEPT_TIMEOUT:
        case CURLE_FTP_PORT_FAILED:
            if (!code) code = 425;
            break;
        default: break;
        }
        // Local failures, and failures without a reply of this operation, carry libcurl's own
        // error text.
        if (text.isEmpty() || local) text = QString::fromUtf8(curl_easy_strerror(result));
        Queue([this, code, text, local] { emit q->replyError(code, text, local); });
    }

    // Only replies added by this chunk are checked, and only the first 220 greeting of the multi
    // handle queues hostResolved. Returning len tells libcurl the whole chunk was taken.
    static size_t HeaderCallback(char* buf, size_t size, size_t n, void* userp)
    {
        auto* d = static_cast<Private*>(userp);
        const size_t len = size * n;
        const std::size_t before = d->reader.replies().size();
        d->reader.Feed(QByteArray(buf, qsizetype(len)));
        for (std::size_t i = before; i < d->reader.replies().size(); ++i)
            if (d->reader.replies()[i].code == 220 && !d->greeted) {
                d->greeted = true;
                d->Queue([d] { emit d->q->hostResolved(); });
            }
        return len;
    }

    // A listing keeps at most listMax bytes but always returns len so the transfer runs on; with
    // listMax 1000, two 800-byte chunks keep 800 and then 200. For a download, a short write sets
    // writeFailed and returns 0, which aborts the transfer with CURLE_WRITE_ERROR.
    static size_t WriteCallback(char* buf, size_t size, size_t n, void* userp)
    {
        auto* d = static_cast<Private*>(userp);
        const size_t len = size * n;
        if (d->op == Op::List) {
            const qsizetype room = d->listMax - d->listBuf.size();
            if (room > 0) d->listBuf.append(buf, std::min<qsizetype>(room, qsizetype(len)));
            return len; // the rest is read and dropped
        }
        if (d->out.write(buf, qint64(len)) != qint64(len)) {
            d->writeFailed = true;
            return 0;
        }
        d->bytes += qint64(len);
        return len;
    }

    // Masks the argument of PASS or ACCT lines, then every non-empty secret anywhere in the line.
    QString Masked(QString line) const
    {
        static const QRegularExpression pass(QStringLiteral("^(PASS|ACCT)\\s.*$"),
                                             QRegularExpression::CaseInsensitiveOption);
        line.replace(pass, QStringLiteral("\\1 ********"));
        for (const QString& s : secrets)
            if (s.size() > 0) line.replace(s, QStringLiteral("********"));
        return line;
    }

    // Only outgoing and incoming header lines and informational text are written, one line each
    // with a timestamp and ">", "<" or "*"; without an open log they go to stderr.
    static int DebugCallback(CURL*, curl_infotype type, char* data, size_t size, void* userp)
    {
        auto* d = static_cast<Private*>(userp);
        const bool trace = !d->log.isOpen();
        const char* mark = type == CURLINFO_HEADER_OUT ? "> " : type == CURLINFO_HEADER_IN ? "< " :
                           type == CURLINFO_TEXT       ? "* " : nullptr;
        if (!mark) return 0;
        const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss "));
        for (QByteArray line : QByteArray(data, qsizetype(size)).split('\n')) {
            if (line.endsWith('\r')) line.chop(1);
            if (line.isEmpty()) continue;
            const QByteArray out =
                (stamp + QLatin1String(mark) + d->Masked(QString::fromLatin1(line)) + QLatin1Char('\n')).toUtf8();
            if (trace) std::fwrite(out.constData(), 1, size_t(out.size()), stderr);
            else d->log.write(out);
        }
        if (d->log.isOpen()) d->log.flush();
        return 0;
    }

    QString Url(const QString& name) const
    {
        const HostPort hp = SplitHostPort(ep.host);
        QString host = hp.host.contains(QLatin1Char(':')) ? QLatin1Char('[') + hp.host + QLatin1Char(']') : hp.host;
        return QStringLiteral("ftp://%1:%2/%3")
            .arg(host)
            .arg(hp.port)
            .arg(QString::fromLatin1(QUrl::toPercentEncoding(name)));
    }

    // Returns false, leaving the session as it is, when the host is unusable, a login text holds
    // CR, LF or NUL, or no handle can be made. Otherwise it drops any earlier handle, configures a
    // new one and starts the timer.
    bool Start(Op what, const QString& name, const QStringList& commands)
    {
        if (easy) RemoveEasy();
        if (SplitHostPort(ep.host).port == 0) return false;
        // A line end inside a login text would smuggle in a command of its own.
        auto unsafe = [](const QString& t) {
            return t.contains(QLatin1Char('\r')) || t.contains(QLatin1Char('\n')) || t.contains(QChar(0));
        };
        if (unsafe(ep.user) || unsafe(ep.password)) return false;
        for (const QString& c : ep.afterLogin)
            if (unsafe(c)) return false;
        EnsureMulti();
        easy = curl_easy_init();
        if (!easy) return false;
        op = what;
        bytes = 0;
        lastReported = -1;
        writeFailed = false;
        opFirstReply = reader.replies().size();
        const QByteArray url = Url(name).toUtf8();
        const QByteArray user = ep.user.toUtf8(), pass = ep.password.toUtf8();
        curl_easy_setopt(easy, CURLOPT_URL, url.constData());
        curl_easy_setopt(easy, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(easy, CURLOPT_PASSWORD, pass.constData());
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 1L);
        curl_easy_setopt(easy, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_NOCWD));
        curl_easy_setopt(easy, CURLOPT_TRANSFERTEXT, 0L);
        curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, 512L * 1024);
        // At least 1 s, used for connecting, each reply, accepting an active-mode data connection
        // and a transfer slower than 1 byte/s for that long.
        const long t = std::max(1, ep.timeoutSeconds);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, t);
        curl_easy_setopt(easy, CURLOPT_SERVER_RESPONSE_TIMEOUT, t);
        curl_easy_setopt(easy, CURLOPT_ACCEPTTIMEOUT_MS, t * 1000);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, t);
        // nullptr keeps passive mode; "-" asks for active mode on the default address.
        curl_easy_setopt(easy, CURLOPT_FTPPORT, ep.passive ? nullptr : "-");
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Private::HeaderCallback);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Private::WriteCallback);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        // The protocol log, or with VELMAR_FTP_TRACE set the conversation on
        // stderr for diagnosis; passwords masked in both.
        if (log.isOpen() || qEnvironmentVariableIsSet("VELMAR_FTP_TRACE")) {
            curl_easy_setopt(easy, CURLOPT_DEBUGFUNCTION, &Private::DebugCallback);
            curl_easy_setopt(easy, CURLOPT_DEBUGDATA, this);
            curl_easy_setopt(easy, CURLOPT_VERBOSE, 1L);
        }
        // The commands after the login run only when the session is new.
        if (!connected)
            for (const QString& c : ep.afterLogin) quote = curl_slist_append(quote, c.toUtf8().constData());
        for (const QString& c : commands) quote = curl_slist_append(quote, c.toUtf8().constData());
        if (quote) curl_easy_setopt(easy, CURLOPT_QUOTE, quote);
        // Login and Status fetch no file, so only the login and the quote commands run.
        if (what != Op::Retrieve && what != Op::List) curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        if (what == Op::List) {
            listBuf.clear();
            // List passes an empty name, so the listing comes from a LIST request on the root URL
            // naming listName.
            listCommand = ("LIST " + listName).toUtf8();
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, listCommand.constData());
        }
        curl_multi_add_handle(multi, easy);
        stepTimer.start();
        return true;
    }
};

FtpClient::FtpClient(QObject* parent) : QObject(parent), d(std::make_unique<Private>(this)) {}

// Pending signals are dropped before CloseAll, so none is emitted for a client being destroyed.
FtpClient::~FtpClient()
{
    d->queued.clear();
    d->CloseAll();
}

// Collects the secrets to mask: the password and the argument of each "PASS " afterLogin command,
// e.g. "abc" from "PASS abc". Any open log is closed and the new one opened for appending.
void FtpClient::SetEndpoint(const FtpEndpoint& endpoint)
{
    d->ep = endpoint;
    d->secrets.clear();
    if (!endpoint.password.isEmpty()) d->secrets << endpoint.password;
    for (const QString& c : endpoint.afterLogin)
        if (c.startsWith(QLatin1String("PASS "), Qt::CaseInsensitive) && c.size() > 5) d->secrets << c.mid(5);
    if (d->log.isOpen()) d->log.close();
    if (!endpoint.logFile.isEmpty()) {
        d->log.setFileName(endpoint.logFile);
        // The log can hold user names: readable by its owner only.
        if (d->log.open(QIODevice::Append | QIODevice::WriteOnly, QFile::ReadOwner | QFile::WriteOwner))
            d->log.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
}

const FtpEndpoint& FtpClient::Endpoint() const { return d->ep; }

// One Step right away gets the connection going; the timer carries it on.
bool FtpClient::Login()
{
    if (!d->Start(Op::Login, QString(), {})) return false;
    d->Step();
    return true;
}

// When Start refuses, nothing is queued and no signal follows.
void FtpClient::Status(const QString& name)
{
    if (d->Start(Op::Status, QString(), {QStringLiteral("STAT ") + name})) d->Step();
}

// A negative maxBytes counts as 0: the listing is then read and dropped whole.
void FtpClient::List(const QString& name, int maxBytes)
{
    d->listMax = std::max(0, maxBytes);
    d->listName = name;
    if (d->Start(Op::List, QString(), {})) d->Step();
}

// The local file is opened, and so truncated, before Start; a refused start closes it again.
bool FtpClient::Retrieve(const QString& name, const QString& localPath)
{
    if (d->out.isOpen()) d->out.close();
    d->out.setFileName(localPath);
    if (!d->out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    if (!d->Start(Op::Retrieve, name, {})) {
        d->out.close();
        return false;
    }
    d->Step();
    return true;
}

// Raising generation drops queued outcomes of the stopped operation. Only a running listing or
// download also closes the whole session, and only these two return true.
bool FtpClient::Abort()
{
    ++d->generation;
    const bool running = d->op == Op::Retrieve || d->op == Op::List;
    if (d->easy) {
        d->RemoveEasy();
        if (running) d->CloseAll(); // the data connection was cut: start afresh next time
    }
    return running;
}

// loggedOut is posted through a zero timer only when a session or multi handle existed, and the
// QPointer skips it if the client is gone first.
void FtpClient::Logout()
{
    ++d->generation;
    const bool was = d->connected || d->multi;
    d->CloseAll();
    if (d->log.isOpen()) d->log.flush();
    if (was) {
        QPointer<FtpClient> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self) emit self->loggedOut();
        });
    }
}

bool FtpClient::Connected() const { return d->connected; }
bool FtpClient::Busy() const { return d->op != Op::None; }
qint64 FtpClient::BytesReceived() const { return d->bytes; }
const std::vector<FtpReply>& FtpClient::Replies() const { return d->reader.replies(); }

} // namespace velmar
