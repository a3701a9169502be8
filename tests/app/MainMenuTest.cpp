/*
 * Tests the main menu window, its hover logic, the About box and the language switch, each built
 * on a test Installation whose state the window reads and changes. On a 1280×1024 screen the
 * window is limited to 1024×768 at scale 1.6. MenuHover shows sub-entries 6 to 13 according to the
 * main entry pointed at or clicked. A click locks the column until the pointer leaves the
 * sub-menu. Input tests send real events through QApplication and close modal boxes with timers.
 * Tests that switch to English set German back, which the later tests expect at the start.
 */
#include "app/Configuration.h"
#include "app/AboutBox.h"
#include "app/MainMenuWindow.h"
#include "support/TestSupport.h"
#include "data/Translation.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <functional>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

using namespace velmar;
using velmar::test::CapturedMessages;
using velmar::test::Installation;

namespace {
// Larger than the window's limit, so each layout test gets the 1024×768 window.
const QSize screen1280{1280, 1024};
}

TEST(MainMenu, BigScreenGivesTheLimitedWindowAndScale)
{
    Installation inst;
    MainMenuWindow form(inst.state(), screen1280);
    EXPECT_EQ(form.size(), QSize(1024, 768));
    EXPECT_DOUBLE_EQ(form.Scale(), 1.6);
    EXPECT_DOUBLE_EQ(inst.state().SymbolScale, 0.88);
    EXPECT_EQ(form.Label(1)->font().pointSize(), 24); // Round(1.6 × 15)
    EXPECT_EQ(form.Label(11)->font().pointSize(), 13); // Round(1.6 × 8)
    // Main entries centred; "Hilfe" above the others; sub-entries stacked upwards.
    for (int n = 1; n <= 5; ++n)
        EXPECT_NEAR(form.Label(n)->x() + form.Label(n)->width() / 2, 512, 1) << n;
    // Entry 5 sits a tenth of the height above the middle (384 − 76 = 308) and entry 3 two tenths
    // below it (384 + 152 = 536).
    EXPECT_EQ(form.Label(5)->y(), 768 / 2 - 768 / 10);
    EXPECT_EQ(form.Label(3)->y(), 768 / 2 + 2 * (768 / 10));
    // Entry 12 is 38 pixels above 13. Entry 11's right edge is a tenth of the width from the
    // window's edge: 1024 − 102 = 922.
    EXPECT_EQ(form.Label(12)->y(), form.Label(13)->y() - 38);
    EXPECT_EQ(form.Label(9)->y(), form.Label(1)->y());
    EXPECT_EQ(form.Label(11)->x() + form.Label(11)->width(), 1024 - 1024 / 10);
    // The sequence button's top is three of its own heights above the bottom of the window.
    EXPECT_EQ(form.sequenceButton()->y(), 768 - 3 * form.sequenceButton()->height());
    EXPECT_EQ(form.SubMenuArea().top(), form.Label(10)->y() - 30);
}

TEST(MainMenu, EditionRulesOfTheSubEntries)
{
    {
        Installation inst(EditionKind::Dravona);
        MainMenuWindow form(inst.state(), screen1280);
        // Emitting entered() stands for the pointer reaching entry 2. In Dravona this shows
        // sub-entries 10 to 12 but not 13.
        emit form.Label(2)->entered();
        for (int n : {10, 11, 12}) EXPECT_TRUE(form.Hover().Visible(n)) << n;
        EXPECT_FALSE(form.Hover().Visible(13));
        EXPECT_EQ(form.Label(7)->text(), "Berichte");
    }
    {
        Installation inst(EditionKind::Tolvek);
        MainMenuWindow form(inst.state(), screen1280);
        emit form.Label(2)->entered();
        EXPECT_TRUE(form.Hover().Visible(12));
        // In Tolvek entry 12 is shown but disabled, and the entries carry Tolvek's own texts.
        EXPECT_FALSE(form.Label(12)->isEnabled());
        EXPECT_EQ(form.Label(13)->text(), "Mittelfrist");
        EXPECT_EQ(form.Label(6)->text(), "Bodenkarte");
        EXPECT_EQ(form.windowTitle(), "Halvren TOLVEK Informationsystem  " VELMAR_TEST_VERSION);
    }
}

TEST(MainMenu, ObservationEntryOfMarvindoNeedsAnObservationFile)
{
    Installation inst(EditionKind::Marvindo);
    MainMenuWindow form(inst.state(), screen1280);
    // Each activated() looks at the data folder again. Entry 8 turns enabled only once an .aon
    // file exists there.
    form.activated();
    EXPECT_FALSE(form.Label(8)->isEnabled());
    velmar::test::WriteAll(inst.DataDir() + "26121512.aon", "x");
    form.activated();
    EXPECT_TRUE(form.Label(8)->isEnabled());
}

