#include "ui/DialogSink.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace velmar {

bool NonInteractive() { return qEnvironmentVariableIsSet("VELMAR_NONINTERACTIVE"); }

int ShowMessageBox(int icon, const QString& title, const QString& text, int buttons)
{
    if (NonInteractive())
        std::fprintf(stderr, "[message] %s\n", text.toLocal8Bit().constData());
    QMessageBox box(static_cast<QMessageBox::Icon>(icon), title, text,
                    static_cast<QMessageBox::StandardButtons>(buttons), QApplication::activeWindow());
    if (NonInteractive()) QTimer::singleShot(0, &box, [&box] { box.done(QMessageBox::Cancel); });
    const int r = box.exec();
    return NonInteractive() ? static_cast<int>(box.standardButtons() & QMessageBox::Ok ? QMessageBox::Ok : QMessageBox::Cancel) : r;
}

void DialogSink::Warning(const QString& text)
{
    ShowMessageBox(QMessageBox::Warning, QApplication::applicationDisplayName(), text, QMessageBox::Ok);
}

void DialogSink::Error(const QString& text)
{
    ShowMessageBox(QMessageBox::Critical, QApplication::applicationDisplayName(), text, QMessageBox::Ok);
}

void DialogSink::Information(const QString& text)
{
    ShowMessageBox(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text, QMessageBox::Ok);
}

void DialogSink::FatalCancel(const QString& text, int exitCode)
{
    ShowMessageBox(QMessageBox::Warning, QApplication::applicationDisplayName(), text, QMessageBox::Cancel);
    std::exit(exitCode);
}

} // namespace velmar
