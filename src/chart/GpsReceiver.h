#pragma once
// Reads positions from a GPS receiver on a serial port (NMEA at 4800 baud)
// or from a gpsd on the network (its JSON position reports), keeps the
// current fix and notices when nothing arrived for 30 seconds.
#include "chart/GpsFix.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QSerialPort;
class QTcpSocket;
class QTimer;

namespace velmar {

struct GpsSource {
    enum class Kind { Serial, Gpsd } kind = Kind::Serial;
    QString device;                          // serial device path
    int baudRate = 4800;
    QString host = QStringLiteral("localhost"); // gpsd
    int port = 2947;
};

class GpsReceiver : public QObject {
    Q_OBJECT
public:
    explicit GpsReceiver(QObject* parent = nullptr);
    ~GpsReceiver() override;

    // Opens the source; false (with a reason) when it cannot be opened.
    bool Start(const GpsSource& source, QString* reason = nullptr);
    void Stop();
    bool IsOpen() const { return open_; }

    // The time-out after the last position line (30 s; tests shorten it).
    void SetTimeoutMs(int ms);
    int TimeoutMs() const { return timeoutMs_; }

    const GpsFix& Current() const { return current_; }

signals:
    // A position line arrived ("RMC" sentence or gpsd report), as received.
    void lineReceived(const QString& line);
    // The current fix was renewed from a line, or its status set to "O" by
    // the time-out.
    void updated();
    void timedOut();
    // The source went away while open (receiver unplugged, gpsd ended);
    // the receiver is stopped.
    void failed(const QString& reason);

private:
    void serialReadable();
    void socketReadable();
    void timerFired();
    void HandleNmeaLine(const QString& line);
    void Fail(const QString& reason);

    QSerialPort* serial_ = nullptr;
    QTcpSocket* socket_ = nullptr;
    QTimer* timer_ = nullptr;
    NmeaLineBuffer buffer_;
    QByteArray socketPending_;
    GpsFix current_;
    int timeoutMs_ = 546 * 55; // the receiver's timer: 546 ticks of 55 ms
    bool open_ = false;
};

} // namespace velmar