TEST(MainMenu, LanguageOneIsEnglishWithTheGermanHelpFile)
{
    Installation inst;
    // With "1" the texts are English but the help file stays velmar49.htm; with "44" it is
    // velmar44.htm.
    inst.state().settings.Language = "1";
    MainMenuWindow form(inst.state(), screen1280);
    EXPECT_EQ(form.titleLabel()->text(), "Please select");
    EXPECT_EQ(form.Label(2)->text(), "Forecasts");
    EXPECT_EQ(form.HelpFile(), "velmar49.htm");
    EXPECT_EQ(form.windowTitle(), "Halvren  - Velmarsystem  " VELMAR_TEST_VERSION);
    inst.state().settings.Language = "44";
    MainMenuWindow english(inst.state(), screen1280);
    EXPECT_EQ(english.HelpFile(), "velmar44.htm");
    // Building the window with an English setting changed the shared language, so German is set
    // back.
    SetLanguage(Language::German);
}

TEST(MainMenu, ALanguageSwitchRetranslatesTheOpenWindow)
{
    Installation inst;
    MainMenuWindow form(inst.state(), screen1280);
    form.show();
    EXPECT_EQ(form.Label(4)->text(), "Ende");
    SetLanguage(Language::English);
    // Lets the posted language change reach the open window before its texts are read.
    QApplication::processEvents();
    EXPECT_EQ(form.Label(4)->text(), "End");
    EXPECT_EQ(form.Label(11)->toolTip(), "Forecast for gridpoints for the next days");
    SetLanguage(Language::German);
    QApplication::processEvents();
    EXPECT_EQ(form.Label(4)->text(), "Ende");
}

TEST(MainMenu, HoverAndLockSequence)
{
    Installation inst;
    MainMenuWindow form(inst.state(), screen1280);
    const MenuHover& h = form.Hover();
    emit form.Label(1)->entered();
    EXPECT_TRUE(h.Visible(6) && h.Visible(7) && h.Visible(8));
    EXPECT_FALSE(h.Visible(9));
    EXPECT_EQ(h.ColourOf(1), MenuHover::Colour::Red);
    emit form.Label(2)->entered(); // moving on to "Vorhersagen"
    EXPECT_EQ(h.ColourOf(1), MenuHover::Colour::Navy);
    EXPECT_EQ(h.ColourOf(2), MenuHover::Colour::Red);
    EXPECT_TRUE(h.Visible(11));
    EXPECT_FALSE(h.Visible(6));
    // After the click, pointing at entry 1 no longer swaps in sub-entries 6 to 8.
    emit form.Label(2)->clicked(); // locked: the forecast column stays
    EXPECT_TRUE(h.MenuLock());
    emit form.Label(1)->entered();
    EXPECT_TRUE(h.Visible(11));
    EXPECT_FALSE(h.Visible(6));
    emit form.Label(4)->entered(); // "Ende" changes no set anyway
    emit form.Label(11)->entered();
    EXPECT_TRUE(h.InSubMenu());
    EXPECT_EQ(h.ColourOf(11), MenuHover::Colour::Red);
    // Leaving the sub-entry ends the lock and turns the entry navy. Entry 3 then hides all of 6 to
    // 13.
    emit form.Label(11)->left();
    EXPECT_FALSE(h.MenuLock());
    EXPECT_EQ(h.ColourOf(11), MenuHover::Colour::Navy);
    emit form.Label(3)->entered(); // no longer locked: "none"
    for (int n = 6; n <= 13; ++n) EXPECT_FALSE(h.Visible(n)) << n;
}

TEST(MainMenu, LeavingTheSubMenuAreaEndsTheLock)
{
    // MenuHover is driven without a window. Move reports whether the pointer is inside the
    // sub-menu area.
    MenuHover h(EditionKind::Velmar);
    h.ClickMain(2);
    h.EnterSub(12);
    h.Move(true);
    EXPECT_TRUE(h.MenuLock());
    h.Move(false);
    EXPECT_FALSE(h.MenuLock());
    EXPECT_FALSE(h.InSubMenu());
    h.EnterMain(1, false); // a disabled first entry ignores the pointer
    EXPECT_FALSE(h.Visible(6));
}

