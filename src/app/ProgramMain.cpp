#include "app/ProgramMain.h"

#include "app/AppState.h"
#include "app/InstanceLock.h"
#include "app/Startup.h"
#include "ui/DialogSink.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QMessageBox>
#include <QStandardPaths>
#include <cstdio>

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
    QApplication::setApplicationDisplayName(QStringLiteral("VELMAR Ostrevan"));

    QMainWindow main;
    static const char* titles[] = {"DRAVONA", "QUESSEL", "TOLVEK", "MARVINDO-VELMAR", "LINDSOR-VELMAR", "Ostrevan", "VELMAR"};
    main.setWindowTitle(QString::fromLatin1(titles[static_cast<int>(s.Edition)]));
    main.setCentralWidget(new QLabel(EditionName(s.Edition), &main));
    main.resize(1024, 768);
    main.show();
    if (qEnvironmentVariableIsSet("VELMAR_SMOKE")) {
        // Unattended check: report the title and end.
        std::printf("title: %s\n", main.windowTitle().toLocal8Bit().constData());
        return 0;
    }
    const int rc = app.exec();
    SetMessageSink(nullptr);
    return rc;
}

} // namespace velmar
