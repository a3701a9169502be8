#pragma once
// Every persistent setting, named after its configuration key.
#include <QString>

namespace velmar {

// How the program reaches the data server ("Devicenr").
enum class ConnectionKind { DialUpProvider = 0, DirectDialUp = 1, Lan = 2 };

struct Settings {
    // [Allgemeines]
    QString ProgrammPfad, DatenPfad;
    bool LoeschAutom = false;
    int LoeschTag = 0;
    QString Language;
    bool Sat_bk = false, Bmp_bk = false, Vh_bk = false, XX_bk = false, Akt_bk = false;
    int Info = 0;
    int DatenExport = 0;
    int Grid = 0;
    int FarbeKueste = 0;
    int BreiteKueste = 0;
    bool GradMin = false;
    int FFUnit = 0;

    // [Region] ("Last" is RegionLetter, the bounds live in MapWindow)
    QString Last;
    QString EastWest;
    QString Paket;
    QString Paketname;
    QString Strecke;
    QString Karte;

    // [Schiffsdaten]
    QString ShipName;
    int Class = 0;
    double Motor = 0.0;
    int Limitsea = 0, Limitff = 0;
    bool MitMotor = false;
    bool Schiffstyp = false; // true sailing yacht

    // [Modem/ISDN]
    QString Device;
    ConnectionKind Connection = ConnectionKind::DialUpProvider;
    QString DfueEintrag;

    // [Server]
    QString LoginName, Dfue, GruppenName, GruppenPw, FTPName, FTPPw;
    bool FTPAutomatisch = false, CloseConnection = false, FTPPassiveMode = false;
    // The data server ("FTP Host", may carry ":port") and the time in seconds
    // after which a silent server or a stalled transfer is given up ("FTP Timeout").
    QString FTPHost = QStringLiteral("ftp.halvren.example");
    int FTPTimeout = 60;

    // [Plotoptions]
    int Dichte = 0;
    bool Wind = false, Plot1 = false, Plot2 = false, NurWindPfeil = false, WindPfeiletc = false;
    bool Temperatur = false, Druck = false, Rain = false;
    int RainStyle = 0;
    bool RasterHorizontal = false, RasterVertikal = false, Staedte = false, Map = false;
    bool Seewege = false, RegionIV = false;

    // [Plotoptios]
    bool Icons = false;

    // [Drucker]
    QString FontName;
    int FontSize = 0;
    bool Color = false;

    // [Abfolge]
    int KartenIntervall = 0, BildIntervall = 0;
    bool Felddarstellung = false, Meteogramme = false, Automatisch = false, Iniwrite = false;
    bool Analyse = false, Std24 = false, Std48 = false, Std72 = false, Satbild = false;
    int Legende = 0;

    // [Proxy/GPS]
    QString ProxyAddress;
    int ProxyPort = 0;
    QString ProxyUser, ProxyPass;
    bool Proxy = false;
    int ProxyProtocol = 0;
    // Not stored: the settings dialog's "test log" box; the proxy transfer then keeps a log.
    bool ProxyTestLog = false;
    int GPSPort = 0;
    bool GPSOn = false;
    // Where the position comes from: a device path instead of the port
    // number ("GPS Device"), or a gpsd ("GPS Quelle" 1, "GPSD Host", "GPSD Port").
    QString GPSDevice;
    int GPSSource = 0; // 0 serial receiver, 1 gpsd
    QString GPSDHost = QStringLiteral("localhost");
    int GPSDPort = 2947;
    bool GPSLog = false; // "GPS Log": receiver lines into GPSLog.txt

    // Not stored: the byte of the older scrambled password form. An
    // installation may set it with "Scramble" in [Server]; it is never written.
    int LegacyScrambleByte = 0x5A;
    // Diagrams per meteogram page as last confirmed in the settings dialog (0: not yet).
    int GraphCount = 0;
    // Hull speed in knots, derived from "Class" by the settings dialog.
    double HullSpeed = 0;
    // Where "homepage" and "mail to" lead.
    QString HomepageUrl = QStringLiteral("https://www.halvren.example/");
    QString MailAddress = QStringLiteral("service@halvren.example");
};

} // namespace velmar
