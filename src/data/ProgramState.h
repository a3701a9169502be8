#pragma once
// The process-wide state: edition, directories, settings, the shared lists
// and the selection. One instance, reached through State(); functions that
// can take what they need as arguments do so.
#include "data/Edition.h"
#include "data/Settings.h"
#include "chart/Projection.h"
#include "data/Geo.h"
#include "data/Ports.h"
#include "data/RecordFile.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace velmar {

using Colour = std::uint32_t; // 0x00BBGGRR

inline constexpr std::array<Colour, 12> DefaultPlotColours = {
    0x000000, 0x008000, 0x008080, 0x808000, 0xFF0000, 0x800080,
    0x0000FF, 0x000080, 0xFFFFFF, 0xC0C0C0, 0x800000, 0x00FFFF};

struct ProgramState {
    // ---- start-up ----
    EditionKind Edition = EditionKind::Velmar;
    bool PresentationMode = false;
    QString ExecutablePath; // as invoked (symlinks keep their own name)
    QString ExecutableName; // its file name
    QString ProgramDir, DataDir, BackupDir, UpdateDir;
    QString ConfigDir;      // per-user configuration directory (ends with "/")
    // Where the program keeps the files it writes that belong beside it (the
    // route and ferry tables, selection files, frames, logs). The program's
    // own directory when it is writable (portable mode); the user's data
    // directory when the program is installed read-only. Ends with "/".
    QString UserDir;
    // Installed mode: the program lies read-only in <prefix>/bin with its
    // files in <prefix>/share/velmar; ProgramDir is then that share folder.
    bool Installed = false;
    QString InstallDir;     // ProgramDir as the installation gives it
    Settings settings;
    bool IniwriteAtLoad = false;
    // What the configuration file held that this run could not take over, so
    // that writing the file never loses it:
    // - protected passwords this user's key cannot open ("FTP Pw" -> stored
    //   text); written back unchanged until the user enters a new one;
    std::map<QString, QString> UnopenedPasswords;
    // - after a key that could not be read ("Grid=5O"), the keys whose values
    //   were not taken from the file: "section/key" -> the text the program
    //   would write for the value it uses instead. While the value stays so,
    //   the file keeps its own text.
    std::map<QString, QString> KeysNotTakenOver;
    QString UnreadableKey; // "section/key" of the key that stopped reading

    // ---- data ----
    StationList ForecastList, ObservationList;
    PortList CityList;
    SeaOverlays Overlays;
    TimeSlotInfo Slots; // TimeSlotCount, TimeStepHours of the file read last
    const StationRecord* CurrentRecord = nullptr;
    std::array<Colour, 12> PlotColours = DefaultPlotColours;

    // ---- selection ----
    bool ForecastMode = false, OutlookMode = false, RouteMode = false;
    bool PictureMode = false, TextMode = false, RoutePlanningRequested = false;
    QChar RegionLetter = QLatin1Char('n');
    QString RegionEastWest; // "", "e" or "w"
    int PackageNumber = 0;
    QString PackageName;
    QString NewestFileName;
    QString ForecastTimeText, ObservationTimeText;
    QString ForecastCaption, ObservationCaption;
    double ForecastBaseTime = 0, ObservationTime = 0;
    int ForecastStationCount = 0, ActiveStationCount = 0;
    std::array<bool, 72> ObsSlotLoaded{};
    GeoBox DataBox;

    // ---- chart region ----
    GeoBox MapWindow;
    GeoBox RegionBounds;
    GeoBox CoastBox;
    QString CoastlineBase;   // full path without extension
    QChar RememberedRegionLetter; // the letter the saved MapWindow belongs to
    bool BaseMapDirty = true;

    // ---- chart ----
    int TimeIndex = 1;          // shown slot 1..72
    double ShownTime = 0;       // date-time of TimeIndex
    QString PlotString = QStringLiteral("F");
    std::vector<int> PointSelection;
    int MarkedPoint = -1;       // index in the current list, -1: none
    MapProjection Projection;   // of the chart's most recent drawing pass
    int ZoomFactor = 1;
    int BarsHeight = 0;
    // The current list: forecasts or observations.
    StationList& CurrentList() { return ForecastMode ? ForecastList : ObservationList; }

    // ---- ports and overlays (availability) ----
    bool PortsUnavailable = true, SeaAreasUnavailable = true, SeaRoutesAvailable = false;

    // ---- the application's title, set by the main window ----
    QString ApplicationTitle = QStringLiteral("VELMAR Ostrevan");

    // ---- scales (set by the main window) ----
    double SymbolScale = 0.55 * 1024 / 640;
    double FontScale() const { return SymbolScale * 1.25; }

    // A file that ships with the program: a newer copy that an update brought
    // into the user's folder wins over the installed one.
    QString ProgramFile(const QString& name) const;

    ProgramState();
    ProgramState(const ProgramState&) = delete;
    ProgramState& operator=(const ProgramState&) = delete;
};

ProgramState& State();
// Replaces the state by a fresh one (tests, and start-up).
void ResetState();

// The German program language? ("49" selects German, every other value English.)
inline bool IsGerman(const ProgramState& s) { return s.settings.Language == QLatin1String("49"); }

// Customer suffix: the last two characters of "LoginName".
QString CustomerSuffix(const Settings& s);

} // namespace velmar
