/*
 * Shows a TransferSession in a modal dialog and lets the user drive it from menus, while the
 * session reports back through the TransferView overrides here. The constructor creates the
 * session before any widget, because the menu lambdas and SetEntryChoiceVisible reach it through
 * session_. Activate is queued once the window is first shown. The dialog ends in one of two ways.
 * Finished passes the session's outcome to done, so exec returns it. In phone-book mode, or once
 * the session has finished, the close action or frame button returns it directly. The free
 * functions at the end wrap exec for the data access window and the settings dialog.
 */
#include "access/TransferWindow.h"

#include "data/ProgramState.h"
#include "data/Translation.h"
#include "ui/DialogSink.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

namespace velmar {

namespace {
constexpr const char* kWindow = "TransferWindow";
// Captions are looked up under the window name "TransferWindow" with the control's key, so every
// text follows the current translation.
QString Cap(const char* control) { return Caption(kWindow, control); }
} // namespace

TransferWindow::TransferWindow(const TransferRequest& request, QWidget* parent, std::unique_ptr<DialUp> dialUp)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TransferWindow"));
    setModal(true);
    // The session keeps a reference to this window as its view, so it must not outlive the dialog;
    // session_ owning it guarantees that.
    session_ = std::make_unique<TransferSession>(request, *this, std::move(dialUp));

    menus_ = new QMenuBar(this);
    call_ = menus_->addMenu(QString());
    dial_ = call_->addAction(QString(), this, [this] { session_->Dial(); });
    hangUp_ = call_->addAction(QString(), this, [this] { session_->HangUp(); });
    ftp_ = menus_->addMenu(QString());
    login_ = ftp_->addAction(QString(), this, [this] { session_->Login(); });
    download_ = ftp_->addAction(QString(), this, [this] { session_->Download(); });
    logout_ = ftp_->addAction(QString(), this, [this] { session_->Logout(); });
    cancel_ = menus_->addAction(QString(), this, [this] { cancelClicked(); });
    phoneBook_ = menus_->addMenu(QString());
    newEntry_ = phoneBook_->addAction(QString(), this, [this] { session_->NewEntry(); });
    editEntry_ = phoneBook_->addAction(QString(), this, [this] { session_->EditEntry(); });
    deleteEntry_ = phoneBook_->addAction(QString(), this, [this] { session_->DeleteEntry(); });
    // Close ends the dialog with the session's current outcome, so exec returns 1 or 2 rather than
    // Accepted or Rejected.
    close_ = menus_->addAction(QString(), this, [this] { done(session_->Outcome()); });
    // The phone-book menu and Close work only in the entry editor; a real transfer ends through
    // the session's close timer instead.
    phoneBook_->menuAction()->setEnabled(request.phoneBookMode);
    close_->setEnabled(request.phoneBookMode);

    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label4_ = new QLabel(this);
    entries_ = new QComboBox(this);
    entries_->setObjectName(QStringLiteral("Entryselect"));
    entries_->setMinimumWidth(200);
    // SetEntries sets filling_ while it refills the box. Without that guard, the signals fired by
    // clear, addItems and setCurrentIndex would reach SelectEntry as if the user had picked an
    // entry.
    connect(entries_, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        if (!filling_) session_->SelectEntry(t);
    });
    label2_ = new QLabel(this);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setWordWrap(true);
    meter_ = new QProgressBar(this);
    meter_->setObjectName(QStringLiteral("OvcMeter1"));
    meter_->setRange(0, 100);
    meter_->setValue(0);
    animation_ = new QProgressBar(this);
    animation_->setRange(0, 0); // moving while a file comes in
    animation_->setTextVisible(false);
    animation_->setMaximumHeight(8);
    animation_->setVisible(false);
    status_ = new QStatusBar(this);
    status_->setSizeGripEnabled(false);

    auto* entryRow = new QHBoxLayout;
    entryRow->addWidget(label4_);
    entryRow->addWidget(entries_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menus_);
    layout->addWidget(label1_);
    layout->addLayout(entryRow);
    layout->addSpacing(6);
    layout->addWidget(label2_);
    layout->addWidget(animation_);
    layout->addWidget(meter_);
    layout->addStretch(1);
    layout->addWidget(status_);
    // The entry row stays hidden until the session calls SetEntryChoiceVisible.
    label4_->setVisible(false);
    entries_->setVisible(false);
    if (request.phoneBookMode) {
        // The editor: no connection label, no progress.
        label1_->setVisible(false);
        meter_->setVisible(false);
    }
    Retranslate();
    resize(480, 190);
}

TransferWindow::~TransferWindow() = default;

