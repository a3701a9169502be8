#pragma once
// The file transfer of one update: bring up the connection (dial-up or an
// existing one), log in to the data server directly or through a proxy,
// fetch every package of the download list and report one outcome.
//
// The session holds the logic; a TransferView shows it (the transfer window,
// or the terminal for velmar-fetch). RunTransfer is the entry point without
// a window.
//
// Packages are written as "<name>.part" beside their target and renamed over
// the previous package only when complete (announced size, readable zip);
// any failure leaves the data directory as it was.
#include "access/DialUp.h"
#include "access/FtpClient.h"
#include "data/Edition.h"
#include "data/Settings.h"

#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <memory>

namespace velmar {

struct ProgramState;

// TransferOutcome: 1 when every package arrived complete, 2 otherwise.
enum TransferResult { TransferSucceeded = 1, TransferFailed = 2 };

struct TransferRequest {
    QStringList downloadList; // DownloadList: worked from its last entry to its first
    QString packageFile;      // PackageFile (the proxy path and the "Download" menu fetch this one)
    QString packageName;      // PackageName, shown as the package
    QString regionEastWest;   // "", "w" or "e"
    EditionKind edition = EditionKind::Velmar;
    QString dataDir;          // where packages go (ends with "/")
    QString userDir;          // where the proxy log goes (ends with "/")
    Settings settings;
    bool phoneBookMode = false; // the settings dialog's entry editor: nothing is fetched
    int closeDelayMs = 1500;
};

// A request from the program's state: its settings, directories and selection.
TransferRequest RequestFromState(const ProgramState& s, const QStringList& downloadList, const QString& packageFile);

class TransferView {
public:
    virtual ~TransferView() = default;
    enum class Box { Plain, Information, Warning, Question };
    virtual void SetStatus(const QString& text) = 0;         // status line
    virtual void SetConnectionText(const QString& text) = 0; // "Connected with ..."
    virtual void SetFileText(const QString& text) = 0;       // current file
    virtual void SetProgress(int percent) = 0;               // 0..100
    virtual void SetAnimation(bool running) { (void)running; }
    virtual void SetEntries(const QStringList& entries, int current) { (void)entries, (void)current; }
    virtual void SetEntryChoiceVisible(bool visible) { (void)visible; }
    virtual void SetMenus(bool call, bool ftp, bool cancel) { (void)call, (void)ftp, (void)cancel; }
    // A message with an OK button; returns when it was closed.
    virtual void Notify(Box kind, const QString& text) = 0;
    // A question with Yes and No; true for Yes.
    virtual bool Ask(Box kind, const QString& text) = 0;
    // A warning whose only button is Cancel; true asks to end the whole transfer.
    virtual bool NotifyCancelOnly(const QString& text) { Notify(Box::Warning, text); return false; }
    // The close timer fired: the window closes with this outcome.
    virtual void Finished(int outcome) = 0;
};

class TransferSession : public QObject {
    Q_OBJECT
public:
    TransferSession(TransferRequest request, TransferView& view, std::unique_ptr<DialUp> dialUp = nullptr);
    ~TransferSession() override;

    // Runs the activation steps: starts dialling or logging in as configured.
    void Activate();

    // Menu commands.
    void Dial();
    void HangUp();
    void Login();
    void Download(); // PackageFile without a size check
    void Logout();
    void Cancel();
    void NewEntry();
    void EditEntry();
    void DeleteEntry();
    void SelectEntry(const QString& entry);

    int Outcome() const;
    bool Finished() const { return finished_; }
    // Files that arrived complete, lower-cased.
    QStringList Arrived() const { return arrived_; }
    QString ChosenEntry() const { return request_.settings.DfueEintrag; }
    const TransferRequest& Request() const { return request_; }
    FtpClient& Client() { return client_; }
    DialUp& Dialer() { return *dialUp_; }
    qint64 ExpectedSize() const { return expected_; }

    // Host of the data server as configured (never empty).
    static QString ServerHost(const Settings& s);
    // The login strings of a proxy form: what goes to the proxy, and the
    // commands sent after it. False for a form outside 1..6.
    struct ProxyLogin {
        QString user, password;
        QStringList afterLogin;
    };
    static bool ProxyLoginFor(const Settings& s, ProxyLogin* out);

private:
    void Start(bool withDialling);
    void FillEntries();
    void EnableCloseTimer();
    void CloseTimerFired();
    void RequestNext();
    void SizeCheck(const FtpReply& reply, bool formA);
    void DownloadFile(const QString& name);
    bool AcceptPart(QString* error);
    void RemovePart();
    void Fail(const QString& text, TransferView::Box box = TransferView::Box::Warning);
    QString PartText() const;
    QString Label(const char* key) const;
    // Proxy path.
    void ProxyConnect();
    void ProxyStartDownload();
    void ProxyError(int code, const QString& text);

    void OnHostResolved();
    void OnLoggedIn();
    void OnInformation(const FtpReply& reply);
    void OnListing(const QByteArray& bytes);
    void OnProgress(qint64 bytes);
    void OnTransferComplete(qint64 bytes);
    void OnReplyError(int code, const QString& text, int local);
    void OnTimedOut();
    void OnLoggedOut();

    TransferRequest request_;
    TransferView& view_;
    std::unique_ptr<DialUp> dialUp_;
    FtpClient client_;
    QTimer closeTimer_;
    int pending_ = 0;
    QString current_;      // CurrentTransferFile
    qint64 expected_ = -1; // ExpectedSize
    QString partPath_, targetPath_;
    bool connectedFlag_ = false, closingDone_ = false;
    bool failed_ = false, finished_ = false, proxyMode_ = false, transferring_ = false;
    QStringList arrived_;
};

// Runs one whole transfer without a window: activation, the event loop until
// the close timer fires, and the outcome (1 or 2). Questions are answered
// with Yes (the connection is there; hang up after the transfer).
int RunTransfer(const TransferRequest& request, TransferView& view, std::unique_ptr<DialUp> dialUp = nullptr);

} // namespace velmar
