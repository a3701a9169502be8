// GPS: the NMEA and gpsd readers, a receiver on a pseudo-terminal at 4800
// baud, a real gpsd reading that terminal, and the boat on the chart.
#include "chart/ChartGps.h"
#include "chart/ChartWindow.h"
#include "chart/Coastline.h"
#include "chart/GpsFix.h"
#include "chart/GpsReceiver.h"
#include "data/DataFiles.h"
#include "data/DateTime.h"
#include "data/Translation.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QToolButton>

#include <atomic>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

using namespace velmar;
using velmar::test::CapturedMessages;
using velmar::test::Installation;

namespace {

// Frames an NMEA body as a sentence: "$", the body, "*", a two-digit hex checksum and CR LF. The
// whole result, body included, is upper-cased, so a sum of 10 is written as "0A".
QByteArray Nmea(const QString& body)
{
    // The checksum is the XOR of every character of the body, which is everything between "$" and
    // "*"; an empty body gives 0, written "00".
    int sum = 0;
    for (QChar c : body) sum ^= c.unicode();
    return QStringLiteral("$%1*%2\r\n").arg(body).arg(sum, 2, 16, QLatin1Char('0')).toUpper().toLatin1();
}

// An RMC sentence for a date-time (days since 1899-12-30).
QByteArray Rmc(double t, const char* status, const char* lat, const char* ns, const char* lon, const char* ew,
               const char* speed = "0.0", const char* course = "0.0")
{
    // Field order of the sentence: time as hhnnss, status, latitude, N/S, longitude, E/W, speed,
    // course, date as ddmmyy, then two empty trailing fields. Nmea computes the checksum over all
    // of it, the "GPRMC" prefix included.
    const QString body = QStringLiteral("GPRMC,") + FormatDateTime("hhnnss", t) + ',' + status + ',' + lat + ',' + ns +
                         ',' + lon + ',' + ew + ',' + speed + ',' + course + ',' + FormatDateTime("ddmmyy", t) + ",,";
    return Nmea(body);
}

// Polls the condition and pumps Qt events between polls, so signals of a receiver living on this
// thread are delivered while waiting. It returns true as soon as the condition holds, even on the
// first check, and false once more than ms milliseconds have passed. The 2 ms sleep keeps the loop
// from spinning.
bool WaitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        usleep(2000);
    }
    return true;
}

// A pseudo-terminal: the program opens the device, the test writes the
// receiver's side, paced as a 4800-baud line (10 bits a character).
class Pty {
public:
    // openpty gives a master and slave pair. The slave is switched to raw mode so the terminal
    // neither echoes nor rewrites CR and LF. The slave's ttyname is the device path the program
    // under test opens, and the test keeps its own slave descriptor open until destruction.
    Pty()
    {
        EXPECT_EQ(openpty(&master_, &slave_, nullptr, nullptr, nullptr), 0);
        termios t{};
        tcgetattr(slave_, &t);
        cfmakeraw(&t);
        tcsetattr(slave_, TCSANOW, &t);
        name_ = QString::fromLocal8Bit(ttyname(slave_));
    }
    ~Pty()
    {
        CloseMaster();
        if (slave_ >= 0) close(slave_);
    }
    QString Name() const { return name_; }
    // Writes on a thread (the program reads on this one) and waits until written.
    void Send(const QByteArray& bytes, bool paced = true)
    {
        std::atomic<bool> finished{false};
        std::thread writer([&] {
            for (int i = 0; i < bytes.size();) {
                const int chunk = paced ? 1 : std::min<int>(4096, bytes.size() - i);
                const ssize_t n = write(master_, bytes.constData() + i, chunk);
                if (n <= 0) break;
                i += int(n);
                if (paced) usleep(2083); // 4800 baud
            }
            finished = true;
        });
        WaitFor([&] { return finished.load(); }, 300000);
        writer.join();
        QCoreApplication::processEvents();
    }
    // Closing the master end is how the tests make the receiver vanish. Resetting to -1 keeps the
    // destructor from closing the descriptor twice.
    void CloseMaster()
    {
        if (master_ >= 0) close(master_);
        master_ = -1;
    }

private:
    // -1 marks a descriptor that is not open.
    int master_ = -1, slave_ = -1;
    QString name_;
};

} // namespace

