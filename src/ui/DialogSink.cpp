/*
 * Turns the core's warnings, errors and notices into Qt message boxes parented to the active
 * window. ShowMessageBox relabels OK and Cancel with translated texts. In the non-interactive mode
 * it also writes the box to stderr and closes it automatically. FatalCancel ends the process once
 * its box is gone.
 */
#include "ui/DialogSink.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace velmar {


int ShowMessageBox(int icon, const QString& title, const QString& text, int buttons)
{
    QMessageBox box(static_cast<QMessageBox::Icon>(icon), title, text,
                    static_cast<QMessageBox::StandardButtons>(buttons), QApplication::activeWindow());
    // Buttons in the active language.
    if (QAbstractButton* ok = box.button(QMessageBox::Ok)) ok->setText(qtTrId("Common.OK"));
    if (QAbstractButton* cancel = box.button(QMessageBox::Cancel)) cancel->setText(qtTrId("Common.Cancel"));
    // The captions are read after the relabelling above, so the output shows the translated texts.
    if (NonInteractive()) {
        // What the user would see: title, text and the buttons' captions.
        QStringList captions;
        for (QAbstractButton* b : box.buttons()) captions << b->text();
        std::fprintf(stderr, "[message] %s\n[title] %s\n[buttons] %s\n", text.toLocal8Bit().constData(),
                     title.toLocal8Bit().constData(), captions.join(QLatin1Char(' ')).toLocal8Bit().constData());
    }
    if (NonInteractive()) {
        // Unattended: the first button is pressed at once.
        const int answer = (buttons & QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::Cancel;
        // The zero-delay timer fires only inside exec's event loop, so done() reaches a running
        // box. Capturing the box by reference holds because exec returns before the box leaves
        // scope.
        QTimer::singleShot(0, &box, [&box, answer] { box.done(answer); });
    }
    // Returns the standard button value passed to done() or pressed by the user.
    return box.exec();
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
    // Nothing after FatalCancel runs: the process exits with exitCode once the box is closed.
    std::exit(exitCode);
}

} // namespace velmar