void TransferWindow::Retranslate()
{
    setWindowTitle(Cap("Form"));
    // The "initial" property marks label1_ as still showing the default caption. After
    // SetConnectionText has put "Connected with ..." there, a language change leaves that text
    // alone instead of resetting it.
    if (label1_->text().isEmpty() || label1_->property("initial").toBool()) {
        label1_->setText(Cap("Label1"));
        label1_->setProperty("initial", true);
    }
    label4_->setText(Cap("Label4"));
    call_->setTitle(Cap("Call1"));
    dial_->setText(Cap("Waehlen"));
    hangUp_->setText(Cap("Hangup1"));
    ftp_->setTitle(Cap("FTP1"));
    login_->setText(Cap("FTPLogin"));
    download_->setText(Cap("Download1"));
    logout_->setText(Cap("FTPLoggOut"));
    cancel_->setText(Cap("Abbrechen1"));
    phoneBook_->setTitle(Cap("DFEintrag1"));
    newEntry_->setText(Cap("NewEntry"));
    editEntry_->setText(Cap("EditEntry"));
    deleteEntry_->setText(Cap("DeleteEntry"));
    close_->setText(Cap("Beenden1"));
}

void TransferWindow::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange) Retranslate();
    QDialog::changeEvent(e);
}

void TransferWindow::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // showEvent runs on every show, so activated_ keeps the session from being activated twice.
    if (activated_) return;
    activated_ = true;
    // After the window is on screen, so that questions have a parent to sit on.
    QTimer::singleShot(0, this, [this] { session_->Activate(); });
}

void TransferWindow::SetStatus(const QString& text) { status_->showMessage(text); }

void TransferWindow::SetConnectionText(const QString& text)
{
    label1_->setProperty("initial", false);
    label1_->setText(text);
}

void TransferWindow::SetFileText(const QString& text) { label2_->setText(text); }
// Values outside the range are pinned, for example 120 shows as 100 and -5 as 0.
void TransferWindow::SetProgress(int percent) { meter_->setValue(std::clamp(percent, 0, 100)); }
void TransferWindow::SetAnimation(bool running) { animation_->setVisible(running); }

void TransferWindow::SetEntries(const QStringList& entries, int current)
{
    filling_ = true;
    entries_->clear();
    entries_->addItems(entries);
    entries_->setCurrentIndex(current);
    filling_ = false;
}

void TransferWindow::SetEntryChoiceVisible(bool visible)
{
    // In phone-book mode the entry choice stays visible even when the session asks to hide it.
    label4_->setVisible(visible || session_->Request().phoneBookMode);
    entries_->setVisible(visible || session_->Request().phoneBookMode);
}

void TransferWindow::SetMenus(bool call, bool ftp, bool cancel)
{
    call_->menuAction()->setEnabled(call);
    ftp_->menuAction()->setEnabled(ftp);
    cancel_->setEnabled(cancel);
}

void TransferWindow::Notify(Box kind, const QString& text)
{
    // Plain, the only kind not listed, gets no icon.
    const int icon = kind == Box::Warning       ? QMessageBox::Warning
                     : kind == Box::Information ? QMessageBox::Information
                     : kind == Box::Question    ? QMessageBox::Question
                                                : QMessageBox::NoIcon;
    ShowMessageBox(icon, windowTitle(), text, QMessageBox::Ok);
}

bool TransferWindow::Ask(Box kind, const QString& text)
{
    // Only Warning keeps its icon here; Plain and Information questions show the question icon.
    const int icon = kind == Box::Warning ? QMessageBox::Warning : QMessageBox::Question;
    return ShowMessageBox(icon, windowTitle(), text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool TransferWindow::NotifyCancelOnly(const QString& text)
{
    ShowMessageBox(QMessageBox::Warning, windowTitle(), text, QMessageBox::Cancel);
    return false; // the window stays; "Abbruch" ends it
}

void TransferWindow::Finished(int outcome) { done(outcome); }

void TransferWindow::cancelClicked() { session_->Cancel(); }

void TransferWindow::reject()
{
    // When there is nothing left to cancel, the dialog closes at once with the outcome. Otherwise
    // closing the frame cancels the transfer, and the window stays until the close timer calls
    // Finished.
    if (session_->Request().phoneBookMode || session_->Finished()) {
        QDialog::done(session_->Outcome());
        return;
    }
    session_->Cancel(); // the close timer then ends the window
}

int RunTransferWindow(const TransferRequest& request, QWidget* parent)
{
    TransferWindow w(request, parent);
    const int result = w.exec();
    // Any result other than 1, such as 0 from a dialog closed some other way, is reported as
    // TransferFailed.
    return result == TransferSucceeded ? TransferSucceeded : TransferFailed;
}

int RunTransferWindow(const QStringList& downloadList, const QString& packageFile, QWidget* parent)
{
    return RunTransferWindow(RequestFromState(State(), downloadList, packageFile), parent);
}

QString ChoosePhoneBookEntry(const Settings& settings, QWidget* parent)
{
    // Only the settings and the mode are set, so no directories or download list exist; the
    // session fetches nothing in this mode.
    TransferRequest r;
    r.settings = settings;
    r.phoneBookMode = true;
    TransferWindow w(r, parent);
    // The dialog's result is ignored; the chosen entry is read from the session's settings after
    // the window closes.
    w.exec();
    return w.Session().ChosenEntry();
}

} // namespace velmar
