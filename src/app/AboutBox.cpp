/*
 * Builds the About dialog and the "Laden der Daten" wait window, and reads the memory figures
 * shown in the About dialog from a meminfo-style text file. ReadMemoryStatus is called once while
 * the About dialog is built. The dialog shows the total memory in the current locale's digit
 * grouping, the load as a whole per cent, the version with the executable's last-written date, and
 * the program, user, data and settings folders taken from ProgramState. WaitNotice is a non-modal
 * dialog kept on top that holds a single enlarged label.
 */
#include "app/AboutBox.h"

#include "app/Configuration.h"
#include "data/DateTime.h"
#include "data/ProgramState.h"
#include "data/Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmar {

// An unreadable file gives zeros for both figures. Each line is simplified before splitting, so
// "MemTotal:      16384000 kB" yields the parts "MemTotal:", "16384000" and "kB".
MemoryStatus ReadMemoryStatus(const QString& meminfoPath)
{
    MemoryStatus m;
    QFile f(meminfoPath);
    if (!f.open(QIODevice::ReadOnly)) return m;
    // -1 marks a missing "MemAvailable:" line. A file without it keeps loadPercent at 0.
    qint64 available = -1;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() < 2) continue;
        if (parts[0] == "MemTotal:") m.totalKb = parts[1].toLongLong();
        if (parts[0] == "MemAvailable:") available = parts[1].toLongLong();
    }
    // The load is the used share of the total, in whole per cent. For example, 16000000 kB total
    // and 4000000 kB available give (12000000 * 100) / 16000000 = 75. The product is formed in
    // qint64, and the division truncates.
    if (m.totalKb > 0 && available >= 0)
        m.loadPercent = static_cast<int>((m.totalKb - available) * 100 / m.totalKb);
    return m;
}

AboutBox::AboutBox(const QString& programTitle, const ProgramState& s, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About "));
    auto* grid = new QGridLayout;
    auto* icon = new QLabel(QStringLiteral("⚓"), this);
    QFont big = icon->font();
    big.setPointSize(28);
    icon->setFont(big);
    productName = new QLabel(programTitle, this);
    QFont bold = productName->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 4);
    productName->setFont(bold);
    const QString exe = QCoreApplication::applicationFilePath();
    const QDateTime modified = QFileInfo(exe).lastModified();
    // The date is the day the running executable was last written. It is converted so that
    // FormatDateTime can show it as "dd mmm yyyy".
    const double fileDate = *TryEncodeDate(modified.date().year(), modified.date().month(), modified.date().day());
    version = new QLabel(QStringLiteral("Version ") + QStringLiteral(VELMAR_VERSION) + QStringLiteral(" / ") +
                             FormatDateTime(QStringLiteral("dd mmm yyyy"), fileDate),
                         this);
    const MemoryStatus mem = ReadMemoryStatus();
    // QLocale().toString groups the digits by the current locale, for example "16,384,000" or
    // "16.384.000".
    physicalMemory = new QLabel(QLocale().toString(mem.totalKb) + QStringLiteral(" KB"), this);
    memoryLoad = new QLabel(QStringLiteral("%1 %").arg(mem.loadPercent), this);
    comments = new QLabel(Caption("About", "Comments"), this);
    const QString mode = s.Installed ? Caption("About", "Installed") : Caption("About", "Portable");
    files = new QLabel(mode + QStringLiteral("\n") + Caption("About", "ProgramFiles") + QLatin1Char(' ') +
                           QDir::toNativeSeparators(s.ProgramDir) + QStringLiteral("\n") +
                           Caption("About", "UserFiles") + QLatin1Char(' ') + QDir::toNativeSeparators(s.UserDir) +
                           QStringLiteral("\n") + Caption("About", "DataFiles") + QLatin1Char(' ') +
                           QDir::toNativeSeparators(s.DataDir) + QStringLiteral("\n") +
                           Caption("About", "Settings") + QLatin1Char(' ') +
                           QDir::toNativeSeparators(ConfigurationPath(s)),
                       this);
    // The folder lines can be selected with the mouse, so the paths can be copied.
    files->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The icon spans rows 0–1 of column 0. The title, the version, the comments and the folders
    // span columns 1–2. The two memory rows put their caption in column 1 and their value in
    // column 2.
    grid->addWidget(icon, 0, 0, 2, 1);
    grid->addWidget(productName, 0, 1, 1, 2);
    grid->addWidget(version, 1, 1, 1, 2);
    grid->addWidget(new QLabel(Caption("About", "PhysMemLabel"), this), 2, 1);
    grid->addWidget(physicalMemory, 2, 2);
    grid->addWidget(new QLabel(Caption("About", "MemLoadLabel"), this), 3, 1);
    grid->addWidget(memoryLoad, 3, 2);
    grid->addWidget(comments, 4, 1, 1, 2);
    grid->addWidget(files, 5, 1, 1, 2);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setText(Text("Common", "OK"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* v = new QVBoxLayout(this);
    v->addLayout(grid);
    v->addWidget(buttons);
}

// Being non-modal, the window does not block the window beneath it while pictures load.
// Qt::WindowStaysOnTopHint keeps it above other windows.
WaitNotice::WaitNotice(QWidget* parent) : QDialog(parent, Qt::WindowStaysOnTopHint | Qt::Dialog)
{
    setObjectName(QStringLiteral("FWarten"));
    setWindowTitle(QStringLiteral("Laden der Daten"));
    auto* v = new QVBoxLayout(this);
    auto* l = new QLabel(QStringLiteral("Bitte warten Bilder werden geladen"), this);
    QFont f = l->font();
    f.setPointSize(f.pointSize() + 4);
    l->setFont(f);
    v->addWidget(l);
    setModal(false);
}

} // namespace velmar