// ---------------------------------------------------------------------------
// Readers

TEST(Nmea, TheRecommendedMinimumSentence)
{
    GpsFix f;
    // Coordinates are degrees followed by minutes: 4807.038 is 48 + 7.038/60 = 48.1173, and
    // 01131.000 is 11 + 31/60 = 11.5167. The date 230394 becomes 23 March 2094.
    ASSERT_EQ(ParseRmc("$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A", f), RmcResult::Valid);
    const DateParts d = DecodeDateTime(f.Time);
    EXPECT_EQ(d.year, 2094); // always 2000 + yy
    EXPECT_EQ(d.month, 3);
    EXPECT_EQ(d.day, 23);
    // Packs hour, minute and second as hhmmss so they can be compared with the sentence's 123519.
    EXPECT_EQ(d.hour * 10000 + d.minute * 100 + d.second, 123519);
    EXPECT_NEAR(f.Latitude, 48.1173, 1e-4);
    EXPECT_NEAR(f.Longitude, 11.5167, 1e-4);
    EXPECT_DOUBLE_EQ(f.Speed, 22.4);
    EXPECT_DOUBLE_EQ(f.Course, 84.4);
    EXPECT_EQ(f.Status, 'A');

    // Lines without "*" carry no checksum and still parse, while a wrong checksum makes the line
    // Bad. Southern and western hemispheres negate the value: 5407.038 S is -54.1173, and
    // 00812.500 W is -(8 + 12.5/60) = -8.2083.
    struct Case {
        const char* line;
        RmcResult result;
        double lat, lon, speed;
    } cases[] = {
        // Empty speed and course keep the field count: a standing boat.
        {"$GPRMC,101500,A,5407.038,N,00812.000,E,,,151226,,", RmcResult::Valid, 54.1173, 8.2, 0},
        {"$GPRMC,101500,A,5407.038,S,00812,5000,W,1,5,0,151226,,", RmcResult::Bad, 0, 0, 0}, // comma splits a field
        {"$GPRMC,101500,A,5407.038,S,00812.500,W,1.5,0,151226,,", RmcResult::Valid, -54.1173, -8.2083, 1.5},
        {"$GNRMC,101500,A,5407.038,N,00812.000,E,0.0,0.0,151226,,,A", RmcResult::Valid, 54.1173, 8.2, 0},
        {"$GPGGA,101500,5407.038,N,00812.000,E,1,08,0.9,10.0,M,46.9,M,,", RmcResult::NotRmc, 0, 0, 0},
        {"$GPRMC,101500,A,5407.038,N,00812.000,E,0.0,0.0,151226,,*00", RmcResult::Bad, 0, 0, 0}, // checksum
        {"$GPRMC,101500,A,5467.038,N,00812.000,E,0.0,0.0,151226,,", RmcResult::Bad, 0, 0, 0},     // 67 minutes
        {"$GPRMC,101500,A,5407.038,N,00812.000,E,0.0,0.0,311326,,", RmcResult::Bad, 0, 0, 0},     // month 13
        {"$GPRMC,101500,A,5407.038,N", RmcResult::Bad, 0, 0, 0},
        {"$GPRMC,,V,,,,,,,,,,N", RmcResult::Void, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Each case starts from a copy of the first fix, so any field a rejected line touched
        // would show up as a difference.
        GpsFix g = f;
        const RmcResult r = ParseRmc(QString::fromLatin1(c.line), g);
        EXPECT_EQ(r, c.result) << c.line;
        if (r == RmcResult::Valid) {
            EXPECT_NEAR(g.Latitude, c.lat, 1e-4) << c.line;
            EXPECT_NEAR(g.Longitude, c.lon, 1e-4) << c.line;
            EXPECT_DOUBLE_EQ(g.Speed, c.speed) << c.line;
        } else if (r == RmcResult::Void) {
            EXPECT_EQ(g.Status, 'V');
            EXPECT_DOUBLE_EQ(g.Latitude, f.Latitude) << "a void sentence keeps the last position";
        } else {
            EXPECT_EQ(g.Status, f.Status) << c.line;
            EXPECT_DOUBLE_EQ(g.Latitude, f.Latitude) << "nothing of a damaged line is taken: " << c.line;
            EXPECT_DOUBLE_EQ(g.Time, f.Time) << c.line;
        }
    }
    // 6A is the sum of the classic example sentence; 6B differs only in the last digit.
    EXPECT_TRUE(NmeaChecksumOk("$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A"));
    EXPECT_FALSE(NmeaChecksumOk("$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6B"));
}

TEST(Nmea, TheLineBufferIsBounded)
{
    NmeaLineBuffer b;
    // A 100 KiB run with no line end yields no lines, and what stays pending is capped at MaxLine.
    EXPECT_TRUE(b.Append(QByteArray(100 * 1024, 'x')).empty());
    EXPECT_LE(b.Pending(), NmeaLineBuffer::MaxLine);
    b.Clear();
    // CR and LF each end a line, empty lines are dropped and surrounding blanks are trimmed. The
    // buffer does not check checksums, so "$GPRMC,1*00" is passed on as it is. The four bytes
    // "$GPR" after the last line end stay pending.
    const auto lines = b.Append("\r\n  $GPRMC,1*00 \r\n\n$GPGGA\r$GPR");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "$GPRMC,1*00");
    EXPECT_EQ(lines[1], "$GPGGA");
    EXPECT_EQ(b.Pending(), 4);
}

