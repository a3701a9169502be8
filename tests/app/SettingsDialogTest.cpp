// The settings dialog as a user meets it, on the offscreen platform.
#include "access/DialUp.h"
#include "app/Configuration.h"
#include "app/IniFile.h"
#include "app/MainMenuWindow.h"
#include "app/SettingsDialog.h"
#include "app/SettingsLogic.h"
#include "support/TestSupport.h"
#include "data/Translation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

using namespace velmar;
using velmar::test::CapturedMessages;
using velmar::test::Installation;

namespace {

// A missing file gives a marker text, so byte comparisons still work and tell a missing file apart
// from an empty one.
QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Empty when the file cannot be loaded; otherwise whatever the ini reader returns for the section
// and key.
std::optional<QString> IniValue(const QString& path, const char* section, const char* key)
{
    IniFile ini;
    if (!ini.Load(path)) return std::nullopt;
    return ini.Value(QString::fromUtf8(section), QString::fromUtf8(key));
}

// Each test opens a fresh installation and dialog. User questions are not shown as boxes: they are
// collected in questions and answered with answer.
struct SettingsFixture : ::testing::Test {
    std::unique_ptr<Installation> inst;
    CapturedMessages messages;
    std::unique_ptr<SettingsDialog> dialog;
    QStringList questions;
    bool answer = false;

