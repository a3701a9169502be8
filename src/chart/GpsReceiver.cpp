/*
 * Reads position data from a serial NMEA receiver or from a gpsd TCP connection and folds each
 * accepted line into current_. A single-shot timer, restarted by every accepted line, marks the
 * fix with status "O" when it runs out. Start closes any previous source and resets the buffers
 * and the fix before opening the new one; Stop and Fail detach and release the device objects. The
 * read handlers recheck open_ after emitting, because a connected slot may stop the receiver.
 */
#include "chart/GpsReceiver.h"

#include <QSerialPort>
#include <QTcpSocket>
#include <QTimer>

namespace velmar {

namespace {
// gpsd sends one JSON object a line; a line this long is not one of them.
constexpr int MaxReportLine = 64 * 1024;
} // namespace

GpsReceiver::GpsReceiver(QObject* parent) : QObject(parent)
{
    // Single-shot, so it fires once per silence; each accepted line restarts it from the full
    // time-out.
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &GpsReceiver::timerFired);
}

GpsReceiver::~GpsReceiver() { Stop(); }

void GpsReceiver::SetTimeoutMs(int ms)
{
    timeoutMs_ = ms;
    // Only a running timer is restarted, with the whole new interval; a stopped receiver keeps it
    // off.
    if (timer_->isActive()) timer_->start(timeoutMs_);
}

bool GpsReceiver::Start(const GpsSource& source, QString* reason)
{
    // Stop closes a previous source; clearing both buffers keeps its leftover bytes from joining
    // the new source's first line, and the fresh fix starts void with no position.
    Stop();
    buffer_.Clear();
    socketPending_.clear();
    current_ = GpsFix{};
    if (source.kind == GpsSource::Kind::Serial) {
        if (source.device.isEmpty()) {
            if (reason) *reason = QStringLiteral("no serial device");
            return false;
        }
        serial_ = new QSerialPort(this);
        serial_->setPortName(source.device);
        serial_->setBaudRate(source.baudRate);
        serial_->setDataBits(QSerialPort::Data8);
        serial_->setParity(QSerialPort::NoParity);
        serial_->setStopBits(QSerialPort::OneStop);
        serial_->setFlowControl(QSerialPort::NoFlowControl);
        if (!serial_->open(QIODevice::ReadOnly)) {
            if (reason) *reason = serial_->errorString();
            delete serial_;
            serial_ = nullptr;
            return false;
        }
        connect(serial_, &QSerialPort::readyRead, this, &GpsReceiver::serialReadable);
        connect(serial_, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
            // Unplugged: the device is gone (reads fail for good); time-outs pass.
            if (e == QSerialPort::ResourceError || e == QSerialPort::PermissionError || e == QSerialPort::ReadError)
                Fail(serial_ ? serial_->errorString() : QString());
        });
    } else {
        socket_ = new QTcpSocket(this);
        socket_->connectToHost(source.host, static_cast<quint16>(source.port));
        // Blocks the caller for up to 3 seconds.
        if (!socket_->waitForConnected(3000)) {
            if (reason) *reason = socket_->errorString();
            delete socket_;
            socket_ = nullptr;
            return false;
        }
        connect(socket_, &QTcpSocket::readyRead, this, &GpsReceiver::socketReadable);
        connect(socket_, &QTcpSocket::disconnected, this, [this] { Fail(QStringLiteral("gpsd closed the connection")); });
        // Without this watch request gpsd streams no JSON reports.
        socket_->write("?WATCH={\"enable\":true,\"json\":true};\n");
    }
    open_ = true;
    timer_->start(timeoutMs_);
    return true;
}

void GpsReceiver::Stop()
{
    timer_->stop();
    open_ = false;
    if (serial_) {
        // Disconnecting first keeps close and abort from reaching Fail through errorOccurred or
        // disconnected; deleteLater is used because Stop can run inside one of the device's own
        // signal handlers.
        serial_->disconnect(this);
        serial_->close();
        serial_->deleteLater();
        serial_ = nullptr;
    }
    if (socket_) {
        socket_->disconnect(this);
        socket_->abort();
        socket_->deleteLater();
        socket_ = nullptr;
    }
}

void GpsReceiver::Fail(const QString& reason)
{
    // Only the first failure of an open session emits failed.
    if (!open_) return;
    Stop();
    emit failed(reason);
}

void GpsReceiver::serialReadable()
{
    if (!serial_) return;
    for (const QString& line : buffer_.Append(serial_->readAll())) {
        HandleNmeaLine(line);
        if (!open_) return;
    }
}

void GpsReceiver::HandleNmeaLine(const QString& line)
{
    if (!line.contains(QLatin1String("RMC"))) return;
    const RmcResult r = ParseRmc(line, current_);
    // Emitted for every line containing "RMC", damaged ones included, before the result is
    // checked.
    emit lineReceived(line);
    // A damaged sentence neither renews the fix nor counts as a sign of life.
    if (r != RmcResult::Valid && r != RmcResult::Void) return;
    timer_->start(timeoutMs_);
    emit updated();
}

void GpsReceiver::socketReadable()
{
    if (!socket_) return;
    socketPending_.append(socket_->readAll());
    for (;;) {
        const int end = socketPending_.indexOf('\n');
        if (end < 0) break;
        const QByteArray line = socketPending_.left(end).trimmed();
        socketPending_.remove(0, end + 1);
        // Blank lines and anything ParseGpsdReport rejects are skipped without restarting the
        // timer.
        if (line.isEmpty() || !ParseGpsdReport(line, current_)) continue;
        timer_->start(timeoutMs_);
        emit lineReceived(QString::fromUtf8(line));
        emit updated();
        if (!open_) return;
    }
    // Only text still without a line end remains here; past 64 KiB it is dropped, losing that
    // partial report.
    if (socketPending_.size() > MaxReportLine) socketPending_.clear();
}

void GpsReceiver::timerFired()
{
    if (!open_) return;
    // Position, speed and course stay as they were; only the status marks the silence.
    current_.Status = QLatin1Char('O');
    emit timedOut();
    emit updated();
}

} // namespace velmar
