/*
 * Downloads the files of a package request from an FTP server, straight or through an FTP proxy,
 * if needed after dialling a phone-book entry through DialUp, and reports every step to a
 * TransferView. Activate chooses the path, and the FtpClient and DialUp signals then drive the
 * work. On the straight path it runs login, a status query per file, the size check and the
 * retrieve into a ".part" file, which is renamed into place once its size and zip form hold. On
 * the proxy path it runs login, a listing of the package file for its size, and the same retrieve.
 * Every end, good or bad, goes through the single-shot close timer, whose handler hangs up as
 * configured, drops partial files and reports Outcome once. RunTransfer runs a session in a local
 * event loop until that report.
 */
#include "access/TransferSession.h"

#include "data/ProgramState.h"
#include "data/Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <cmath>
#include <filesystem>

namespace velmar {

namespace {
// Group name under which T looks up every label text of this window.
constexpr const char* kWindow = "TransferWindow";
// Limit handed to FtpClient::List when the proxy path asks for the package file's listing.
constexpr int kListingBuffer = 25000;
// Shown untranslated, both as status and, on the proxy path, as file text.
const QString kTimeoutText = QStringLiteral("Server does not respond, transfer timeout!");

// Looks a label key up in this window's texts, for example T("STR4").
QString T(const char* key) { return Text(kWindow, QString::fromLatin1(key)); }
} // namespace

// Fills a request from the program state plus the caller's file list and package file;
// phoneBookMode and the other fields keep their defaults.
TransferRequest RequestFromState(const ProgramState& s, const QStringList& downloadList, const QString& packageFile)
{
    TransferRequest r;
    r.downloadList = downloadList;
    r.packageFile = packageFile;
    r.packageName = s.PackageName;
    r.regionEastWest = s.RegionEastWest;
    r.edition = s.Edition;
    r.dataDir = s.DataDir;
    r.userDir = s.UserDir;
    r.settings = s.settings;
    return r;
}

QString TransferSession::ServerHost(const Settings& s)
{
    const QString h = s.FTPHost.trimmed();
    return h.isEmpty() ? QStringLiteral("ftp.halvren.example") : h;
}

// Builds the proxy login for ProxyProtocol 1 to 6; any other value returns false and leaves *out
// untouched. The server account is always "xr" plus FTPName. Example for form 1 with FTPName "abc"
// and host "h": user "xrabc@h", password FTPPw. Form 4 with proxy user "pu" and proxy password
// "pp": user "pu@xrabc@h", password "pp@" plus FTPPw.
bool TransferSession::ProxyLoginFor(const Settings& s, ProxyLogin* out)
{
    const QString S = ServerHost(s);
    const QString U = QStringLiteral("xr") + s.FTPName;
    const QString P = s.FTPPw;
    const QString PU = s.ProxyUser, PP = s.ProxyPass;
    ProxyLogin l;
    switch (s.ProxyProtocol) {
    case 1: l.user = U + QLatin1Char('@') + S; l.password = P; break;
    case 2: l.user = PU + QLatin1Char('@') + S; l.password = P; break;
    case 3: l.user = U + QLatin1Char('@') + S + QLatin1Char(' ') + PU; l.password = P; break;
    case 4: l.user = PU + QLatin1Char('@') + U + QLatin1Char('@') + S; l.password = PP + QLatin1Char('@') + P; break;
    case 5: l.user = U + QLatin1Char('@') + PU + QLatin1Char('@') + S; l.password = P + QLatin1Char('@') + PP; break;
    case 6:
        // The proxy's own login first (only names longer than one character count).
        l.user = PU.size() > 1 ? PU : QString();
        l.password = PP.size() > 1 ? PP : QString();
        // Commands for the client to send once the proxy has accepted its own login; they carry
        // the server account.
        l.afterLogin = {QStringLiteral("USER ") + U + QLatin1Char('@') + S, QStringLiteral("PASS ") + P};
        break;
    default: return false;
    }
    *out = l;
    return true;
}

// Takes the given DialUp or, when it is null, one from MakeDialUp. All signal wiring happens here,
// so a session must be constructed before Activate.
TransferSession::TransferSession(TransferRequest request, TransferView& view, std::unique_ptr<DialUp> dialUp)
    : request_(std::move(request)), view_(view), dialUp_(dialUp ? std::move(dialUp) : MakeDialUp())
{
    // Fires once per start; EnableCloseTimer restarts it, so the countdown runs from the last
    // request to close.
    closeTimer_.setSingleShot(true);
    closeTimer_.setInterval(request_.closeDelayMs);
    connect(&closeTimer_, &QTimer::timeout, this, &TransferSession::CloseTimerFired);

    connect(&client_, &FtpClient::hostResolved, this, &TransferSession::OnHostResolved);
    connect(&client_, &FtpClient::loggedIn, this, &TransferSession::OnLoggedIn);
    connect(&client_, &FtpClient::information, this, &TransferSession::OnInformation);
    connect(&client_, &FtpClient::listing, this, &TransferSession::OnListing);
    connect(&client_, &FtpClient::progress, this, &TransferSession::OnProgress);
    connect(&client_, &FtpClient::transferComplete, this, &TransferSession::OnTransferComplete);
    connect(&client_, &FtpClient::replyError, this, &TransferSession::OnReplyError);
    connect(&client_, &FtpClient::timedOut, this, &TransferSession::OnTimedOut);
    connect(&client_, &FtpClient::loggedOut, this, &TransferSession::OnLoggedOut);

    // Known dial-up stages get this window's texts; any other stage shows the dial-up's own text.
    DialUp* d = dialUp_.get();
    connect(d, &DialUp::stage, this, [this](int stage, const QString& own) {
        switch (stage) {
        case OpeningPort: view_.SetStatus(T("STR28")); break;
        case PortOpened: view_.SetStatus(T("STR29")); break;
        case ConnectingDevice: view_.SetStatus(T("STR26")); break;
        case DeviceConnected: view_.SetStatus(T("STR27")); break;
        case Authenticating: view_.SetStatus(T("Str14")); break;
        case Authenticated: view_.SetStatus(T("Str15")); break;
        default: view_.SetStatus(own); break;
        }
    });
    // Any dial-up error fails the session and schedules the close.
    connect(d, &DialUp::error, this, [this](int, const QString& text) {
        view_.SetStatus(text);
        failed_ = true;
        view_.Notify(TransferView::Box::Information, text);
        EnableCloseTimer();
    });
    // Once the line is up, an automatic session logs in at once; a manual one waits for the user.
    connect(d, &DialUp::connected, this, [this] {
        connectedFlag_ = true;
        view_.SetConnectionText(T("Str9") + request_.settings.Dfue);
        if (request_.settings.FTPAutomatisch) {
            view_.SetStatus(T("STR10"));
            Login();
        } else {
            view_.SetStatus(T("STR20"));
        }
    });
    // A drop is reported only after a reported connection; otherwise it is ignored and schedules
    // nothing.
    connect(d, &DialUp::disconnected, this, [this] {
        if (!connectedFlag_) return;
        connectedFlag_ = false;
        view_.SetStatus(T("STR6"));
        EnableCloseTimer();
    });
}

// Signals are cut first so that anything Abort emits reaches no handler of a session being
// destroyed; then any partial file is deleted.
TransferSession::~TransferSession()
{
    client_.disconnect(this);
    if (client_.Busy()) client_.Abort();
    RemovePart();
}

QString TransferSession::Label(const char* key) const { return T(key); }

// A failure always wins, and phone-book mode counts as success. Otherwise every wanted file must
// be in arrived_: the package file on the proxy path, each download-list name otherwise, all
// compared in lower case. Example: list {"A.zip","b.zip"} with arrived_ {"a.zip"} gives
// TransferFailed. An empty list also fails.
int TransferSession::Outcome() const
{
    if (failed_) return TransferFailed;
    if (request_.phoneBookMode) return TransferSucceeded;
    // Only complete, checked files count as success.
    QStringList wanted;
    if (proxyMode_) wanted << request_.packageFile.toLower();
    else
        for (const QString& n : request_.downloadList) wanted << n.toLower();
    if (wanted.isEmpty()) return TransferFailed;
    for (const QString& n : wanted)
        if (!arrived_.contains(n)) return TransferFailed;
    return TransferSucceeded;
}

void TransferSession::Activate()
{
    const Settings& st = request_.settings;
    // Counts down in RequestNext, which takes names from the end of the list.
    pending_ = int(request_.downloadList.size());
    failed_ = false;
    const bool direct = st.Connection == ConnectionKind::DirectDialUp;
    view_.SetEntryChoiceVisible(direct);
    // CloseTimerFired may override this when the session ends.
    dialUp_->SetHangUpOnDestroy(st.CloseConnection);
    if (request_.phoneBookMode) {
        FillEntries();
        view_.SetMenus(false, false, false);
        view_.SetStatus(T("Str22"));
        return;
    }
    connectedFlag_ = false;
    view_.SetMenus(!st.FTPAutomatisch, !st.FTPAutomatisch, true);
    if (!direct) {
        Start(false);
        return;
    }
    // Direct dial-up without a usable dialer fails at once.
    if (!dialUp_->Available()) {
        // Nothing could ever start: say so instead of waiting for nothing.
        Fail(T("DialUpMissing") + QLatin1Char(' ') + dialUp_->ErrorText(-1), TransferView::Box::Information);
        EnableCloseTimer();
        return;
    }
    // Asks about the entry currently chosen in the settings.
    if (dialUp_->IsConnected(st.DfueEintrag)) {
        // The line is already up: go straight to the server.
        connectedFlag_ = true;
        if (st.FTPAutomatisch) Login();
        else view_.SetStatus(T("STR20"));
        return;
    }
    Start(true);
}

// Resets the failure and closing state and points current_ at the package file. Dialling fills the
// entry list and dials at once only in automatic mode. LAN goes straight to login. Any other kind
// must be confirmed by the user, and a refusal fails the session.
void TransferSession::Start(bool withDialling)
{
    closingDone_ = false;
    failed_ = false;
    current_ = request_.packageFile.toLower();
    const Settings& st = request_.settings;
    if (withDialling) {
        FillEntries();
        view_.SetConnectionText(QStringLiteral(" Connecting to: ") + st.Dfue);
        if (st.FTPAutomatisch) Dial();
        else view_.SetStatus(T("Str7"));
        return;
    }
    view_.SetConnectionText(QStringLiteral(" Connecting via Internet,LAN or DSL"));
    if (st.Connection == ConnectionKind::Lan) {
        if (st.FTPAutomatisch) Login();
        else view_.SetStatus(T("Str7"));
        return;
    }
    // Reached only for a kind that is neither LAN nor direct dial-up, because Activate calls
    // Start(false) only when the connection is not direct.
    if (!view_.Ask(TransferView::Box::Question, T("Str8"))) {
        failed_ = true; // nothing was tried: no new package
        EnableCloseTimer();
        return;
    }
    if (st.FTPAutomatisch) Login();
    else view_.SetStatus(T("Str7"));
}

// A listing error is shown but does not stop the choice. The saved entry is kept if listed,
// otherwise the first entry is chosen and written back. Example: entries {"Home","Work"} with
// saved "Office" gives index 0 and DfueEintrag "Home". An empty list passes index -1 and leaves
// the setting alone.
void TransferSession::FillEntries()
{
    QString error;
    const QStringList entries = dialUp_->Entries(&error);
    if (!error.isEmpty()) view_.SetStatus(error);
    int current = -1;
    if (!entries.isEmpty()) {
        current = entries.indexOf(request_.settings.DfueEintrag);
        if (request_.settings.DfueEintrag.isEmpty() || current < 0) current = 0;
        request_.settings.DfueEintrag = entries[current];
        view_.SetStatus(entries[current]);
    }
    view_.SetEntries(entries, current);
}

// Changes only this session's settings; the next Dial uses it.
void TransferSession::SelectEntry(const QString& entry) { request_.settings.DfueEintrag = entry; }

// The parameters are captured now, so a later SelectEntry does not change this dial. The dial
// starts 500 ms later; the QPointer skips it if the session is gone by then.
void TransferSession::Dial()
{
    const Settings& st = request_.settings;
    DialParameters p{st.DfueEintrag, st.Dfue, st.GruppenName, st.GruppenPw};
    failed_ = false;
    QPointer<TransferSession> self(this);
    QTimer::singleShot(500, this, [self, p] {
        if (self) self->dialUp_->Dial(p);
    });
}

// Hangs up only a direct dial-up line with a usable dialer.
void TransferSession::HangUp()
{
    if (request_.settings.Connection == ConnectionKind::DirectDialUp && dialUp_->Available()) dialUp_->HangUp();
}

// With a proxy configured this hands over to ProxyConnect. Otherwise it builds the direct
// endpoint, with the timeout defaulting to 60 seconds when unset or negative. Only an immediate
// refusal from client_.Login is handled here; later failures arrive through OnReplyError.
void TransferSession::Login()
{
    const Settings& st = request_.settings;
    failed_ = false;
    QString via;
    switch (st.Connection) {
    case ConnectionKind::DialUpProvider: via = QStringLiteral("via browser"); break;
    case ConnectionKind::DirectDialUp: via = st.Dfue; break;
    case ConnectionKind::Lan: via = QStringLiteral("LAN/DSL"); break;
    }
    view_.SetConnectionText(T("Str9") + via);
    view_.SetStatus(T("Str1"));
    if (st.Proxy) {
        ProxyConnect();
        return;
    }
    // Cleared so the client handlers they share take their direct branches.
    proxyMode_ = false;
    FtpEndpoint ep;
    ep.host = ServerHost(st);
    ep.user = QStringLiteral("xr") + st.FTPName;
    ep.password = st.FTPPw;
    ep.passive = st.FTPPassiveMode;
    ep.timeoutSeconds = st.FTPTimeout > 0 ? st.FTPTimeout : 60;
    client_.SetEndpoint(ep);
    if (!client_.Login()) {
        failed_ = true;
        view_.Notify(TransferView::Box::Plain, QStringLiteral("Login failed"));
        if (st.Connection == ConnectionKind::DirectDialUp && dialUp_->Available()) dialUp_->HangUp();
        EnableCloseTimer();
    }
}

// Menu path: with expected_ negative, OnProgress moves nothing and AcceptPart skips the size test,
// so the bar jumps to 100 only at completion.
void TransferSession::Download()
{
    expected_ = -1; // no size check from the menu
    current_ = request_.packageFile.toLower();
    DownloadFile(current_);
}

void TransferSession::Logout() { client_.Logout(); }

// Marks the session failed, stops any transfer, deletes the partial file and hangs up a direct
// line.
void TransferSession::Cancel()
{
    failed_ = true;
    if (client_.Busy() || client_.Connected()) {
        // When Abort reports failure, a logout is tried instead.
        if (!client_.Abort()) client_.Logout();
        RemovePart();
        transferring_ = false;
    }
    view_.SetAnimation(false);
    if (request_.settings.Connection == ConnectionKind::DirectDialUp && dialUp_->Available()) dialUp_->HangUp();
    // The window always ends, whether or not a line was up to report its end.
    if (!closingDone_) EnableCloseTimer();
}

void TransferSession::NewEntry()
{
    QString error;
    // On success the list is refreshed so that the new entry can be chosen.
    if (!dialUp_->NewEntry(&error)) view_.Notify(TransferView::Box::Warning, error);
    else FillEntries();
}

void TransferSession::EditEntry()
{
    QString error;
    if (!dialUp_->EditEntry(request_.settings.DfueEintrag, &error)) view_.Notify(TransferView::Box::Warning, error);
}

// Clearing the choice makes FillEntries fall back to the first remaining entry.
void TransferSession::DeleteEntry()
{
    QString error;
    if (!dialUp_->DeleteEntry(request_.settings.DfueEintrag, &error)) {
        view_.Notify(TransferView::Box::Warning, error);
        return;
    }
    request_.settings.DfueEintrag.clear();
    FillEntries();
}

// After the report nothing restarts the timer; before it, each call restarts the countdown.
void TransferSession::EnableCloseTimer()
{
    if (finished_) return;
    closeTimer_.start();
}

// Ends the session once. With CloseConnection set, a direct line is hung up, without asking in
// automatic mode and after a question otherwise, and closingDone_ keeps later handlers from
// rescheduling. Without it the line stays up when the dialer is destroyed. Then the transfer is
// stopped, the partial file deleted and Outcome reported.
void TransferSession::CloseTimerFired()
{
    if (finished_) return;
    const Settings& st = request_.settings;
    if (st.CloseConnection) {
        if (st.Connection == ConnectionKind::DirectDialUp && dialUp_->Available()) {
            // Set before the question, so it holds whatever the answer.
            dialUp_->SetHangUpOnDestroy(true);
            if (st.FTPAutomatisch || view_.Ask(TransferView::Box::Warning, T("Str31"))) dialUp_->HangUp();
        }
        closingDone_ = true;
    } else {
        dialUp_->SetHangUpOnDestroy(false);
    }
    if (client_.Busy()) client_.Abort();
    RemovePart();
    finished_ = true;
    view_.Finished(Outcome());
}

// ---------------------------------------------------------------- direct path

void TransferSession::OnHostResolved()
{
    // The proxy path does not show this step.
    if (!proxyMode_) view_.SetStatus(T("Str13"));
}

// The proxy path continues with the listing of the package file; the direct path asks for the
// first listed file.
void TransferSession::OnLoggedIn()
{
    if (proxyMode_) {
        view_.SetFileText(QStringLiteral("Connected"));
        ProxyStartDownload();
        return;
    }
    view_.SetStatus(T("STR2"));
    RequestNext();
}

// Takes names from the end: for the list {a,b,c} the order is c, b, a. Each name is lower-cased
// and must pass IsSafePackageName before it reaches a path; a bad name fails and logs out. The
// status reply is expected through OnInformation, which starts the size check.
void TransferSession::RequestNext()
{
    if (pending_ < 1) {
        // Nothing (more) to ask for.
        if (request_.settings.FTPAutomatisch) client_.Logout();
        else view_.SetStatus(T("STR30"));
        return;
    }
    current_ = request_.downloadList[pending_ - 1].toLower();
    --pending_;
    if (!IsSafePackageName(current_)) {
        Fail(T("BadName").arg(current_));
        client_.Logout();
        return;
    }
    client_.Status(current_);
}

// An empty region gives Str19, "w" gives Str17 and any other value gives Str18.
QString TransferSession::PartText() const
{
    if (request_.regionEastWest.isEmpty()) return T("Str19");
    if (request_.regionEastWest == QLatin1String("w")) return T("Str17");
    return T("Str18");
}

// A multi-line reply selects the first form of the file text and, in manual mode, waits for the
// user.
void TransferSession::OnInformation(const FtpReply& reply)
{
    if (proxyMode_) return;
    SizeCheck(reply, reply.multiLine());
}

// A size below 10 counts as the file being absent: the user may cancel, and otherwise nothing is
// downloaded. Names containing "pdat", and the two regional editions, show the bare name; others
// add the region text.
void TransferSession::SizeCheck(const FtpReply& reply, bool formA)
{
    expected_ = SizeFromStatusReply(reply.text());
    if (expected_ < 10) {
        if (view_.NotifyCancelOnly(T("STr16"))) Cancel();
        return;
    }
    const bool regional = request_.edition == EditionKind::Marvindo || request_.edition == EditionKind::Lindsor;
    const QString name = request_.packageName;
    if (name.contains(QLatin1String("pdat")) || regional) view_.SetFileText(T("Str11") + name);
    else if (formA) view_.SetFileText(T("Str11") + name + QStringLiteral(" ( ") + PartText() + QStringLiteral(" )"));
    else view_.SetFileText(T("Str11") + name + QStringLiteral(" : ") + PartText());
    view_.SetMenus(!request_.settings.FTPAutomatisch, !request_.settings.FTPAutomatisch, true);
    // A manual session that got a multi-line reply waits for Download, which drops the size check.
    if (request_.settings.FTPAutomatisch || !formA) {
        view_.SetAnimation(true);
        DownloadFile(current_);
    } else {
        view_.SetStatus(T("STR21"));
    }
}

// Retrieves into "<dataDir><name>.part", so a broken transfer never leaves a truncated file under
// the real name. Example: dataDir "/d/" and "Pkg.zip" give "/d/pkg.zip.part". The name is checked
// again because the menu path does not pass through RequestNext.
void TransferSession::DownloadFile(const QString& name)
{
    failed_ = false;
    const QString lower = name.toLower();
    if (!IsSafePackageName(lower)) {
        Fail(T("BadName").arg(lower));
        EnableCloseTimer();
        return;
    }
    targetPath_ = request_.dataDir + lower;
    partPath_ = targetPath_ + QStringLiteral(".part");
    view_.SetProgress(0);
    if (!client_.Retrieve(lower, partPath_)) {
        // The path is forgotten so that later RemovePart calls leave it alone.
        partPath_.clear();
        Fail(T("str16"));
        EnableCloseTimer();
        return;
    }
    transferring_ = true;
}

// Example: 512 of 2048 expected bytes shows 25. The value is rounded and clamped to 0..100, and an
// unknown size leaves the bar unchanged.
void TransferSession::OnProgress(qint64 bytes)
{
    if (expected_ > 0) {
        const double pct = double(bytes) * 100.0 / double(expected_);
        view_.SetProgress(int(std::clamp(std::nearbyint(pct), 0.0, 100.0)));
    }
}

// Accepts the part only if its size equals a known expected size and, for ".zip" targets in any
// letter case, LooksLikeCompleteZip holds. It then renames the part over the target without
// throwing, and any rename error is reported as a full disk. error must not be null. On success
// the part path is cleared so RemovePart cannot touch the accepted file.
bool TransferSession::AcceptPart(QString* error)
{
    const qint64 size = QFileInfo(partPath_).size();
    if (expected_ > 0 && size != expected_) {
        *error = T("SizeMismatch").arg(size).arg(expected_);
        return false;
    }
    if (targetPath_.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive) && !LooksLikeCompleteZip(partPath_)) {
        *error = T("ZipDamaged").arg(QFileInfo(targetPath_).fileName());
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(QFile::encodeName(partPath_).toStdString(), QFile::encodeName(targetPath_).toStdString(),
                            ec);
    if (ec) {
        *error = T("DiskFull");
        return false;
    }
    partPath_.clear();
    return true;
}

// Called on every failure and on destruction; each path is deleted at most once.
void TransferSession::RemovePart()
{
    if (!partPath_.isEmpty()) QFile::remove(partPath_);
    partPath_.clear();
}

// A rejected part is deleted and the session fails. On the proxy path the close is scheduled here,
// because OnLoggedOut ignores that path. On success the lower-cased file name is recorded for
// Outcome, and the direct path moves on to the next file or ends.
void TransferSession::OnTransferComplete(qint64 bytes)
{
    transferring_ = false;
    view_.SetAnimation(false);
    QString error;
    if (!AcceptPart(&error)) {
        RemovePart();
        Fail(error);
        if (proxyMode_) view_.SetFileText(error);
        client_.Logout();
        if (proxyMode_) EnableCloseTimer();
        return;
    }
    arrived_ << QFileInfo(targetPath_).fileName();
    // A known size takes the final count through OnProgress; an unknown one just shows 100.
    if (expected_ > 0) OnProgress(bytes);
    else view_.SetProgress(100);
    if (proxyMode_) {
        view_.SetFileText(QStringLiteral("File transfer complete."));
        client_.Logout();
        view_.SetFileText(QStringLiteral("connection closed"));
        EnableCloseTimer();
        return;
    }
    view_.SetStatus(T("STR4"));
    if (pending_ < 1) {
        if (request_.settings.FTPAutomatisch) client_.Logout();
        else view_.SetStatus(T("STR30"));
    } else {
        RequestNext();
    }
}

// Marks the session failed and shows the same text as status and in a box of the given kind.
void TransferSession::Fail(const QString& text, TransferView::Box box)
{
    failed_ = true;
    view_.SetStatus(text);
    view_.Notify(box, text);
}

// Any reply error discards the partial file. The proxy path hands over, passing 0 for a lost
// connection so that ProxyError reads the code from the text. Example: 550 shows STR16, and a code
// outside the list with a write failure shows DiskFull.
void TransferSession::OnReplyError(int code, const QString& text, int local)
{
    transferring_ = false;
    view_.SetAnimation(false);
    RemovePart();
    if (proxyMode_) {
        ProxyError(local == FtpClient::NoConnection ? 0 : code, text);
        return;
    }
    if (local == FtpClient::NoConnection) {
        failed_ = true;
        view_.SetStatus(text);
        view_.Notify(TransferView::Box::Plain, QStringLiteral("Login failed"));
        HangUp();
        EnableCloseTimer();
        return;
    }
    QString message;
    switch (code) {
    case 421: message = QStringLiteral("Service not available"); break;
    case 425: message = T("STR24"); break;
    case 426: message = QStringLiteral("Connection closed, transfer aborted"); break;
    case 450:
    case 505:
    case 550: message = T("STR16"); break;
    case 522: message = T("STR12"); break;
    case 530: message = T("STR25"); break;
    default:
        if (local == FtpClient::WriteFailed) message = T("DiskFull");
        else if (text.isEmpty()) message = QStringLiteral("Unknown FTP Error");
        else message = QStringLiteral("FTP Problem: ") + text + QStringLiteral(" Errorcode: ") + QString::number(code);
        break;
    }
    Fail(message);
    // A successful Abort schedules the close here; otherwise the logout ends in OnLoggedOut, which
    // schedules it.
    if (client_.Connected()) {
        if (client_.Abort()) EnableCloseTimer();
        else client_.Logout();
    } else {
        EnableCloseTimer();
    }
}

// A timeout fails the session and schedules the close without a logout.
void TransferSession::OnTimedOut()
{
    transferring_ = false;
    view_.SetAnimation(false);
    RemovePart();
    failed_ = true;
    view_.SetStatus(kTimeoutText);
    if (proxyMode_) view_.SetFileText(kTimeoutText);
    EnableCloseTimer();
}

// Only the direct path reacts; after the close handler has hung up, nothing is rescheduled.
void TransferSession::OnLoggedOut()
{
    if (proxyMode_) return;
    view_.SetStatus(T("STR5"));
    view_.SetAnimation(false);
    if (!closingDone_) EnableCloseTimer();
}

// ---------------------------------------------------------------- proxy path

void TransferSession::ProxyConnect()
{
    // Forms above 1 need both a proxy user and a proxy password. The endpoint is the proxy as
    // "host:port", with an IPv6 host in brackets: "proxy.lan" with port 21 and ProxyPort 2121
    // gives "proxy.lan:2121", and "fd00::5" with port 21 gives "[fd00::5]:21". Port 0, or an
    // immediate login refusal, is reported as no proxy.
    const Settings& st = request_.settings;
    proxyMode_ = true;
    if (st.ProxyProtocol > 1 && (st.ProxyUser.isEmpty() || st.ProxyPass.isEmpty())) {
        failed_ = true;
        view_.Notify(TransferView::Box::Warning, T("STR34"));
        EnableCloseTimer();
        return;
    }
    ProxyLogin login;
    if (!ProxyLoginFor(st, &login)) {
        Fail(T("ProxyFormUnknown").arg(st.ProxyProtocol));
        EnableCloseTimer();
        return;
    }
    view_.SetFileText(QStringLiteral("Connecting to %1 ...").arg(QStringLiteral("Ftp Server")));
    view_.SetStatus(QStringLiteral("Connecting to %1 ...").arg(QStringLiteral("FTP Server")));
    const QString proxyText = QStringLiteral("Connecting to proxy ") + st.ProxyAddress + QStringLiteral(" ...");
    view_.SetFileText(proxyText);
    QString via;
    switch (st.Connection) {
    case ConnectionKind::DialUpProvider: via = QStringLiteral("via browser"); break;
    case ConnectionKind::DirectDialUp: via = st.Dfue; break;
    case ConnectionKind::Lan: via = QStringLiteral("LAN/DSL"); break;
    }
    view_.SetConnectionText(T("Str9") + via + QStringLiteral(" via Proxy"));
    view_.SetStatus(proxyText);

    FtpEndpoint ep;
    HostPort proxy = SplitHostPort(st.ProxyAddress, 21);
    // A port of 0 from the split stays 0, so the login step reports no proxy.
    if (st.ProxyPort > 0 && proxy.port) proxy.port = st.ProxyPort;
    ep.host = (proxy.host.contains(QLatin1Char(':')) ? QLatin1Char('[') + proxy.host + QLatin1Char(']') : proxy.host) +
              QLatin1Char(':') + QString::number(proxy.port);
    ep.user = login.user;
    ep.password = login.password;
    ep.afterLogin = login.afterLogin;
    ep.passive = st.FTPPassiveMode;
    ep.timeoutSeconds = st.FTPTimeout > 0 ? st.FTPTimeout : 60;
    if (st.ProxyTestLog) ep.logFile = request_.userDir + QStringLiteral("ProxyFtp.log");
    client_.SetEndpoint(ep);
    if (proxy.port == 0 || !client_.Login()) ProxyError(0, QStringLiteral("No proxy at ") + st.ProxyAddress);
}

// The expected size comes from the listing, which OnListing reads.
void TransferSession::ProxyStartDownload()
{
    current_ = request_.packageFile.toLower();
    if (!IsSafePackageName(current_)) {
        Fail(T("BadName").arg(current_));
        client_.Logout();
        EnableCloseTimer();
        return;
    }
    client_.List(current_, kListingBuffer);
}

// SizeFromListingLine of the first line, with CR removed, becomes expected_ before the download
// starts.
void TransferSession::OnListing(const QByteArray& bytes)
{
    if (!proxyMode_) return;
    // The first line of the listing names the file.
    QString first = QString::fromLatin1(bytes).section(QLatin1Char('\n'), 0, 0);
    first.remove(QLatin1Char('\r'));
    expected_ = SizeFromListingLine(first);
    view_.SetFileText(QStringLiteral("Downloading ") + current_);
    DownloadFile(current_);
}

// A code of 0 is taken from the text by ReplyCodeInText. The proxy path always logs out and
// schedules the close here.
void TransferSession::ProxyError(int code, const QString& text)
{
    if (!code) code = ReplyCodeInText(text);
    QString message;
    switch (code) {
    case 421: message = QStringLiteral("Proxy Service not available"); break;
    case 425: message = T("STR35"); break;
    case 426: message = QStringLiteral("Peoxy Connection closed, transfer aborted"); break;
    case 450:
    case 505:
    case 550: message = T("STR16"); break;
    case 522: message = T("STR12"); break;
    case 530: message = T("STR36"); break;
    default:
        message = text.isEmpty() ? QStringLiteral("Unknown Proxy FTP Error") : QStringLiteral("Proxy FTP Problem: ") + text;
        break;
    }
    Fail(message);
    view_.SetFileText(message);
    client_.Logout();
    EnableCloseTimer();
}

// ---------------------------------------------------------------- without a window

int RunTransfer(const TransferRequest& request, TransferView& view, std::unique_ptr<DialUp> dialUp)
{
    // The view's Finished() is wrapped so the loop ends with the session.
    struct Relay : TransferView {
        TransferView& inner;
        // Set only after the session exists; until then Finished quits nothing.
        QEventLoop* loop = nullptr;
        // Stays TransferFailed if the session never reports.
        int outcome = TransferFailed;
        explicit Relay(TransferView& v) : inner(v) {}
        void SetStatus(const QString& t) override { inner.SetStatus(t); }
        void SetConnectionText(const QString& t) override { inner.SetConnectionText(t); }
        void SetFileText(const QString& t) override { inner.SetFileText(t); }
        void SetProgress(int p) override { inner.SetProgress(p); }
        void SetAnimation(bool r) override { inner.SetAnimation(r); }
        void Notify(Box k, const QString& t) override { inner.Notify(k, t); }
        bool Ask(Box k, const QString& t) override { return inner.Ask(k, t); }
        bool NotifyCancelOnly(const QString& t) override
        {
            inner.NotifyCancelOnly(t);
            return true; // nobody is there to press "Abbruch" later
        }
        // Records the outcome, passes it on and ends the loop.
        void Finished(int o) override
        {
            outcome = o;
            inner.Finished(o);
            if (loop) loop->quit();
        }
    } relay(view);
    // Phone-book mode never schedules a close, so the loop would never end; it is switched off
    // here.
    TransferRequest r = request;
    r.phoneBookMode = false;
    TransferSession session(r, relay, std::move(dialUp));
    QEventLoop loop;
    relay.loop = &loop;
    session.Activate();
    // A loop quit before exec would not stay quit, so exec is skipped when the session has already
    // reported.
    if (!session.Finished()) loop.exec();
    return relay.outcome;
}

} // namespace velmar
