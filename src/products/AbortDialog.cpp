/*
 * A small stay-on-top dialog with one Cancel button that a long print job polls between steps.
 * Poll lets queued events run, so that a click can get through, and returns whether cancelling was
 * asked for. The caption doubles as the progress line, and nothing here closes the window.
 */
#include "products/AbortDialog.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace velmar {

// The dialog has no Qt parent; owner only picks the screen and becomes the transient parent of the
// native window.
TAbortDialog::TAbortDialog(QWidget* owner)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint |
                           Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("AbortDialog"));
    setWindowTitle(QStringLiteral("Printing"));
    // Only this window takes input while the job runs.
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(174, 98);

    btnCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(48, 32, 75, 25);
    btnCancel->setDefault(true);
    connect(btnCancel, &QPushButton::clicked, this, &TAbortDialog::btnCancelClick);

    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen) move(screen->availableGeometry().center() - rect().center());
    if (owner && owner->window()->windowHandle()) {
        winId(); // creates the native window so that it can name its owner
        windowHandle()->setTransientParent(owner->window()->windowHandle());
    }
}

void TAbortDialog::SetProgressText(const QString& text) { setWindowTitle(text); }

bool TAbortDialog::Poll()
{
    QCoreApplication::processEvents();
    return cancelled_;
}

// Escape and the close button only set the same flag as Cancel, so the window stays open and the
// job learns of it at its next Poll.
void TAbortDialog::reject() { cancelled_ = true; }

void TAbortDialog::btnCancelClick() { cancelled_ = true; }

} // namespace velmar
