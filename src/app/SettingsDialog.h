#pragma once
// The settings dialog: server login and connection, general options, plot
// and print options, proxy and GPS, ship information and (in the
// presentation mode) the sequence options. The controls are filled from the
// settings when the dialog is shown and taken over on "OK" and on every page
// change, after every field has been checked; "Abbruch" leaves the settings
// and the configuration file as they were when the dialog opened.
#include "data/Settings.h"

#include <QByteArray>
#include <QDialog>
#include <QFont>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace velmar {

struct ProgramState;

class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit SettingsDialog(ProgramState& state, QWidget* parent = nullptr);
    ~SettingsDialog() override;

    // Seams to the rest of the program; each has a working default.
    // A Yes/No question; true for "Yes".
    std::function<bool(const QString& text)> Ask;
    // The font dialog preset with a font; nullopt when cancelled.
    std::function<std::optional<QFont>(const QFont& preset)> ChooseFont;
    // The choice of a dial-up entry among the system's; nullopt when cancelled.
    std::function<std::optional<QString>(const QStringList& entries)> ChooseDialUpEntry;
    // The system's dial-up entries.
    std::function<QStringList()> DialUpEntries;
    // After the language was switched (the main window lays itself out again),
    // and when the dialog closes with another language than it opened with.
    std::function<void()> LanguageSwitched;
    std::function<void()> LanguageChangedOnClose;
    std::function<void()> ShowHelp;

    // Handlers under the dialog's own names.
    void Fill();            // settings -> controls
    bool TakeOver();        // controls -> settings; false (nothing copied) when a field is wrong
    void activated();
    void okClicked();
    void reject() override; // "Abbruch", Escape, the frame's close button
    void pageChanged(int page);
    void connectionChosen(int item);
    void lockToggled(int tag, bool down);
    void passiveModeClicked(bool checked);
    void languageChosen(int item);
    void plotBoxClicked(QCheckBox* box);
    void windModeChosen(int mode);
    void fontSelectClicked();
    void vesselChosen();
    void lengthClassChosen(int item);
    void motorSpeedEdited(const QString& text);
    void chartIntervalLeft();
    void pictureIntervalLeft();
    void chartIntervalSpun(int delta);
    void pictureIntervalSpun(int delta);
    void stationDoubleClicked(int row);

    QTabWidget* notebook() const { return notebook_; }
    QString StatusText() const;
    // The field named by the last failed take-over (empty when none).
    QString WrongField() const { return wrongField_; }
    void Retranslate();

