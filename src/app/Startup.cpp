/*
 * Fills ProgramState before any window opens. StartUp takes the edition from the executable name
 * and the directories from DetectLayout. It then reads the configuration, or falls back to
 * first-run values, and fills in the language and the region letters when the configuration leaves
 * them empty. InvokedExecutablePath supplies the path StartUp works from, and CountryCallingCode
 * supplies the default language code.
 */
#include "app/Startup.h"

#include "data/ProgramState.h"
#include "app/Configuration.h"
#include "data/TextFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

namespace velmar {

QString InvokedExecutablePath(const QString& argv0)
{
    // A name with a slash is made absolute against the current directory and cleaned, so
    // "./velmar" run in /opt/x gives /opt/x/velmar. A bare name is searched on PATH, and if
    // nothing is found it is taken relative to the current directory.
    if (argv0.contains(QLatin1Char('/'))) return QDir::cleanPath(QDir::current().absoluteFilePath(argv0));
    const QString found = QStandardPaths::findExecutable(argv0);
    return found.isEmpty() ? QDir::current().absoluteFilePath(argv0) : found;
}

QString CountryCallingCode(const QString& localeName)
{
    const QLocale loc(localeName);
    // A locale naming no territory gives an empty code, as does a territory missing from the
    // table. StartUp then falls back to "49".
    if (loc.territory() == QLocale::AnyTerritory) return {};
    struct Code { QLocale::Territory t; const char* code; };
    static const Code codes[] = {
        {QLocale::Germany, "49"},     {QLocale::Austria, "43"},     {QLocale::Switzerland, "41"},
        {QLocale::Liechtenstein, "423"}, {QLocale::Luxembourg, "352"}, {QLocale::UnitedKingdom, "44"},
        {QLocale::Ireland, "353"},    {QLocale::UnitedStates, "1"}, {QLocale::Canada, "1"},
        {QLocale::Netherlands, "31"}, {QLocale::Belgium, "32"},     {QLocale::France, "33"},
        {QLocale::Spain, "34"},       {QLocale::Portugal, "351"},   {QLocale::Italy, "39"},
        {QLocale::Denmark, "45"},     {QLocale::Sweden, "46"},      {QLocale::Norway, "47"},
        {QLocale::Poland, "48"},      {QLocale::Finland, "358"},    {QLocale::Estonia, "372"},
        {QLocale::Latvia, "371"},     {QLocale::Lithuania, "370"},  {QLocale::Greece, "30"},
        {QLocale::Croatia, "385"},    {QLocale::Slovenia, "386"},   {QLocale::Malta, "356"},
        {QLocale::CzechRepublic, "420"}, {QLocale::Hungary, "36"},  {QLocale::Iceland, "354"},
        {QLocale::Russia, "7"},       {QLocale::Turkey, "90"},      {QLocale::Australia, "61"},
        {QLocale::NewZealand, "64"},
    };
    // Linear search where the first match wins; territories that share a code, such as United
    // States and Canada, each have their own row.
    for (const Code& c : codes)
        if (c.t == loc.territory()) return QString::fromLatin1(c.code);
    return {};
}

ProgramLayout DetectLayout(const QString& executablePath, const QString& dataHome)
{
    ProgramLayout l;
    const QString exeDir = QFileInfo(executablePath).absolutePath();
    const QString share = QDir::cleanPath(exeDir + QStringLiteral("/../share/velmar"));
    // An installed program lies in .../bin beside .../share/velmar; a program
    // in a folder it may not write to is treated as installed as well, so
    // nothing is ever written beside it.
    const bool besideShare = QFileInfo(exeDir).fileName() == QLatin1String("bin") && QFileInfo(share).isDir();
    const bool writable = QFileInfo(exeDir).isWritable();
    // For /usr/bin/velmar with /usr/share/velmar present, programDir becomes "/usr/share/velmar/"
    // and userDir is dataHome with a slash. A non-writable folder without a share directory keeps
    // the executable's folder as programDir but still writes to dataHome.
    l.installed = besideShare || !writable;
    l.programDir = WithSlash(besideShare ? share : exeDir);
    // In portable mode, user files and program files share one folder.
    l.userDir = l.installed ? WithSlash(dataHome) : l.programDir;
    return l;
}

bool StartUp(ProgramState& s, const StartupOptions& o)
{
    s.ExecutablePath = o.executablePath;
    s.ExecutableName = QFileInfo(o.executablePath).fileName();
    const auto edition = DetectEdition(s.ExecutableName);
    if (!edition) return false;
    s.Edition = *edition;
    // Any command-line argument at all switches on presentation mode.
    s.PresentationMode = o.argumentCount > 0;
    // When no data home is given, installed mode writes user files into the configuration
    // directory.
    const ProgramLayout layout = DetectLayout(o.executablePath, o.dataHome.isEmpty() ? o.configDir : o.dataHome);
    s.Installed = layout.installed;
    s.InstallDir = layout.programDir;
    s.ProgramDir = layout.programDir;
    s.UserDir = layout.userDir;
    s.ConfigDir = WithSlash(o.configDir);
    s.DataBox = GeoBox{};
    s.CurrentRecord = nullptr;
    s.RouteMode = false;
    s.ForecastMode = false;

    // The first-run values, the directory setup and the remembering of keys run only when no
    // configuration could be read.
    if (!ReadConfiguration(s)) {
        ApplyFirstRunValues(s);
        SetUpDirectories(s);
        RememberKeysNotTakenOver(s);
    }
    // Language holds a calling code. An empty one falls back first to the locale's code and then
    // to "49".
    if (s.settings.Language.isEmpty()) s.settings.Language = CountryCallingCode(o.localeName);
    if (s.settings.Language.isEmpty()) s.settings.Language = QStringLiteral("49");
    // Data export is offered only by three editions.
    if (s.Edition != EditionKind::Marvindo && s.Edition != EditionKind::Lindsor &&
        s.Edition != EditionKind::Tolvek)
        s.settings.DatenExport = 0;

    s.ForecastList.Clear();
    s.ObservationList.Clear();
    s.CityList.Clear();
    s.PlotColours = DefaultPlotColours;
    s.OutlookMode = false;
    s.Slots = TimeSlotInfo{};

    // The region letter the saved map window belongs to.
    s.RegionLetter = s.Edition == EditionKind::Tolvek || s.settings.Last.isEmpty()
                         ? QLatin1Char('n')
                         : s.settings.Last[0];
    // Unlike RegionLetter, this stays a null QChar when Last is empty, with no fallback to 'n'.
    s.RememberedRegionLetter = s.settings.Last.isEmpty() ? QChar() : s.settings.Last[0];
    s.RegionEastWest = s.settings.EastWest;
    s.PackageName = s.settings.Paketname;
    return true;
}

} // namespace velmar