TEST(Nmea, GpsdPositionReports)
{
    GpsFix f;
    // gpsd reports speed in metres per second; 5.144 m/s times about 1.9438 is 10.0 knots. Mode 3
    // gives status 'A'.
    ASSERT_TRUE(ParseGpsdReport(R"({"class":"TPV","mode":3,"time":"2026-12-15T18:58:21.000Z","lat":54.1173,"lon":8.2,"track":90.0,"speed":5.144})", f));
    EXPECT_EQ(f.Status, 'A');
    EXPECT_NEAR(f.Speed, 10.0, 0.01);
    EXPECT_DOUBLE_EQ(f.Course, 90.0);
    EXPECT_NEAR(f.Time, EncodeDateTime(2026, 12, 15, 18, 58, 21), 1e-6);
    // Mode 1 only sets status 'V' and keeps the earlier position. SKY reports, truncated JSON and
    // a latitude of 154 are all refused.
    ASSERT_TRUE(ParseGpsdReport(R"({"class":"TPV","mode":1})", f));
    EXPECT_EQ(f.Status, 'V');
    EXPECT_DOUBLE_EQ(f.Latitude, 54.1173);
    EXPECT_FALSE(ParseGpsdReport(R"({"class":"SKY","satellites":[]})", f));
    EXPECT_FALSE(ParseGpsdReport("{\"class\":\"TPV\",", f));
    EXPECT_FALSE(ParseGpsdReport(R"({"class":"TPV","mode":2,"lat":154.0,"lon":8.2})", f));
}