protected:
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void BuildServerPage();
    void BuildGeneralPage();
    void BuildPlotPage();
    void BuildProxyPage();
    void BuildShipPage();
    void BuildSequencePage();
    void ApplyEdition();
    void RefreshStatus();
    void ShowWindModeLabels();
    void ShowProxyLogin();
    void ShowGpsSource();
    void RunDialUpChoice();
    bool AskNoEntries();
    bool WriteFile();
    void RememberOpening();
    void SetConnectionItem(int item);
    bool WindInTwoPictures() const;
    QStringList EntryNames();
    template <class W> W* Named(W* w, const char* name, bool captioned = true);

    std::vector<std::pair<QWidget*, QByteArray>> captions_;

    ProgramState& s_;
    QTabWidget* notebook_ = nullptr;
    int currentPage_ = 0;
    bool activatedOnce_ = false;
    bool askPassive_ = false; // the passive-mode question is asked only after activation
    QString wrongField_;

    // Values edited through handlers rather than a single control.
    ConnectionKind kind_ = ConnectionKind::DialUpProvider;
    QString device_, dfueEintrag_;
    double motor_ = 0, hullSpeed_ = 0;
    int lengthClass_ = 0;
    int connectionItem_ = 0;
    QString languageAtActivation_;
    bool languageLocked_ = false;
    bool stationsChanged_ = false;

    // What the dialog opened with, for "Abbruch".
    Settings settingsAtOpen_;
    QString dataDirAtOpen_;
    QByteArray fileAtOpen_;
    bool fileExistedAtOpen_ = false;
    bool wroteFile_ = false;

    // Page 0
    QLineEdit *eGruppenname_ = nullptr, *eGruppenpw_ = nullptr, *eFTPName_ = nullptr, *eFTPPW_ = nullptr,
              *eLoginNameFTP_ = nullptr, *eTelefon_ = nullptr;
    QToolButton *speedButton3_ = nullptr, *speedButton4_ = nullptr, *speedButton5_ = nullptr;
    QRadioButton *rbVoll_ = nullptr, *rbManu_ = nullptr;
    QCheckBox *cbCloseAuto_ = nullptr, *cbFTPMode_ = nullptr;
    QGroupBox* rgVerbindung_ = nullptr;
    QButtonGroup* verbindung_ = nullptr;
    QLabel* statusBar_ = nullptr;
    // Page 1
    QCheckBox* cbFileLoeschen_ = nullptr;
    QSpinBox* seFileLoeschen_ = nullptr;
    QLineEdit *prgpath_ = nullptr, *inpath_ = nullptr, *bakpath_ = nullptr;
    QGroupBox *rgSprache_ = nullptr, *rgPosition_ = nullptr, *rgUnits_ = nullptr;
    QButtonGroup *sprache_ = nullptr, *position_ = nullptr, *units_ = nullptr;
    QCheckBox *cbBmp_ = nullptr, *cbJpg_ = nullptr, *cbVh_ = nullptr, *cbAo_ = nullptr, *cbXx_ = nullptr,
              *cbExport_ = nullptr;
    // Page 2
    QCheckBox *cbDDFF_ = nullptr, *cbTT_ = nullptr, *cbPP_ = nullptr, *cbRain_ = nullptr;
    QGroupBox* windGroup_ = nullptr;
    QButtonGroup *windArrow_ = nullptr, *windPictures_ = nullptr, *rainStyle_ = nullptr;
    QLabel* windLabels_[4] = {};
    QCheckBox *cbRasterH_ = nullptr, *cbRasterV_ = nullptr, *cbMap_ = nullptr, *cbBigIcon_ = nullptr;
    QLineEdit *eFontName_ = nullptr, *eFontSize_ = nullptr, *eKartenName_ = nullptr;
    QLabel* kartenLabel_ = nullptr;
    QComboBox *cbPencolor_ = nullptr, *cbPenwidth_ = nullptr;
    // Page 3
    QCheckBox *cbProxy_ = nullptr, *cbTestLog_ = nullptr;
    QLineEdit *edtProxyServer_ = nullptr, *edtProxyPort_ = nullptr, *edtProxyUser_ = nullptr, *edtProxyPass_ = nullptr;
    QLabel *proxyUserLabel_ = nullptr, *proxyPassLabel_ = nullptr;
    QGroupBox* rgProxy_ = nullptr;
    QButtonGroup* proxy_ = nullptr;
    QGroupBox* gpsGroup_ = nullptr;
    QComboBox* cbGPS_ = nullptr;
    QLabel *gpsPortLabel_ = nullptr, *gpsNote_ = nullptr;
    QLineEdit *eGpsDevice_ = nullptr, *eGpsdHost_ = nullptr, *eGpsdPort_ = nullptr;
    QRadioButton *rbSerial_ = nullptr, *rbGpsd_ = nullptr;
    QCheckBox* cbGpsLog_ = nullptr;
    // Page 4
    QGroupBox* shipGroup_ = nullptr;
    QRadioButton *rbSegel_ = nullptr, *rbMotor_ = nullptr;
    QLineEdit *eShipname_ = nullptr, *eVmot_ = nullptr, *eVmokr_ = nullptr, *edFFwarn_ = nullptr, *edWavewarn_ = nullptr;
    QComboBox* comboBox1_ = nullptr;
    QCheckBox* cbMitMotor_ = nullptr;
    QLabel *lengthLabel_ = nullptr, *ktLabel_ = nullptr, *speedLabel_ = nullptr, *nameLabel_ = nullptr;
    // Page 5
    QLineEdit *pictureField1_ = nullptr, *pictureField2_ = nullptr;
    QCheckBox *cbFeld_ = nullptr, *cbMeteo_ = nullptr, *cbAnalyse_ = nullptr, *cb24_ = nullptr, *cb48_ = nullptr,
              *cb72_ = nullptr, *cbSat_ = nullptr, *cbAuto_ = nullptr, *cbNetz_ = nullptr;
    QGroupBox* rgLegende_ = nullptr;
    QButtonGroup* legende_ = nullptr;
    QListWidget* ovcLB_ = nullptr;
    int chartInterval_ = 10, pictureInterval_ = 10;
};

} // namespace velmar