    // The order matters. The old dialog goes before a new installation replaces the state it was
    // built on. First-run values, directories and a German language come next, and the
    // configuration is written so the file exists before the dialog reads or compares it.
    void Open(EditionKind edition = EditionKind::Velmar, bool presentation = false)
    {
        dialog.reset();
        SetLanguage(Language::German);
        inst = std::make_unique<Installation>(edition);
        ProgramState& s = inst->state();
        ApplyFirstRunValues(s);
        s.ProgramDir = inst->Dir();
        s.DataDir = inst->DataDir();
        s.UserDir = inst->Dir();
        s.PresentationMode = presentation;
        // 49 goes with the German language set above; switching to English later stores 44 in the
        // same key.
        s.settings.Language = QStringLiteral("49");
        s.settings.ProxyProtocol = 1;
        ASSERT_TRUE(WriteConfiguration(s));
        dialog = std::make_unique<SettingsDialog>(s);
        // Replaces the yes/no question box, so the tests can choose each answer and count the
        // questions.
        dialog->Ask = [this](const QString& text) {
            questions << text;
            return answer;
        };
        dialog->show();
    }
    // The language is global, so it is reset after every test, even one that failed while English
    // was active.
    void TearDown() override
    {
        dialog.reset();
        SetLanguage(Language::German);
    }
    ProgramState& s() { return inst->state(); }
    QString Path() { return ConfigurationPath(s()); }
    // Looks a widget up by its object name. A missing widget is reported with that name, and the
    // test goes on with a null pointer.
    template <class W> W* Find(const char* name)
    {
        W* w = dialog->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QLineEdit* Edit(const char* name) { return Find<QLineEdit>(name); }
    // click() runs the button's full click handling, including the toggling of checkable tool
    // buttons.
    void Click(const char* name) { Find<QAbstractButton>(name)->click(); }
};

} // namespace

TEST(SettingsLogic, HullSpeedsIntervalsAndDiagrams)
{
    // Class 7 gives 11.8 knots; class 0 and class 9 both give 5.7.
    EXPECT_DOUBLE_EQ(HullSpeedOfClass(7), 11.8);
    EXPECT_DOUBLE_EQ(HullSpeedOfClass(0), 5.7);
    EXPECT_DOUBLE_EQ(HullSpeedOfClass(9), 5.7);
    EXPECT_EQ(LengthClassItems().value(7), "ab 69");
    struct {
        int in, chart, picture;
    } wraps[] = {{200, 2, 200}, {1, 180, 1}, {181, 2, 181}, {0, 180, 1200}, {1201, 2, 1}, {90, 90, 90}};
    for (auto w : wraps) {
        EXPECT_EQ(WrapChartInterval(w.in), w.chart) << w.in;
        EXPECT_EQ(WrapPictureInterval(w.in), w.picture) << w.in;
    }
    // 125 seconds is 2 minutes and 5 seconds. Plain seconds with spaces are accepted too, and text
    // that is not a number gives no value.
    EXPECT_EQ(MinutesSeconds(125), "2:05");
    EXPECT_EQ(ParseMinutesSeconds("2:05"), 125);
    EXPECT_EQ(ParseMinutesSeconds(" 200 "), 200);
    EXPECT_EQ(ParseMinutesSeconds("a:b"), std::nullopt);
    EXPECT_EQ(DiagramCount(true, true, true, false, true), 4);
    EXPECT_EQ(DiagramCount(false, true, true, true, true), 3); // no wind, no second wind picture
    Settings motor;
    motor.Schiffstyp = false;
    motor.Class = 0;
    // A motor yacht of class 0 gets a hull speed that depends on the edition: 3 in Velmar and 10
    // in Quessel.
    EXPECT_DOUBLE_EQ(DeriveHullSpeed(motor, EditionKind::Velmar), 3.0);
    EXPECT_DOUBLE_EQ(DeriveHullSpeed(motor, EditionKind::Quessel), 10.0);
}

TEST_F(SettingsFixture, LongestLengthClassGivesHullSpeedAndMotorFiveAndOkWritesIt)
{
    Open();
    s().settings.Schiffstyp = true;
    // activated() reloads the fields from the settings, so the Schiffstyp set just above shows in
    // the dialog.
    dialog->activated();
    Click("RBsegel");
    auto* combo = Find<QComboBox>("ComboBox1");
    // setCurrentIndex does not emit activated, which only user picks emit, so the signal is sent
    // by hand to run the dialog's handler.
    combo->setCurrentIndex(7);
    emit combo->activated(7);
    EXPECT_EQ(Edit("Evmokr")->text(), "5");
    Edit("Eshipname")->setText("Seeschwalbe");
    Click("BBOK");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(s().settings.HullSpeed, 11.8);
    // 4.72 is 0.4 × 11.8, the hull speed of class 7.
    EXPECT_NEAR(s().settings.Motor, 4.72, 1e-9);
    EXPECT_EQ(IniValue(Path(), "Schiffsdaten", "Class"), "7");
    EXPECT_EQ(IniValue(Path(), "Schiffsdaten", "Name"), "Seeschwalbe");
    const QString motor = IniValue(Path(), "Schiffsdaten", "Motor").value_or("");
    // Either decimal sign is accepted because the default locale of the test run decides how the
    // value is written.
    EXPECT_TRUE(motor == "4.72" || motor == "4,72") << motor.toStdString();
}

// Three boxes plus wind in two pictures make four diagrams. Checking rain would make a fifth, so
// the dialog shows the refusal text and unchecks the box again.
TEST_F(SettingsFixture, AFifthDiagramIsRefused)
{
    Open();
    for (const char* box : {"CBDDFF", "CBTT", "CBPP"}) Find<QCheckBox>(box)->setChecked(true);
    Find<QCheckBox>("CBRain")->setChecked(false);
    Click("SBWind2Pics"); // wind in two pictures: 4 diagrams
    EXPECT_TRUE(Find<QToolButton>("SBWind2Pics")->isChecked());
    EXPECT_TRUE(messages.entries().empty());
    Click("CBRain");
    ASSERT_EQ(messages.Texts(), QStringList{Text("Einstel", "Str5")});
    EXPECT_EQ(messages.Texts().value(0), "Maximal 4 Plots pro Seite möglich!");
    EXPECT_FALSE(Find<QCheckBox>("CBRain")->isChecked());
    // With all four boxes, two wind pictures fall back to lines in one picture.
    Click("SBWind1Pic");
    Find<QCheckBox>("CBRain")->setChecked(true);
    Click("SBWind2Pics");
    EXPECT_TRUE(Find<QToolButton>("SBWind1Pic")->isChecked());
    EXPECT_EQ(messages.entries().size(), 2u);
}

// Page 3 holds the proxy settings. An invalid port blocks both a page change and OK; the dialog
// stays open on that page and names the bad field.
TEST_F(SettingsFixture, AWrongProxyPortIsRefusedAndNothingIsWritten)
{
    Open();
    const QByteArray before = FileBytes(Path());
    auto* tabs = dialog->notebook();
    tabs->setCurrentIndex(3);
    ASSERT_EQ(tabs->currentIndex(), 3);
    Edit("Eshipname")->setText("Neuer Name");
    Edit("edtproxyport")->setText("abc");
    // Taken before any page change, so the later comparisons show that neither refused step wrote
    // the file.
    const QByteArray afterFirstPageChange = FileBytes(Path());
    // A page change and "OK" both refuse and keep the proxy page open.
    tabs->setCurrentIndex(1);
    EXPECT_EQ(tabs->currentIndex(), 3);
    Click("BBOK");
    EXPECT_EQ(tabs->currentIndex(), 3);
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->WrongField(), "Port");
    // One message for the refused page change and one for the refused OK.
    ASSERT_EQ(messages.entries().size(), 2u);
    EXPECT_TRUE(messages.Texts().value(0).contains("Port"));
    EXPECT_EQ(FileBytes(Path()), afterFirstPageChange);
    // The ship name edit was not taken over either, because the refusal stops the whole take-over.
    EXPECT_EQ(s().settings.ShipName, "") << "nothing taken over";
    // Corrected, it goes through.
    Edit("edtproxyport")->setText("8080");
    Click("BBOK");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(IniValue(Path(), "Proxy/GPS", "Port"), "8080");
    EXPECT_EQ(IniValue(Path(), "Schiffsdaten", "Name"), "Neuer Name");
    EXPECT_NE(FileBytes(Path()), before);
}

