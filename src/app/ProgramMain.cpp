#include "app/ProgramMain.h"

#include "app/Configuration.h"

#include "data/ProgramState.h"
#include "app/InstanceLock.h"
#include "app/Startup.h"
#include "app/AboutBox.h"
#include "app/MainMenuWindow.h"
#include "app/SettingsDialog.h"
#include "app/RegionWindow.h"
#include "access/DataAccessWindow.h"
#include "chart/Coastline.h"
#include "chart/ChartWindow.h"
#include "data/DataFiles.h"
#include "ferries/FerriesWindow.h"
#include "ferries/TableStore.h"
#include "point/MeteogramWindow.h"
#include "point/PointTextWindow.h"
#include "point/SunMoonWindow.h"
#include "route/RouteEditor.h"
#include "products/PictureWindow.h"
#include "products/SequenceWindow.h"
#include "products/TextReportsWindow.h"
#include "ui/DialogSink.h"
#include "ui/GuardedApplication.h"
#include "ui/HelpViewer.h"
#include "data/Translation.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>
#include <cstdio>
#include <memory>

namespace velmar {

int RunProgram(int argc, char** argv)
{
    ProgramState& s = State();
    StartupOptions options;
    options.executablePath = InvokedExecutablePath(QString::fromLocal8Bit(argv[0]));
    options.argumentCount = argc - 1;
    options.configDir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                        QStringLiteral("/velmar/");
    options.dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                       QStringLiteral("/velmar/");
    options.localeName = QLocale::system().name();
    if (!StartUp(s, options)) return 0; // no edition key: silent end

    GuardedApplication app(argc, argv);
    DialogSink sink;
    SetMessageSink(&sink);
    // The texts (ours and Qt's own) before the first box can appear.
    SetLanguage(LanguageForCode(s.settings.Language));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("VELMAR Ostrevan"));

    InstanceLock lock(QStringLiteral("Ostrevan2005"));
    if (!lock.Acquired()) {
        ShowMessageBox(QMessageBox::NoIcon, QString(), QStringLiteral("VELMAR OSTREVAN bereits gestartet!"),
                       QMessageBox::Ok);
        return 255;
    }
    s.ApplicationTitle = QStringLiteral("VELMAR Ostrevan");
    SetCoastlineChoice(ChooseRegionMap);