TEST(Nmea, PortNumbersStandForTheSortedDevices)
{
    QTemporaryDir dev;
    for (const char* n : {"ttyS10", "ttyS2", "ttyUSB1", "ttyUSB0", "ttyACM0", "tty0", "console"})
        velmar::test::WriteAll(dev.path() + "/" + n, "");
    // The expected order is USB first, then ACM, then S devices in numeric order (ttyS2 before
    // ttyS10), with tty0 and console left out.
    const QStringList c = SerialDeviceCandidates(dev.path() + "/");
    QStringList names;
    for (const QString& p : c) names << p.section('/', -1);
    EXPECT_EQ(names, (QStringList{"ttyUSB0", "ttyUSB1", "ttyACM0", "ttyS2", "ttyS10"}));
    Settings s;
    // GPSPort counts from 1 in that list, so port 3 is ttyACM0 and port 9 is past the end, giving
    // an empty path. A set GPSDevice takes precedence over the port number.
    s.GPSPort = 3;
    EXPECT_EQ(GpsDevicePath(s, dev.path() + "/").section('/', -1), "ttyACM0");
    s.GPSPort = 9;
    EXPECT_EQ(GpsDevicePath(s, dev.path() + "/"), "");
    s.GPSDevice = "/dev/pts/4";
    EXPECT_EQ(GpsDevicePath(s, dev.path() + "/"), "/dev/pts/4");
}

// ---------------------------------------------------------------------------
// The receiver on a pseudo-terminal

TEST(GpsReceiver, ReadsSentencesAt4800BaudAndTimesOut)
{
    Pty pty;
    GpsReceiver r;
    r.SetTimeoutMs(400);
    int updates = 0, timeouts = 0;
    QStringList lines;
    QObject::connect(&r, &GpsReceiver::updated, [&] { ++updates; });
    QObject::connect(&r, &GpsReceiver::timedOut, [&] { ++timeouts; });
    QObject::connect(&r, &GpsReceiver::lineReceived, [&](const QString& l) { lines << l; });
    GpsSource src;
    src.device = pty.Name();
    QString reason;
    ASSERT_TRUE(r.Start(src, &reason)) << reason.toStdString();
    const double t = EncodeDateTime(2026, 12, 15, 10, 15, 0);
    // The GGA sentence in front of the RMC sentence changes nothing: only the RMC line raises an
    // update and a lineReceived.
    pty.Send(Nmea("GPGGA,101500,5407.038,N,00812.000,E,1,08,0.9,10.0,M,46.9,M,,") + Rmc(t, "A", "5407.038", "N", "00812.000", "E"));
    ASSERT_TRUE(WaitFor([&] { return updates == 1; }, 2000));
    EXPECT_EQ(lines.size(), 1) << "only RMC lines count";
    EXPECT_EQ(r.Current().Status, 'A');
    EXPECT_NEAR(r.Current().Latitude, 54.1173, 1e-4);
    EXPECT_NEAR(r.Current().Time, t, 1e-6);
    // 100 kB without a line end, then a damaged sentence: nothing changes.
    pty.Send(QByteArray(100 * 1024, 'x'), false);
    // Putting an F after the asterisk makes the checksum field no longer match, so the 55°
    // position must not be taken.
    pty.Send("\r\n" + Rmc(t + 1 / 24.0, "A", "5507.038", "N", "00812.000", "E").replace("*", "*F"));
    QCoreApplication::processEvents();
    EXPECT_EQ(updates, 1);
    EXPECT_NEAR(r.Current().Latitude, 54.1173, 1e-4);
    // Silence: status "O" once the time-out ran out.
    ASSERT_TRUE(WaitFor([&] { return timeouts == 1; }, 2000));
    EXPECT_EQ(r.Current().Status, 'O');
    EXPECT_NEAR(r.Current().Latitude, 54.1173, 1e-4);
    // A receiver that goes away ends the reading.
    bool failed = false;
    QObject::connect(&r, &GpsReceiver::failed, [&] { failed = true; });
    pty.CloseMaster();
    EXPECT_TRUE(WaitFor([&] { return failed; }, 3000));
    EXPECT_FALSE(r.IsOpen());
}