// A page change takes the fields over and writes the file at once, so Cancel must restore both the
// file bytes and the settings to what they were when the dialog opened.
TEST_F(SettingsFixture, CancelAfterPageChangesLeavesTheFileAndSettingsAsOpened)
{
    Open();
    const QByteArray before = FileBytes(Path());
    Edit("ELoginNameFTP")->setText("kunde42");
    Find<QLineEdit>("EFTPPW")->setText("geheim-neu");
    dialog->notebook()->setCurrentIndex(1); // takes over and writes
    EXPECT_EQ(IniValue(Path(), "Server", "LoginName"), "kunde42");
    dialog->notebook()->setCurrentIndex(2);
    Click("BBAbbruch");
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(FileBytes(Path()), before);
    EXPECT_EQ(s().settings.LoginName, "");
    EXPECT_EQ(s().settings.FTPPw, "");
    // Opened again, the fields show the settings, not the abandoned edits.
    dialog->show();
    EXPECT_EQ(Edit("ELoginNameFTP")->text(), "");
}

TEST_F(SettingsFixture, PasswordsAreHiddenAndStoredProtected)
{
    Open();
    for (const char* name : {"EGruppenpw", "EFTPPW", "edtproxypass"})
        EXPECT_EQ(Edit(name)->echoMode(), QLineEdit::Password) << name;
    // The group password field stays locked until its lock button (SpeedButton5) is pressed.
    EXPECT_FALSE(Edit("EGruppenpw")->isEnabled());
    Click("SpeedButton5");
    EXPECT_TRUE(Edit("EGruppenpw")->isEnabled());
    Edit("EFTPPW")->setText("Klartext-Passwort");
    Click("BBOK");
    EXPECT_EQ(s().settings.FTPPw, "Klartext-Passwort");
    // The password is kept in clear text in the settings but must not appear in the file, although
    // a value is stored under its key.
    const QByteArray file = FileBytes(Path());
    EXPECT_FALSE(file.contains("Klartext-Passwort"));
    EXPECT_FALSE(IniValue(Path(), "Server", "FTP Pw").value_or("").isEmpty());
}

