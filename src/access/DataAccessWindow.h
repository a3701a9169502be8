#pragma once
// The data access window ("HVN Datenzugang"): the user picks the package,
// the half of Europe and the east or west part (Marvindo and Lindsor: the
// area) and starts the update; "Backup laden" and "Archiv entpacken" restore
// the backup or unpack the last package again. The procedure itself is
// UpdateProcedure; this window shows its state and answers its questions.
//
// Created once and shown modally from the main menu:
//   DataAccessWindow w(state, parent);
//   w.OpenSettings = [&] { settingsDialog->exec(); };
//   w.OpenAreaWindow = [&] { return ShowRegionWindow(state, &w); };
//   w.SaveSettings = [&] { return WriteConfiguration(state); };
//   w.exec();
#include "access/UpdateProcedure.h"

#include <QDialog>
#include <functional>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace velmar {

struct ProgramState;

// The star of the region choice: four arrows and a centre.
class StarControl : public QWidget {
    Q_OBJECT
public:
    explicit StarControl(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {96, 96}; }
    // The part under a point of the widget.
    UpdateProcedure::StarPart PartAt(QPointF point) const;

signals:
    void partClicked(int part);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

class DataAccessWindow : public QDialog, private UpdateView {
    Q_OBJECT
public:
    explicit DataAccessWindow(ProgramState& state, QWidget* parent = nullptr);
    ~DataAccessWindow() override;

    // Seams to the rest of the program, each with a working default.
    std::function<void()> OpenSettings;   // "Konfig": the settings dialog
    std::function<bool()> OpenAreaWindow; // the area window (Marvindo, Lindsor)
    std::function<bool()> SaveSettings;   // the configuration file
    std::function<void()> ShowHelp;
    std::function<void()> QuitProgram;    // after a program update (default: the event loops end)
    std::function<int(const QStringList&, const QString&)> RunTransfer; // default: the transfer window
    std::function<bool(const QString&)> Ask; // OK/Cancel warning; default: a message box

    UpdateProcedure& procedure() { return procedure_; }

    // Handlers.
    void startClicked();
    void closeClicked();
    void cancelClicked();
    void infoClicked();
    void configClicked();
    void packageClicked(int button);
    void starClicked(int part);
    void mapHalfChosen(bool south);

    // Controls, for tests and the look of the window.
    QRadioButton* PackageButton(int number) const;
    QPushButton* startButton() const { return start_; }
    QPushButton* closeButton() const { return close_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* infoButton() const { return info_; }
    QPushButton* configButton() const { return config_; }
    QCheckBox* unpackBox() const { return checkBox1_; }
    QCheckBox* restoreBox() const { return checkBox2_; }
    StarControl* star() const { return star_; }
    QLabel* memo() const { return memo_; }
    QLabel* progressLabel() const { return label3_; }
    QProgressBar* gauge() const { return gauge1_; }
    QLabel* statusPanel(int index) const { return panels_[index]; }
    QLabel* northLabel() const { return lbNord_; }
    QLabel* southLabel() const { return lbSued_; }
    QLabel* westLabel() const { return lbWest_; }
    QLabel* eastLabel() const { return lbOst_; }
    QMenu* mapMenu() const { return mapMenu_; }
    // The operator's information dialog while it is open (else nullptr),
    // and the text it showed last.
    QDialog* infoDialog() const { return infos_; }
    QString shownInformation() const { return shownInformation_; }

    void done(int result) override;
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // UpdateView
    void ShowProgress(const QString& label, int percent) override;
    void HideProgress() override;
    bool AskOkCancel(const QString& text) override;
    int Transfer(const QStringList& downloadList, const QString& packageFile) override;
    bool ChooseArea() override;
    void ShowInformation() override;
    bool WriteSettings() override;
    void EndProgram() override;
    void SetRunning(bool running) override;

    void ApplyEdition();
    void Retranslate();
    // Shows the procedure's state: checked button, content text, labels, status bar, caption.
    void Sync();
    QString MapCaption() const;

    ProgramState& s_;
    UpdateProcedure procedure_;
    bool running_ = false, syncing_ = false;
    QButtonGroup* packages_ = nullptr;
    QRadioButton* buttons_[9] = {}; // 1..7, 8 the hidden "VHS/Karten"
    QGridLayout* packageGrid_ = nullptr;
    StarControl* star_ = nullptr;
    QLabel *lbNord_ = nullptr, *lbSued_ = nullptr, *lbWest_ = nullptr, *lbOst_ = nullptr;
    QLabel* memo_ = nullptr;
    QCheckBox *checkBox1_ = nullptr, *checkBox2_ = nullptr;
    QLabel* label3_ = nullptr;
    QProgressBar* gauge1_ = nullptr;
    QPushButton *start_ = nullptr, *cancel_ = nullptr, *close_ = nullptr, *info_ = nullptr, *help_ = nullptr,
                *config_ = nullptr;
    QWidget* status_ = nullptr;
    QLabel* panels_[3] = {};
    QMenu* mapMenu_ = nullptr;
    QDialog* infos_ = nullptr;
    QString shownInformation_;
};

} // namespace velmar
