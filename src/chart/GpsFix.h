#pragma once
// GPS fixes: the recommended-minimum NMEA sentence ("RMC"), gpsd's JSON
// position reports, the receiver's line buffer and the serial device a port
// number stands for.
#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace velmar {

struct Settings;

// One fix. Status "A" valid, "V" void, "O" no sentence for 30 seconds.
struct GpsFix {
    double Time = 0; // UTC date-time (days since 1899-12-30)
    QChar Status = QLatin1Char('V');
    double Latitude = -99.0, Longitude = -999.0; // degrees, north and east positive
    double Speed = 0, Course = 0;                // knots, degrees
    bool HasPosition() const { return Latitude > -99 && Longitude > -999; }
};

enum class RmcResult {
    NotRmc,  // not an RMC sentence
    Bad,     // damaged (checksum, field count, numbers): nothing taken
    Void,    // status "V": only the status taken
    Valid    // status "A": the whole fix taken
};

// Whether the "*hh" checksum after the sentence matches the XOR of the
// characters between "$" and "*". A sentence without one passes.
bool NmeaChecksumOk(const QString& line);

// Parses one line into fix. The fields are read into a temporary and taken
// whole, so a damaged line never leaves half a fix behind. Empty fields count;
// numbers take "." or "," as decimal sign; the year is 2000 + yy.
RmcResult ParseRmc(const QString& line, GpsFix& fix);

// One line of gpsd's JSON stream. A "TPV" report with a 2D/3D fix gives a
// valid fix (speed from m/s to knots); one without a fix gives status "V"
// with the other values kept. Other reports and bad JSON: false, fix unchanged.
bool ParseGpsdReport(const QByteArray& line, GpsFix& fix);

// The characters received since the last line end. A receiver at the wrong
// baud rate may never send one, so the buffer is bounded: past MaxLine
// characters without a line end the pending text is dropped.
class NmeaLineBuffer {
public:
    static constexpr int MaxLine = 1024;
    // Appends the bytes; returns the lines completed by a carriage return or
    // line feed, trimmed of blanks and control characters, empty ones left out.
    std::vector<QString> Append(const QByteArray& bytes);
    void Clear() { pending_.clear(); }
    int Pending() const { return static_cast<int>(pending_.size()); }

private:
    QByteArray pending_;
};

// Serial devices in the order "Com 1", "Com 2", … stand for: the sorted USB
// receivers (/dev/ttyUSB*), then ACM devices (/dev/ttyACM*), then built-in
// ports (/dev/ttyS*), each in natural order.
QStringList SerialDeviceCandidates(const QString& devDir = QStringLiteral("/dev/"));
// The device a setting names: "GPS Device" when set, else the port number's
// candidate; empty when there is none.
QString GpsDevicePath(const Settings& s, const QString& devDir = QStringLiteral("/dev/"));

} // namespace velmar