// RGSprache1 switches to English at once, and the open main menu follows. Cancel returns to
// German. Only OK fires LanguageChangedOnClose and writes 44.
TEST_F(SettingsFixture, LanguageSwitchesAtOnceAndTheMenuFollows)
{
    Open();
    MainMenuWindow menu(s(), QSize(1024, 768));
    menu.show();
    bool switched = false, changedOnClose = false;
    dialog->LanguageSwitched = [&] { switched = true; };
    dialog->LanguageChangedOnClose = [&] { changedOnClose = true; };
    EXPECT_EQ(menu.Label(1)->text(), "Aktuelle Information");
    Click("RGSprache1");
    QApplication::processEvents();
    EXPECT_TRUE(switched);
    EXPECT_EQ(CurrentLanguage(), Language::English);
    EXPECT_EQ(menu.Label(1)->text(), "Actual Information");
    EXPECT_EQ(dialog->windowTitle(), "Settings");
    // "Abbruch" goes back to the language the dialog opened with.
    Click("BBAbbruch");
    QApplication::processEvents();
    EXPECT_EQ(CurrentLanguage(), Language::German);
    EXPECT_EQ(menu.Label(1)->text(), "Aktuelle Information");
    EXPECT_FALSE(changedOnClose);
    dialog->show();
    Click("RGSprache1");
    Click("BBOK");
    EXPECT_TRUE(changedOnClose);
    EXPECT_EQ(IniValue(Path(), "Allgemeines", "Language"), "44");
}

// The passive mode box is locked until SpeedButton3 is pressed, and checking it asks a question. A
// No leaves it unchecked and locks the box again by releasing the button.
TEST_F(SettingsFixture, PassiveModeNeedsTheLockAndAYes)
{
    Open();
    auto* box = Find<QCheckBox>("CBFTPMode");
    EXPECT_FALSE(box->isEnabled());
    Click("SpeedButton3");
    ASSERT_TRUE(box->isEnabled());
    answer = false;
    box->click();
    EXPECT_EQ(questions.size(), 1);
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(box->isEnabled());
    EXPECT_FALSE(Find<QToolButton>("SpeedButton3")->isChecked());
    Click("SpeedButton3");
    answer = true;
    box->click();
    EXPECT_TRUE(box->isChecked());
    Click("BBOK");
    EXPECT_TRUE(s().settings.FTPPassiveMode);
}

TEST_F(SettingsFixture, ConnectionKindsAndTheStatusLine)
{
    // The list is shared, so entries added later are seen by factory calls made after that.
    auto fake = std::make_shared<QStringList>();
    SetDialUpFactory([fake] {
        auto d = std::make_unique<ScriptedDialUp>();
        d->entries = *fake;
        return std::unique_ptr<DialUp>(std::move(d));
    });
    // Resets the factory when the test's scope ends, also when an ASSERT leaves early, so later
    // tests get the normal dial-up access again.
    struct Restore {
        ~Restore() { SetDialUpFactory(nullptr); }
    } restore;
    Open();
    Click("RGVerbindung1");
    EXPECT_EQ(dialog->StatusText(), "Verbindung über: LAN/DSL");
    EXPECT_FALSE(Edit("ETelefon")->isEnabled());
    // No dial-up entries: the question, and "No" changes nothing.
    answer = false;
    // With no dial-up entries the dialog asks first; a No keeps the LAN choice and its status
    // line.
    Click("RGVerbindung2");
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].startsWith("Kein DFÜ Eintrag gefunden!"));
    EXPECT_TRUE(Find<QRadioButton>("RGVerbindung1")->isChecked());
    EXPECT_EQ(dialog->StatusText(), "Verbindung über: LAN/DSL");
    // With entries, the choice names the device and enables the telephone field.
    *fake = QStringList{"Modem A", "ISDN B"};
    // Stands in for the entry picker and always takes the second entry, "ISDN B".
    dialog->ChooseDialUpEntry = [](const QStringList& e) -> std::optional<QString> { return e.value(1); };
    Click("RGVerbindung3");
    // The dial-up choice ends on the second radio button and enables the telephone field. The
    // chosen entry's index, 1, is stored as the device number.
    EXPECT_TRUE(Find<QRadioButton>("RGVerbindung2")->isChecked());
    EXPECT_EQ(dialog->StatusText(), "Verbindung über: ISDN B");
    EXPECT_TRUE(Edit("ETelefon")->isEnabled());
    Click("BBOK");
    EXPECT_EQ(IniValue(Path(), "Modem/ISDN", "Devicenr"), "1");
    EXPECT_EQ(IniValue(Path(), "Modem/ISDN", "DFÜ Eintrag"), "ISDN B");
}