TEST(MainMenu, EndWritesTheConfigurationAndDeletesOldFiles)
{
    Installation inst;
    inst.state().settings.LoeschAutom = true;
    // Files older than 4 days are to be deleted. The file below is dated 10 days back, so
    // quitProgram removes it as well as writing the configuration.
    inst.state().settings.LoeschTag = 4;
    const QString old = inst.DataDir() + "20010100.vhn";
    velmar::test::WriteAll(old, "x");
    QFile f(old);
    f.open(QIODevice::ReadWrite);
    f.setFileTime(QDateTime::currentDateTime().addDays(-10), QFileDevice::FileModificationTime);
    f.close();
    MainMenuWindow form(inst.state(), screen1280);
    form.quitProgram();
    EXPECT_TRUE(QFileInfo::exists(ConfigurationPath(inst.state())));
    EXPECT_FALSE(QFileInfo::exists(old));
}

TEST(MainMenu, EntriesWithoutTheirWindowShowANoticeAndLoadMessagesShow)
{
    Installation inst;
    CapturedMessages messages;
    MainMenuWindow form(inst.state(), screen1280);
    bool chartShown = false;
    // Stands in for the chart window; the flag records whether one would have opened.
    form.ShowChart = [&](bool) { chartShown = true; };
    form.openCurrentPictures();
    form.openStationForecasts(); // no forecast file: the load's message, no chart
    EXPECT_FALSE(chartShown);
    // Exactly two messages: the notice for the missing part, then the failed load.
    ASSERT_EQ(messages.entries().size(), 2u);
    EXPECT_EQ(messages.entries()[0].text, "Dieser Teil des Programms ist in dieser Ausgabe noch nicht enthalten.");
    EXPECT_TRUE(messages.entries()[1].text.startsWith("Vorhersagen  nicht gefunden!"));
    // ForecastMode is set even though the load failed.
    EXPECT_TRUE(inst.state().ForecastMode);
}

namespace {

// Real input as the window system delivers it: through the application, so an
// event a label does not take goes on to the window.
void Press(QWidget* w, Qt::MouseButton button, QPoint at = {5, 5})
{
    // Both events go through QApplication::sendEvent, so an event the label does not accept
    // propagates to its parent window as real input would. The release carries no held buttons.
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

void Enter(QWidget* w)
{
    QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)));
    QApplication::sendEvent(w, &enter);
}

void Leave(QWidget* w)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w, &leave);
}

// Whether a modal box came up while `action` ran; it is closed at once.
QString ModalDuring(const std::function<void()>& action)
{
    // A 10 ms repeating timer closes any modal widget and records its object name. A modal box
    // runs its own event loop inside action(), where the timer still fires. The result is empty if
    // no modal box came up.
    QString seen;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            seen = w->objectName();
            w->close();
        }
    });
    closer.start(10);
    action();
    // Handles events still pending once action() has returned.
    QApplication::processEvents();
    return seen;
}

} // namespace

TEST(MainMenu, ARightClickOnAnEntryIsNotOneOnTheBackground)
{
    Installation inst;
    MainMenuWindow form(inst.state(), screen1280);
    form.show();
    // Entry 11 is visible only after entry 2 has been entered. None of these right clicks may open
    // the background's About box.
    for (int n : {1, 2, 3, 4, 11}) {
        if (n == 11) Enter(form.Label(2));
        EXPECT_EQ(ModalDuring([&] { Press(form.Label(n), Qt::RightButton); }), "") << n;
    }
    // On "Hilfe" the pop-up comes, and no About box before it.
    EXPECT_EQ(ModalDuring([&] {
                  Press(form.Label(5), Qt::RightButton);
                  // The context-menu event a right press would bring is sent as well; it opens the
                  // pop-up found below.
                  QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), form.Label(5)->mapToGlobal(QPoint(5, 5)));
                  QApplication::sendEvent(form.Label(5), &menu);
              }),
              "");
    QMenu* popup = form.findChild<QMenu*>();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->isVisible());
    popup->hide();
    // The background's right button opens the About box, with "Version ".
    QString version;
    // Reads the About box's labels before closing it, from within the box's own event loop.
    QTimer::singleShot(50, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            for (QLabel* l : w->findChildren<QLabel*>())
                if (l->text().startsWith("Version ")) version = l->text();
            w->close();
        }
    });
    // This point lies away from all entries, on the window background.
    Press(&form, Qt::RightButton, QPoint(900, 700));
    EXPECT_TRUE(version.startsWith("Version " VELMAR_TEST_VERSION " / ")) << version.toStdString();
}

