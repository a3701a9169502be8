#pragma once
// A file-transfer client on libcurl's multi interface, driven from the Qt
// event loop (socket notifiers and a timer): the window stays responsive and
// every step can be cancelled. One operation at a time; the login is kept
// between operations (the connection is reused).
//
// Every outcome arrives as a signal after the library call that produced it
// has returned, so handlers may open dialogs or start the next operation.
#include "access/FtpReplies.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

namespace velmar {

struct FtpEndpoint {
    QString host;            // name or address, with ":port" when not 21
    QString user, password;  // USER and PASS of the login
    QStringList afterLogin;  // raw commands sent right after the login (e.g. a second USER/PASS)
    bool passive = true;
    int timeoutSeconds = 60; // connect, reply and stalled-transfer limit
    QString logFile;         // protocol log (passwords masked); empty: none
};

// Splits "host:port" (also "[v6]:port"); the port is 21 when none is given,
// 0 when the text is no usable host.
struct HostPort {
    QString host;
    int port = 0;
};
HostPort SplitHostPort(const QString& text, int defaultPort = 21);

class FtpClient : public QObject {
    Q_OBJECT
public:
    explicit FtpClient(QObject* parent = nullptr);
    ~FtpClient() override;

    void SetEndpoint(const FtpEndpoint& endpoint);
    const FtpEndpoint& Endpoint() const;

    // Connects and logs in. False when no connection can be started at all
    // (no usable host); otherwise loggedIn() or an error follows.
    bool Login();
    // "STAT name": information() with the reply, or replyError().
    void Status(const QString& name);
    // "LIST name": listing() with at most maxBytes of the listing.
    void List(const QString& name, int maxBytes);
    // Downloads name into localPath (created or truncated). False when the
    // local file cannot be opened; otherwise progress(), then
    // transferComplete() or an error.
    bool Retrieve(const QString& name, const QString& localPath);
    // Stops a running operation; true when a transfer was running.
    bool Abort();
    // Ends the session ("QUIT") and closes the connection; loggedOut() follows.
    void Logout();

    bool Connected() const;
    bool Busy() const;
    qint64 BytesReceived() const;
    // Every reply seen on the control connection so far (for logs and tests).
    const std::vector<FtpReply>& Replies() const;

    // Error codes for failures without a reply of the server.
    enum LocalError { NoConnection = 1, WriteFailed = 2, Closed = 3 };

signals:
    void hostResolved();
    void loggedIn();
    void information(const velmar::FtpReply& reply);
    void listing(const QByteArray& bytes);
    void progress(qint64 bytes);
    void transferComplete(qint64 bytes);
    // A failure: the server's reply code (0 for local ones, see LocalError in
    // `local`) and the reply's text.
    void replyError(int code, const QString& text, int local);
    void timedOut();
    void connectionClosed();
    void loggedOut();

private:
    struct Private;
    std::unique_ptr<Private> d;
    friend struct Private;
};

} // namespace velmar
