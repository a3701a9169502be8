/*
 * Test helpers for transfers against real servers on 127.0.0.1. FtpPeer runs a Python script that
 * serves files and prints its port, and FtpProxy puts a proxy program in front of a given server
 * port. WaitFor runs the Qt event loop until a condition holds. Both classes own a QProcess that
 * their destructor kills, so each server ends with its object. A test creates the FtpPeer first
 * and passes its port to FtpProxy when it needs the proxy.
 */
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

// Prefers the interpreter at its usual system path and otherwise leaves the lookup to PATH.
inline QString Python()
{
    return QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                              : QStringLiteral("python3");
}

class FtpPeer {
public:
    explicit FtpPeer(const QStringList& args)
    {
        // Only stderr is forwarded to the test's output; stdout stays readable here, because the
        // script's first line carries the port.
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

#include <QDir>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <unistd.h>

namespace velmar::test {

// Debian's ftp-proxy in front of a server, on a free port of 127.0.0.1,
// with "user@host:port" logins allowed.
class FtpProxy {
public:
    static bool Installed() { return QFile::exists(QStringLiteral("/usr/sbin/ftp-proxy")); }

    explicit FtpProxy(int serverPort)
    {
        // Listening on port 0 lets the system pick a free port; the socket is closed again so the
        // proxy can bind that number.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        port_ = probe.serverPort();
        probe.close();
        const QString logDir = dir_.path() + QStringLiteral("/log");
        QDir().mkpath(logDir);
        QFile::setPermissions(logDir, QFileDevice::Permissions(0x7777)); // it writes as "nobody"
        QFile::setPermissions(dir_.path(), QFileDevice::Permissions(0x7755));
        const QString conf = dir_.path() + QStringLiteral("/ftp-proxy.conf");
        QFile f(conf);
        f.open(QIODevice::WriteOnly);
        // The proxy listens on the chosen port and forwards to serverPort on the same address; its
        // pid file and log stay inside the temporary folder.
        f.write(QStringLiteral("[-Global-]\nListen 127.0.0.1\nPort %1\nServerType standalone\nAllowMagicUser yes\n"
                               "DestinationAddress 127.0.0.1\nDestinationPort %2\n"
                               "PidFile %3/ftp-proxy.pid\nLogDestination %4/proxy.log\n")
                    .arg(port_)
                    .arg(serverPort)
                    .arg(dir_.path(), logDir)
                    .toUtf8());
        // As root it must give up its rights to someone.
        if (::getuid() == 0) f.write("User nobody\nGroup nogroup\n");
        f.close();
        process_.setProcessChannelMode(QProcess::ForwardedChannels);
        process_.start(QStringLiteral("/usr/sbin/ftp-proxy"), {QStringLiteral("-n"), QStringLiteral("-d"),
                                                               QStringLiteral("-f"), conf});
        QElapsedTimer t;
        t.start();
        // Polls for up to 5 s until a connection to the proxy port succeeds; the 50 ms
        // waitForFinished serves as the pause between tries. If the proxy never answers, the
        // constructor returns anyway.
        while (t.elapsed() < 5000) {
            QTcpSocket s;
            s.connectToHost(QHostAddress::LocalHost, quint16(port_));
            if (s.waitForConnected(200)) break;
            process_.waitForFinished(50);
        }
    }
    ~FtpProxy()
    {
        process_.kill();
        process_.waitForFinished(3000);
    }
    int port() const { return port_; }

private:
    QTemporaryDir dir_;
    QProcess process_;
    int port_ = 0;
};

} // namespace velmar::test