TEST(MainMenu, HoverTurnsEveryOtherEntryNavyAndDisabledEntriesLookDisabled)
{
    Installation inst(EditionKind::Tolvek);
    MainMenuWindow form(inst.state(), screen1280);
    form.show();
    const QColor navy(0, 0, 0x80), red(0xFF, 0, 0);
    auto colour = [&](int n) { return form.Label(n)->palette().color(QPalette::Active, QPalette::WindowText); };
    Press(form.Label(2), Qt::LeftButton); // locked on "Vorhersagen"
    Enter(form.Label(11));
    EXPECT_EQ(colour(11), red);
    // The pointer leaves the column without a leave for the entry (it is
    // hidden under it): the next main entry still turns it navy.
    QMouseEvent away(QEvent::MouseMove, QPointF(100, 700), form.mapToGlobal(QPointF(100, 700)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &away);
    Enter(form.Label(1));
    EXPECT_EQ(colour(11), navy);
    EXPECT_EQ(colour(1), red);
    Leave(form.Label(1));
    // Tolvek's route planning is disabled, and looks so.
    Enter(form.Label(2));
    EXPECT_FALSE(form.Label(12)->isEnabled());
    // The disabled colour differs from both navy and red, while the active colour stays navy. The
    // grey look therefore comes from the disabled state alone.
    const QColor disabled = form.Label(12)->palette().color(QPalette::Disabled, QPalette::WindowText);
    EXPECT_NE(disabled, navy);
    EXPECT_NE(disabled, red);
    EXPECT_EQ(form.Label(12)->palette().color(QPalette::Active, QPalette::WindowText), navy);
    bool opened = false;
    form.ShowChart = [&](bool) { opened = true; };
    // Pressing the disabled entry must not open its chart.
    Press(form.Label(12), Qt::LeftButton);
    EXPECT_FALSE(opened);
}

TEST(AboutBox, SpeaksTheProgramsLanguageAndSaysWhereTheFilesAre)
{
    Installation inst;
    // A fresh box is built on each call, so the language and the Installed flag in effect at that
    // moment show in its texts.
    auto texts = [&] {
        AboutBox box("VELMAR", inst.state());
        QStringList all;
        for (QLabel* l : box.findChildren<QLabel*>()) all << l->text();
        return all.join('\n');
    };
    const QString german = texts();
    EXPECT_TRUE(german.contains("Physikalischer Speicher:"));
    EXPECT_TRUE(german.contains("Halvren Wetterinformationssystem für die Seefahrt"));
    EXPECT_TRUE(german.contains("Portabel"));
    EXPECT_TRUE(german.contains(inst.DataDir()));
    SetLanguage(Language::English);
    // Installed turns "Portabel" into "Installed" in the box.
    inst.state().Installed = true;
    const QString english = texts();
    // German is restored before the checks, so later tests start in German whatever these checks
    // find.
    SetLanguage(Language::German);
    EXPECT_TRUE(english.contains("Physical Memory:"));
    EXPECT_TRUE(english.contains("weather information system for seafarers"));
    EXPECT_FALSE(english.contains("Seefahrt"));
    EXPECT_TRUE(english.contains("Installed"));
    EXPECT_TRUE(english.contains("Version " VELMAR_TEST_VERSION " / "));
}

TEST(MainMenu, ADamagedOverlayFileIsToldOncePerChange)
{
    Installation inst(EditionKind::Quessel);
    // Each overlay file holds a single point, which activated() reports as damage.
    velmar::test::WriteAll(inst.Dir() + "RegionIV.txt", "54.0,7.0\n"); // far too short
    velmar::test::WriteAll(inst.Dir() + "SeewegN.txt", "54.0,7.0\n");
    CapturedMessages messages;
    MainMenuWindow form(inst.state(), screen1280);
    form.activated();
    const std::size_t first = messages.entries().size();
    ASSERT_GE(first, 1u);
    // Coming back to the window unchanged must not repeat the report.
    for (int i = 0; i < 3; ++i) form.activated(); // back from product windows
    EXPECT_EQ(messages.entries().size(), first);
    // The file changes (still damaged): told again, once.
    velmar::test::WriteAll(inst.Dir() + "RegionIV.txt", "54.0,7.0\n55.0,8.0\n");
    QFile f(inst.Dir() + "RegionIV.txt");
    f.open(QIODevice::ReadWrite);
    // The time is moved a minute ahead so the change is seen even if the rewrite fell on the first
    // write's timestamp.
    f.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
    f.close();
    form.activated();
    form.activated();
    EXPECT_GT(messages.entries().size(), first);
    // More messages than before but no more than twice as many: the changed file is reported again
    // once, not once per activation.
    EXPECT_LE(messages.entries().size(), 2 * first);
}

TEST(Translation, QtsOwnDialogsSpeakGerman)
{
    SetLanguage(Language::German);
    // Qt's own dialog translations load with German and are dropped with English, as the word
    // below shows.
    EXPECT_TRUE(QtDialogsTranslated());
    // A word of Qt's print dialog.
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), "Drucken");
    SetLanguage(Language::English);
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), "Print");
    SetLanguage(Language::German);
}
