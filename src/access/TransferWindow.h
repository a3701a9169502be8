#pragma once
// The file-transfer window ("FTPServer HVN"): shows a TransferSession with
// its status line, connection and file labels, progress bar and menus, and
// closes itself 1.5 s after the transfer ended.
//
// For the data access window:
//   int outcome = RunTransferWindow(downloadList, packageFile, this);
//   if (outcome == TransferSucceeded) ...unpack...
// The outcome is 1 only when every package of the list arrived complete;
// each package lies then in DataDir under its lower-cased name.
//
// For the settings dialog (phone-book mode, nothing is fetched):
//   QString entry = ChoosePhoneBookEntry(settings, this);
#include "access/TransferSession.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QMenu;
class QAction;
class QProgressBar;
class QStatusBar;
class QMenuBar;

namespace velmar {

class TransferWindow : public QDialog, public TransferView {
    Q_OBJECT
public:
    TransferWindow(const TransferRequest& request, QWidget* parent = nullptr,
                   std::unique_ptr<DialUp> dialUp = nullptr);
    ~TransferWindow() override;

    TransferSession& Session() { return *session_; }
    // Controls, for tests and the look of the window.
    QLabel* ConnectionLabel() const { return label1_; }
    QLabel* FileLabel() const { return label2_; }
    QProgressBar* Meter() const { return meter_; }
    QStatusBar* StatusLine() const { return status_; }
    QComboBox* EntryChoice() const { return entries_; }
    QAction* CancelAction() const { return cancel_; }
    QAction* DownloadAction() const { return download_; }
    QAction* LoginAction() const { return login_; }
    QAction* CloseAction() const { return close_; }
    QMenu* PhoneBookMenu() const { return phoneBook_; }

    // TransferView
    void SetStatus(const QString& text) override;
    void SetConnectionText(const QString& text) override;
    void SetFileText(const QString& text) override;
    void SetProgress(int percent) override;
    void SetAnimation(bool running) override;
    void SetEntries(const QStringList& entries, int current) override;
    void SetEntryChoiceVisible(bool visible) override;
    void SetMenus(bool call, bool ftp, bool cancel) override;
    void Notify(Box kind, const QString& text) override;
    bool Ask(Box kind, const QString& text) override;
    bool NotifyCancelOnly(const QString& text) override;
    void Finished(int outcome) override;

    void reject() override; // the frame's close button cancels like "Abbruch"

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void Retranslate();
    void cancelClicked();

    std::unique_ptr<TransferSession> session_;
    bool activated_ = false, filling_ = false;
    QMenuBar* menus_ = nullptr;
    QMenu *call_ = nullptr, *ftp_ = nullptr, *phoneBook_ = nullptr;
    QAction *dial_ = nullptr, *hangUp_ = nullptr, *login_ = nullptr, *download_ = nullptr, *logout_ = nullptr;
    QAction *cancel_ = nullptr, *newEntry_ = nullptr, *editEntry_ = nullptr, *deleteEntry_ = nullptr;
    QAction* close_ = nullptr;
    QLabel *label1_ = nullptr, *label2_ = nullptr, *label4_ = nullptr;
    QComboBox* entries_ = nullptr;
    QProgressBar *meter_ = nullptr, *animation_ = nullptr;
    QStatusBar* status_ = nullptr;
};

// Shows the transfer window modally for the packages (with the program's
// settings and directories) and returns TransferOutcome: 1 or 2.
int RunTransferWindow(const QStringList& downloadList, const QString& packageFile, QWidget* parent = nullptr);
int RunTransferWindow(const TransferRequest& request, QWidget* parent = nullptr);

// The phone-book editor: pick, create, edit or delete a dial-up entry;
// returns the chosen entry (the configured one when nothing was chosen).
QString ChoosePhoneBookEntry(const Settings& settings, QWidget* parent = nullptr);

} // namespace velmar