// A device that cannot be opened makes Start return false with a non-empty reason and leaves the
// receiver closed.
TEST(GpsReceiver, AMissingDeviceIsRefused)
{
    GpsReceiver r;
    GpsSource src;
    src.device = "/nonexistent/ttyUSB7";
    QString reason;
    EXPECT_FALSE(r.Start(src, &reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_FALSE(r.IsOpen());
}

TEST(GpsReceiver, ReadsARealGpsdOnLoopback)
{
    Pty pty;
    // Listening on port 0 yields a free local port; the probe server closes at the end of the
    // block so gpsd can bind that port.
    int port = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }
    QTemporaryDir dir;
    QProcess gpsd;
    gpsd.setProcessChannelMode(QProcess::MergedChannels);
    // gpsd runs in the foreground (-N), reads the device without waiting for a client (-n), does
    // not write to it (-b), serves on the probed port (-S) and keeps its control socket in the
    // temporary directory (-F).
    gpsd.start("gpsd", {"-N", "-n", "-b", "-S", QString::number(port), "-F", dir.path() + "/gpsd.sock", pty.Name()});
    if (!gpsd.waitForStarted(3000)) GTEST_SKIP() << "gpsd could not be started (package gpsd missing?)";
    // The guard stops gpsd on every way out of the test, skips and failed assertions included, and
    // kills it if it has not ended within 3 s.
    struct Stop {
        QProcess& p;
        ~Stop()
        {
            p.terminate();
            if (!p.waitForFinished(3000)) p.kill(), p.waitForFinished(1000);
        }
    } stop{gpsd};
    GpsReceiver r;
    GpsSource src;
    src.kind = GpsSource::Kind::Gpsd;
    src.host = "127.0.0.1";
    src.port = port;
    QString reason;
    bool started = false;
    // Up to 40 tries 50 ms apart, about 2 s in all.
    for (int i = 0; i < 40 && !started; ++i) { // gpsd needs a moment to listen
        started = r.Start(src, &reason);
        if (!started) usleep(50000);
    }
    // Tells a gpsd that exited, which skips the test with gpsd's output, apart from one that runs
    // but cannot be reached, which fails it.
    if (!started && gpsd.state() != QProcess::Running)
        GTEST_SKIP() << "gpsd ended at once: " << gpsd.readAll().toStdString();
    ASSERT_TRUE(started) << reason.toStdString();
    QStringList lines;
    QObject::connect(&r, &GpsReceiver::lineReceived, [&](const QString& l) { lines << l; });
    const double now = Now();
    // Each round sends one simulated second of RMC and GGA, then pumps events for 200 ms through a
    // condition that never holds. It stops after 30 rounds or once the fix is active at more than
    // 9 knots. Speed makes a round trip through gpsd's m/s and back to about 10 kn.
    for (int i = 0; i < 30 && !(r.Current().Status == 'A' && r.Current().Speed > 9); ++i) {
        const double t = now + i / 86400.0;
        pty.Send(Rmc(t, "A", "5407.038", "N", "00812.000", "E", "10.0", "90.0") +
                 Nmea(QString("GPGGA,%1,5407.038,N,00812.000,E,1,08,0.9,10.0,M,46.9,M,,").arg(FormatDateTime("hhnnss", t))));
        WaitFor([] { return false; }, 200);
    }
    EXPECT_EQ(r.Current().Status, 'A');
    EXPECT_NEAR(r.Current().Latitude, 54.1173, 1e-4);
    EXPECT_NEAR(r.Current().Longitude, 8.2, 1e-4);
    EXPECT_NEAR(r.Current().Speed, 10.0, 0.05);
    EXPECT_NEAR(r.Current().Course, 90.0, 0.01);
    EXPECT_FALSE(lines.isEmpty());
    // Lines received from gpsd are its JSON reports, not NMEA.
    EXPECT_TRUE(lines.value(0).contains("\"TPV\""));
}

// ---------------------------------------------------------------------------
// The boat on the chart

namespace {

// The grid forecast of the tests, with this test's values.
void WriteForecast(const QString& path, double base, int slotCount)
{
    // Every slot gets the same weather: wind from 200° at 10, pressure 1010 and air temperature 5.
    velmar::test::WriteGridForecast(path, base, slotCount, [](StationRecord& r, int i) {
        r.WindDirection[i] = 200;
        r.WindSpeed[i] = 10;
        r.Pressure[i] = 1010;
        r.AirTemperature[i] = 5;
    });
}

struct GpsChart : ::testing::Test {
    Installation inst;
    CapturedMessages messages;
    Pty pty;
    std::unique_ptr<ChartWindow> chart;
    double base = 0;

    // Copies the coast files, writes a 16-slot forecast named after today as yymmdd00.vhn and
    // loads it in forecast mode for region 'n'. GPS reads the pseudo-terminal with logging on, and
    // the chart is shown and activated before each test.
    void SetUp() override
    {
        for (const char* ext : {".blk", ".anz"})
            QFile::copy(QStringLiteral(VELMAR_SOURCE_DIR "/data/coast/seemap") + ext, inst.Dir() + "seemap" + ext);
        SetCoastlineChoice(ChooseRegionMap);
        base = Today();
        WriteForecast(inst.DataDir() + FormatDateTime("yymmdd", base) + "00.vhn", base, 16);
        ProgramState& s = inst.state();
        s.ForecastMode = true;
        s.RegionLetter = 'n';
        ASSERT_TRUE(LoadNewestData(s, messages.sink));
        s.settings.GPSDevice = pty.Name();
        s.settings.GPSLog = true;
        chart = std::make_unique<ChartWindow>(s, QSize(1024, 768));
        chart->show();
        chart->activated();
    }
    void TearDown() override
    {
        // The window goes before the global coastline choice is reset, so later tests start
        // without one.
        chart.reset();
        SetCoastlineChoice(nullptr);
    }
    ProgramState& s() { return inst.state(); }
    // Renders the chart and reads the pixel at the projected position, shifted by dx and dy
    // pixels.
    QColor BoatPixel(double lat, double lon, int dx = 0, int dy = 0)
    {
        const QImage img = chart->RenderChart();
        return img.pixelColor(s().Projection.LonToX(lon) + dx, s().Projection.LatToY(lat) + dy);
    }
};

} // namespace

TEST_F(GpsChart, StartShowsTheBoatItsCourseAndItsState)
{
    ASSERT_TRUE(chart->MenuItem("GPSStart")->isCheckable());
    chart->MenuItem("GPSStart")->trigger();
    ASSERT_TRUE(chart->gps()->IsOn());
    EXPECT_TRUE(chart->MenuItem("GPSStart")->isChecked());
    EXPECT_EQ(chart->Panel(2), "waiting for GPS signal");
    chart->gps()->Receiver().SetTimeoutMs(500);

    // A valid fix at 54.117 N 8.2 E, 9 hours into the forecast: slot 4.
    pty.Send(Rmc(base + 9 / 24.0, "A", "5407.038", "N", "00812.000", "E"));
    ASSERT_TRUE(WaitFor([&] { return chart->Panel(2) == "GPS: signal ok"; }, 2000));
    EXPECT_EQ(s().TimeIndex, 4);
    EXPECT_TRUE(chart->Panel(3).startsWith("Vhs: "));
    const QColor dot = BoatPixel(54.1173, 8.2);
    // The centre of the boat is drawn either green or magenta.
    EXPECT_TRUE(dot == QColor(0, 255, 0) || dot == QColor(255, 0, 255)) << dot.name().toStdString();
    EXPECT_NE(BoatPixel(54.1173, 8.2, 7, 0), QColor(255, 0, 255)) << "a standing boat is a dot in a ring";

    // Under way at 10 kn heading east: a triangle whose tip points east.
    pty.Send(Rmc(base + 9 / 24.0 + 1 / 86400.0, "A", "5407.038", "N", "00812.000", "E", "10.0", "90.0"));
    QCoreApplication::processEvents();
    // With a course of 90° the magenta tip lies 7 px east of the position, and there is none 7 px
    // west.
    EXPECT_EQ(BoatPixel(54.1173, 8.2, 7, 0), QColor(255, 0, 255));
    EXPECT_NE(BoatPixel(54.1173, 8.2, -7, 0), QColor(255, 0, 255));

    // A fix dated 2094 a kilometre further leaves the chart's time alone.
    pty.Send(Rmc(EncodeDateTime(2094, 3, 23, 12, 0, 0), "A", "5407.600", "N", "00812.000", "E", "10.0", "90.0"));
    QCoreApplication::processEvents();
    EXPECT_EQ(s().TimeIndex, 4);
    chart->RenderChart();

    // A void sentence greys the boat; silence says so.
    pty.Send(Nmea("GPRMC,101500,V,,,,,,,151226,,"));
    ASSERT_TRUE(WaitFor([&] { return chart->Panel(2) == "bad GPS signal"; }, 2000));
    // The grey boat sits at 54.1267, so the position of the 2094 fix was taken even though the
    // time was not.
    EXPECT_EQ(BoatPixel(54.1267, 8.2), QColor(128, 128, 128));
    // With the 500 ms time-out, silence after the void sentence turns the panel to "No GPS
    // signal".
    ASSERT_TRUE(WaitFor([&] { return chart->Panel(2) == "No GPS signal"; }, 3000));

    // Every RMC line went to the log.
    const QString log = velmar::test::ReadAll(chart->gps()->LogPath());
    // Four RMC sentences were sent: the standing fix, the moving fix, the 2094 fix and the void
    // one.
    EXPECT_EQ(log.count("RMC"), 4) << log.toStdString();

    // Closing keeps "GPS On" for the next showing, which starts it again.
    chart->close();
    // Closing stops reading but leaves GPSOn set, so activating again restarts GPS. GPSStop clears
    // the setting and its menu item becomes the checked one.
    EXPECT_FALSE(chart->gps()->IsOn());
    EXPECT_TRUE(s().settings.GPSOn);
    chart->activated();
    EXPECT_TRUE(chart->gps()->IsOn());
    chart->MenuItem("GPSStop")->trigger();
    EXPECT_FALSE(chart->gps()->IsOn());
    EXPECT_FALSE(s().settings.GPSOn);
    EXPECT_TRUE(chart->MenuItem("GPSStop")->isChecked());
    EXPECT_TRUE(messages.entries().empty()) << messages.Texts().join("|").toStdString();
}

TEST_F(GpsChart, AWrongPortOrAnUnpluggedReceiverEndsGpsWithTheMessage)
{
    // A path that cannot be opened makes the start fail at once: GPS stays off, Start stays
    // unchecked and one STR45 message names the path in parentheses.
    s().settings.GPSDevice = inst.Dir() + "no-such-tty";
    chart->MenuItem("GPSStart")->trigger();
    EXPECT_FALSE(chart->gps()->IsOn());
    EXPECT_FALSE(chart->MenuItem("GPSStart")->isChecked());
    ASSERT_EQ(messages.entries().size(), 1u);
    EXPECT_EQ(messages.Texts()[0], Text("Karte", "STR45") + " ( " + inst.Dir() + "no-such-tty )");

    s().settings.GPSDevice = pty.Name();
    chart->MenuItem("GPSStart")->trigger();
    ASSERT_TRUE(chart->gps()->IsOn());
    // Losing the device while running turns GPS off, adds a second STR45 message and checks Stop.
    pty.CloseMaster();
    ASSERT_TRUE(WaitFor([&] { return !chart->gps()->IsOn(); }, 3000));
    EXPECT_EQ(messages.entries().size(), 2u);
    EXPECT_TRUE(messages.Texts().value(1).startsWith(Text("Karte", "STR45")));
    EXPECT_TRUE(chart->MenuItem("GPSStop")->isChecked());
}