    // The long-lived windows, in their order; the main menu comes first. It
    // is on the screen before the others are made: they take as long again
    // as the menu itself, and nobody can use them before the menu is there.
    auto mainform = std::make_unique<MainMenuWindow>(s);
    mainform->show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const bool smoke = qEnvironmentVariableIsSet("VELMAR_SMOKE");
    if (smoke) {
        // Unattended check: what a user sees first (the start-up benchmark
        // takes the time to this line).
        std::printf("title: %s\ncaption: %s\n", s.ApplicationTitle.toLocal8Bit().constData(),
                    mainform->windowTitle().toLocal8Bit().constData());
        std::fflush(stdout);
    }
    auto meteogram = std::make_unique<MeteogramWindow>(s, mainform->size(), mainform.get());
    auto chart = std::make_unique<ChartWindow>(s, mainform->size(), mainform.get());
    auto settings = std::make_unique<SettingsDialog>(s, mainform.get());
    settings->ShowHelp = [&] { OpenHelp(mainform->HelpPath(), QString()); };
    settings->LanguageChangedOnClose = [&] { mainform->LanguageChanged = true; };
    // "Neue Daten/Konfig": the data access window, whose "Konfig" opens the settings.
    auto dataAccess = std::make_unique<DataAccessWindow>(s, mainform.get());
    dataAccess->OpenSettings = [&] { settings->exec(); };
    dataAccess->OpenAreaWindow = [&] { return ShowRegionWindow(s, dataAccess.get()); };
    dataAccess->SaveSettings = [&] { return WriteConfiguration(s); };
    dataAccess->ShowHelp = [&] { OpenHelp(mainform->HelpPath(), QString()); };
    mainform->ShowDataAccess = [&] { dataAccess->exec(); };
    meteogram->ShowHelp = [&](const QString& topic) { OpenHelp(mainform->HelpPath(), topic); };
    meteogram->AfterClose = [&] {
        if (QToolButton* b = chart->Button(QStringLiteral("Bildbutton"))) b->setEnabled(false);
        chart->canvas()->unsetCursor();
    };
    chart->ShowMeteogram = [&] { meteogram->exec(); };
    // The point text of the meteogram's point, or of the route's stations in route planning.
    meteogram->ShowPointText = [&] {
        std::vector<int> stations;
        if (s.RouteMode) {
            const RouteStationList& held = chart->routeEditor()->Route().stations;
            for (int k = 0; k < held.count; ++k) stations.push_back(held.index[std::size_t(k)]);
        } else {
            stations.push_back(s.CurrentList().IndexOf(s.CurrentRecord));
        }
        PointTextWindow text(s, stations, meteogram.get());
        text.ShowHelp = [&](const QString& topic) { OpenHelp(mainform->HelpPath(), topic); };
        text.exec();
    };
    chart->routeEditor()->ShowHelp = [&](const QString& topic) { OpenHelp(mainform->HelpPath(), topic); };
    chart->ShowSunMoon = [&] { SunMoonWindow(SunMoonPlaceFor(s), chart.get()).exec(); };
    chart->ReloadData = [&s] { return LoadNewestData(s); };
    chart->ShowAbout = [&] { AboutBox(mainform->SavedTitle(), s, chart.get()).exec(); };
    chart->ShowHelp = [&](const QString& topic) { OpenHelp(mainform->HelpPath(), topic); };
    mainform->ShowChart = [&](bool modal) {
        chart->activated();
        if (modal) chart->exec();
        else chart->show();
    };
    mainform->ShowPictures = [&] {
        PictureWindow pictures(s, mainform->size(), mainform.get());
        pictures.ShowHelp = [&](const QString& topic) { OpenHelp(mainform->HelpPath(), topic); };
        pictures.exec();
    };
    mainform->ShowSequence = [&] {
        SequenceWindow sequence(s, mainform->size(), mainform.get());
        std::unique_ptr<WaitNotice> notice;
        sequence.LoadData = [&s] {
            s.ForecastMode = true;
            s.OutlookMode = false;
            return LoadNewestData(s);
        };
        sequence.ExportChartFrames = [&](const QString& dir) { return chart->ExportChartFrames(dir); };
        sequence.ShowWaitNotice = [&](bool shown) {
            if (!shown) return notice.reset();
            notice = std::make_unique<WaitNotice>(&sequence);
            notice->show();
        };
        sequence.AfterStop = [&] { mainform->sequenceButton()->setEnabled(true); };
        sequence.exec();
    };
    mainform->ShowTexts = [&] {
        TextReportsWindow texts(s, mainform->size(), mainform.get());
        texts.ShowHelp = [&](const QString& topic) { OpenHelp(mainform->HelpPath(), topic); };
        texts.exec();
    };
    // The route and ferry tables, last of the long-lived objects.
    TableStore tableStore;
    tableStore.Open(s.UserDir + TableStore::FileName(), Messages());
    chart->routeEditor()->SetStore(&tableStore);
    // The route-weather button: the ferries window in Dravona, else the route weather sheet.
    chart->routeEditor()->ShowRouteSheet = [&] { OpenRouteSheet(s, *chart->routeEditor(), &tableStore, chart.get()); };
    // The sequence starts by itself only in the presentation mode.
    if (s.PresentationMode && s.settings.Automatisch) mainform->sequenceTimer()->start(0);

    // A password this user's key cannot open is kept in the file as it was;
    // the user is told once that it must be entered again.
    if (!s.UnopenedPasswords.empty()) Messages().Warning(Text("Config", "PasswordLost"));
    if (smoke) {
        // Where the files are, and whether the ones the program needs are found.
        QChar letter = s.RegionLetter;
        const QString coast = ChooseCoastline(s.Edition, letter, s.settings, s.ProgramDir, s.ExecutableName);
        const auto put = [](const char* what, const QString& value) {
            std::printf("%s: %s\n", what, value.toLocal8Bit().constData());
        };
        put("mode", s.Installed ? QStringLiteral("installed") : QStringLiteral("portable"));
        put("program dir", s.ProgramDir);
        put("user dir", s.UserDir);
        put("data dir", s.DataDir);
        put("config file", ConfigurationPath(s));
        put("coastline", QFileInfo::exists(coast + QStringLiteral(".blk")) ? coast : QStringLiteral("missing"));
        put("ports", QString::number(s.CityList.Count()));
        put("help", QFileInfo::exists(mainform->HelpPath()) ? mainform->HelpPath() : QStringLiteral("missing"));
        put("picture", mainform->pictureLabel()->pixmap().isNull() ? QStringLiteral("missing")
                                                                   : QStringLiteral("shown"));
        return 0;
    }
    const int rc = app.exec();
    SetMessageSink(nullptr);
    return rc;
}

} // namespace velmar