TEST_F(SettingsFixture, AMotorYachtNeedsAtLeastOneKnot)
{
    Open();
    Click("RBMotor");
    // A motor yacht in Velmar starts at 3 knots, the derived value for class 0.
    EXPECT_EQ(Edit("Evmot")->text(), "3");
    Edit("Evmot")->setText("0");
    Click("BBOK");
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    // 0 knots is refused: the dialog stays open on page 4 with one message.
    EXPECT_EQ(dialog->notebook()->currentIndex(), 4);
    EXPECT_EQ(messages.entries().size(), 1u);
    Edit("Evmot")->setText("7");
    Click("BBOK");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(s().settings.Schiffstyp);
    EXPECT_EQ(s().settings.Class, 7);
    // For a motor yacht, the entered 7 knots becomes both the class and the hull speed.
    EXPECT_DOUBLE_EQ(s().settings.HullSpeed, 7);
}

TEST_F(SettingsFixture, SequenceIntervalsWrapAndStationsCanBeDeleted)
{
    // Presentation mode enables page 5, whose station list comes from Aktselect.txt with CRLF line
    // ends.
    Open(EditionKind::Velmar, true);
    velmar::test::WriteAll(inst->Dir() + "Aktselect.txt", "Helgoland\r\nKiel\r\nSkagen\r\n");
    dialog->notebook()->setCurrentIndex(5);
    ASSERT_EQ(dialog->notebook()->currentIndex(), 5);
    auto* chart = Edit("OvcPictureField1");
    chart->setText("200");
    // The wrap happens when the field is left: 200 is above 180 and wraps to 2 seconds ("0:02"),
    // while 1 is below 2 and wraps to 180 ("3:00").
    dialog->chartIntervalLeft();
    EXPECT_EQ(chart->text(), "0:02");
    chart->setText("1");
    dialog->chartIntervalLeft();
    EXPECT_EQ(chart->text(), "3:00");
    // Spinning up from 180 passes the top and wraps to 2.
    dialog->chartIntervalSpun(1);
    EXPECT_EQ(chart->text(), "0:02");
    auto* pictures = Edit("OvcPictureField2");
    pictures->setText("0");
    dialog->pictureIntervalLeft();
    EXPECT_EQ(pictures->text(), "1200");
    auto* list = Find<QListWidget>("OvcLB");
    ASSERT_EQ(list->count(), 3);
    // Double-clicking a station removes it; after OK the file is rewritten without "Kiel".
    dialog->stationDoubleClicked(1);
    Click("BBOK");
    EXPECT_EQ(s().settings.KartenIntervall, 2);
    EXPECT_EQ(s().settings.BildIntervall, 1200);
    EXPECT_EQ(velmar::test::ReadAll(inst->Dir() + "Aktselect.txt"), "Helgoland\r\nSkagen\r\n");
}

