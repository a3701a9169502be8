/*
 * Builds the cancel window for a print job: a fixed-size, top-level, application-modal dialog with
 * one Cancel button, centred on the owner's screen or the primary screen and made transient for
 * the owner's window. Cancel, Escape and closing the window only set a flag; the job reads it
 * through Poll, which first lets pending events, such as a click, be handled.
 */
#include "products/PrintAbortDialog.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace velmar {

PrintAbortDialog::PrintAbortDialog(QWidget* owner)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint |
                           Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("AbortDialog"));
    setWindowTitle(QStringLiteral("Printing"));
    // Only this window takes input while the job runs.
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(174, 98);

    cancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setGeometry(48, 32, 75, 25);
    cancelButton->setDefault(true);
    connect(cancelButton, &QPushButton::clicked, this, &PrintAbortDialog::cancelClicked);

    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    // Centred on the screen area left free of task bars; with no screen at all Qt's own position
    // stands.
    if (screen) move(screen->availableGeometry().center() - rect().center());
    if (owner && owner->window()->windowHandle()) {
        winId(); // creates the native window so that it can name its owner
        windowHandle()->setTransientParent(owner->window()->windowHandle());
    }
}

void PrintAbortDialog::SetProgressText(const QString& text) { setWindowTitle(text); }

bool PrintAbortDialog::Poll()
{
    QCoreApplication::processEvents();
    return cancelled_;
}

// Not passed on to QDialog, so the dialog stays open; the job sees the flag at its next Poll and
// ends the dialog itself.
void PrintAbortDialog::reject() { cancelled_ = true; }

void PrintAbortDialog::cancelClicked() { cancelled_ = true; }

} // namespace velmar
