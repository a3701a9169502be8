#pragma once
// A real file server for the tests: pyftpdlib on 127.0.0.1, started by the
// fixture and stopped with it.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTcpServer>

namespace velmar::test {

inline QString Python()
{
    return QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                              : QStringLiteral("python3");
}

class FtpPeer {
public:
    explicit FtpPeer(const QStringList& args)
    {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(Python(), QStringList{QStringLiteral(VELMAR_SOURCE_DIR "/tests/access/ftp_peer.py")} + args);
        if (!process_.waitForStarted(5000)) return;
        QElapsedTimer t;
        t.start();
        while (!process_.canReadLine() && t.elapsed() < 10000) process_.waitForReadyRead(100);
        port_ = process_.readLine().trimmed().toInt();
    }
    ~FtpPeer()
    {
        process_.kill();
        process_.waitForFinished(3000);
    }
    int port() const { return port_; }
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }

private:
    QProcess process_;
    int port_ = 0;
};

// Runs the event loop until pred holds or the time is up.
template <class Pred>
bool WaitFor(Pred pred, int ms = 10000)
{
    QElapsedTimer t;
    t.start();
    while (!pred() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return pred();
}

} // namespace velmar::test
