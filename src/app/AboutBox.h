#pragma once
// The About box and the wait window.
#include <QDialog>
#include <QString>

class QLabel;

namespace velmar {

// Physical memory in kilobytes and the memory load in per cent, from the system.
struct MemoryStatus {
    qint64 totalKb = 0;
    int loadPercent = 0;
};
MemoryStatus ReadMemoryStatus(const QString& meminfoPath = QStringLiteral("/proc/meminfo"));

struct ProgramState;

// The program's title, version and file date, the memory figures, and where
// the program keeps its files (portable or installed).
class AboutBox : public QDialog {
    Q_OBJECT
public:
    AboutBox(const QString& programTitle, const ProgramState& state, QWidget* parent = nullptr);
    QLabel* productName = nullptr;
    QLabel* version = nullptr;
    QLabel* physicalMemory = nullptr;
    QLabel* memoryLoad = nullptr;
    QLabel* comments = nullptr;
    QLabel* files = nullptr; // mode and folders
};

// "Laden der Daten": stays on top while pictures load.
class WaitNotice : public QDialog {
    Q_OBJECT
public:
    explicit WaitNotice(QWidget* parent = nullptr);
};

} // namespace velmar