TEST_F(SettingsFixture, EditionsShapeThePages)
{
    // Tolvek hides pages 4 and 5 and the GPS group. After the first take-over the language group
    // is locked.
    Open(EditionKind::Tolvek);
    EXPECT_FALSE(dialog->notebook()->isTabVisible(4));
    EXPECT_FALSE(dialog->notebook()->isTabVisible(5));
    EXPECT_EQ(dialog->notebook()->tabText(3), "Proxy Server");
    EXPECT_TRUE(Find<QGroupBox>("GBGPS")->isHidden());
    Click("BBOK");
    EXPECT_FALSE(Find<QGroupBox>("RGSprache")->isEnabled()) << "the language is fixed after the first take-over";

    // Quessel shows no sail option but does show the chart name; its motor default is 10 knots,
    // stored as class 10.
    Open(EditionKind::Quessel);
    EXPECT_TRUE(Find<QRadioButton>("RBsegel")->isHidden());
    EXPECT_FALSE(Edit("EKartenName")->isHidden());
    EXPECT_EQ(Edit("Evmot")->text(), "10");
    Click("BBOK");
    EXPECT_EQ(s().settings.Class, 10);
    EXPECT_FALSE(s().settings.Schiffstyp);
}

TEST_F(SettingsFixture, GpsSourceAndPortNote)
{
    Open();
    // The note shows a "Com n" placeholder until a device is typed in, and then names that device.
    auto* note = Find<QLabel>("LGPSNote");
    EXPECT_TRUE(note->text().contains("Com n"));
    Edit("EGPSDevice")->setText("/dev/pts/7");
    EXPECT_TRUE(note->text().contains("/dev/pts/7"));
    Click("RBGpsd");
    Edit("EGPSDPort")->setText("29470");
    Find<QCheckBox>("CBGPSLog")->setChecked(true);
    Find<QCheckBox>("CBTestLog")->setChecked(true);
    Click("BBOK");
    EXPECT_TRUE(s().settings.ProxyTestLog);
    EXPECT_EQ(IniValue(Path(), "Proxy/GPS", "GPS Device"), "/dev/pts/7");
    // Choosing gpsd as the source is stored as 1, together with the gpsd port and the log flag.
    EXPECT_EQ(IniValue(Path(), "Proxy/GPS", "GPS Quelle"), "1");
    EXPECT_EQ(IniValue(Path(), "Proxy/GPS", "GPSD Port"), "29470");
    EXPECT_EQ(IniValue(Path(), "Proxy/GPS", "GPS Log"), "1");
}

// The chart's wind arrow buttons and the meteogram's wind picture buttons are separate groups:
// switching the arrow mode must leave the one-picture choice and Plot1/Plot2 as they were.
TEST_F(SettingsFixture, ChartArrowAndMeteogramWindAreKeptApart)
{
    Open();
    s().settings.NurWindPfeil = false;
    s().settings.WindPfeiletc = true;
    s().settings.Plot1 = true;
    s().settings.Plot2 = false;
    dialog->activated();
    EXPECT_TRUE(Find<QToolButton>("SBWindpfeilN")->isChecked());
    EXPECT_TRUE(Find<QToolButton>("SBWind1Pic")->isChecked());
    Click("SBWindPfeil");
    EXPECT_TRUE(Find<QToolButton>("SBWind1Pic")->isChecked());
    Click("BBOK");
    EXPECT_TRUE(s().settings.NurWindPfeil);
    EXPECT_FALSE(s().settings.WindPfeiletc);
    EXPECT_TRUE(s().settings.Plot1);
    EXPECT_FALSE(s().settings.Plot2);
}

TEST_F(SettingsFixture, MotorIsWrittenWithTheLocalesDecimalSignAndReadBack)
{
    const QLocale before;
    // With a German default locale the motor value is written with a comma. The Restore object
    // puts the earlier default back at the end of scope, even when the test fails.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    struct Restore {
        QLocale l;
        ~Restore() { QLocale::setDefault(l); }
    } restore{before};
    Open();
    Click("RBsegel");
    auto* combo = Find<QComboBox>("ComboBox1");
    combo->setCurrentIndex(7);
    emit combo->activated(7);
    Click("BBOK");
    EXPECT_EQ(IniValue(Path(), "Schiffsdaten", "Motor"), "4,72");
    s().settings.Motor = 0;
    // Reading the file back must parse "4,72" as 4.72 under the same locale.
    ASSERT_TRUE(ReadConfiguration(s()));
    EXPECT_NEAR(s().settings.Motor, 4.72, 1e-9);
}
