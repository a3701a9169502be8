#include "app/ProgramMain.h"

#include "data/ProgramState.h"
#include "app/InstanceLock.h"
#include "app/Startup.h"
#include "app/AboutBox.h"
#include "app/MainMenuWindow.h"
#include "app/SettingsDialog.h"
#include "chart/Coastline.h"
#include "chart/ChartWindow.h"
#include "data/DataFiles.h"
#include "point/MeteogramWindow.h"
#include "products/TextReportsWindow.h"
#include "ui/DialogSink.h"
#include "ui/HelpViewer.h"

#include <QApplication>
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
    options.localeName = QLocale::system().name();
    if (!StartUp(s, options)) return 0; // no edition key: silent end

    QApplication app(argc, argv);
    DialogSink sink;
    SetMessageSink(&sink);

    InstanceLock lock(QStringLiteral("Ostrevan2005"));
    if (!lock.Acquired()) {
        ShowMessageBox(QMessageBox::NoIcon, QString(), QStringLiteral("VELMAR OSTREVAN bereits gestartet!"),
                       QMessageBox::Ok);
        return 255;
    }
    s.ApplicationTitle = QStringLiteral("VELMAR Ostrevan");
    SetCoastlineChoice(ChooseRegionMap);

    // The long-lived windows, in their order; the main menu comes first.
    auto mainform = std::make_unique<MainMenuWindow>(s);
    auto meteogram = std::make_unique<MeteogramWindow>(s, mainform->size(), mainform.get());
    auto chart = std::make_unique<ChartWindow>(s, mainform->size(), mainform.get());
    auto settings = std::make_unique<SettingsDialog>(s, mainform.get());
    settings->ShowHelp = [&] { OpenHelp(s.ProgramDir + mainform->HelpFile(), QString()); };
    settings->LanguageChangedOnClose = [&] { mainform->LanguageChanged = true; };
    // Until the data access window exists, "Neue Daten/Konfig" opens the settings.
    mainform->ShowDataAccess = [&] { settings->exec(); };
    meteogram->ShowHelp = [&](const QString& topic) { OpenHelp(s.ProgramDir + mainform->HelpFile(), topic); };
    meteogram->AfterClose = [&] {
        if (QToolButton* b = chart->Button(QStringLiteral("Bildbutton"))) b->setEnabled(false);
        chart->canvas()->unsetCursor();
    };
    chart->ShowMeteogram = [&] { meteogram->exec(); };
    chart->ReloadData = [&s] { return LoadNewestData(s); };
    chart->ShowAbout = [&] { AboutBox(mainform->SavedTitle(), chart.get()).exec(); };
    chart->ShowHelp = [&](const QString& topic) { OpenHelp(s.ProgramDir + mainform->HelpFile(), topic); };
    mainform->ShowChart = [&](bool modal) {
        chart->activated();
        if (modal) chart->exec();
        else chart->show();
    };
    mainform->ShowTexts = [&] {
        TextReportsWindow texts(s, mainform->size(), mainform.get());
        texts.ShowHelp = [&](const QString& topic) { OpenHelp(s.ProgramDir + mainform->HelpFile(), topic); };
        texts.exec();
    };
    // The sequence starts by itself only in the presentation mode.
    if (s.PresentationMode && s.settings.Automatisch) mainform->sequenceTimer()->start(0);

    mainform->show();
    if (qEnvironmentVariableIsSet("VELMAR_SMOKE")) {
        // Unattended check: report what a user would see first, then end.
        std::printf("title: %s\ncaption: %s\n", s.ApplicationTitle.toLocal8Bit().constData(),
                    mainform->windowTitle().toLocal8Bit().constData());
        return 0;
    }
    const int rc = app.exec();
    SetMessageSink(nullptr);
    return rc;
}

} // namespace velmar
