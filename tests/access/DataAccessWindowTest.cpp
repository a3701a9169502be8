/*
 * Drives the package-choice dialog the way a user would: clicks on the star control, the package
 * radio buttons, the chart menu and the Start, Close and Cancel buttons. After each action it
 * checks the window title, the memo text, the status panels and which compass labels are red. The
 * hook members SaveSettings, RunTransfer and OpenAreaWindow are replaced with lambdas that count
 * calls or inspect the dialog while it is busy. Each test builds an Installation of one edition
 * and hands its ProgramState to the dialog. The dialog reads that state when it opens and writes
 * the choice back when it closes, so a choice survives into the next opening.
 */
#include "access/DataAccessWindow.h"
#include "UpdateFixtures.h"
#include "support/TestSupport.h"

#include "app/RegionWindow.h"
#include "data/Translation.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::test;

namespace {

// Looks up a translated text of the DataAccess section by key, so the expectations follow the
// current language instead of a fixed string; Cap does the same for the caption of a named
// control.
QString T(const char* key) { return Text("DataAccess", QString::fromLatin1(key)); }
QString Cap(const char* control) { return Caption("DataAccess", control); }

// Picks a click point an eighth of the way in from the matching edge. For a 160×80 star, Up gives
// (80, 10), Down (80, 70), Left (20, 40), Right (140, 40) and Centre (80, 40).
QPoint PartPoint(StarControl* star, UpdateProcedure::StarPart part)
{
    const int w = star->width(), h = star->height();
    switch (part) {
    case UpdateProcedure::StarPart::Up: return {w / 2, h / 8};
    case UpdateProcedure::StarPart::Down: return {w / 2, h - h / 8};
    case UpdateProcedure::StarPart::Left: return {w / 8, h / 2};
    case UpdateProcedure::StarPart::Right: return {w - w / 8, h / 2};
    case UpdateProcedure::StarPart::Centre: return {w / 2, h / 2};
    }
    // Reached only for a value outside the five cases; the click then goes to (0, 0).
    return {};
}

void ClickStar(DataAccessWindow& w, UpdateProcedure::StarPart part)
{
    QTest::mouseClick(w.star(), Qt::LeftButton, {}, PartPoint(w.star(), part));
}

// A click on a package button where its circle is.
void ClickButton(DataAccessWindow& w, int number, Qt::MouseButton button = Qt::LeftButton)
{
    QRadioButton* b = w.PackageButton(number);
    QTest::mouseClick(b, button, {}, QPoint(8, b->height() / 2));
}

// A label counts as red when its style sheet contains "#ff0000", the name QColor gives Qt::red.
bool IsRed(QLabel* l) { return l->styleSheet().contains(QColor(Qt::red).name()); }

// The window as the main menu shows it: modal, until the user closes it.
template <class Act>
void Open(DataAccessWindow& w, Act act)
{
    // QDialog::open shows the dialog window-modal and returns at once, so act runs while the
    // dialog is on screen. If the window never appears, ASSERT_TRUE returns from Open only, not
    // from the calling test.
    w.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    act();
}

} // namespace

TEST(DataAccessWindow, OpenedTwiceShowsTheChoiceAndFollowsTheStar)
{
    Installation inst(EditionKind::Velmar);
    ProgramState& s = inst.state();
    s.settings.Device = "LAN/DSL";
    s.settings.FTPAutomatisch = true;
    s.settings.Connection = ConnectionKind::Lan;
    s.PackageNumber = 1;
    DataAccessWindow w(s);
    int written = 0;
    // Counts saves; the comma expression first increments the counter and then yields true as the
    // lambda's result.
    w.SaveSettings = [&] { return ++written, true; };
    Open(w, [&] {
        EXPECT_EQ(w.windowTitle(), "HVN Datenzugang Nordeuropa/Ost & West");
        EXPECT_EQ(w.memo()->text(), T("STR17"));
        EXPECT_TRUE(w.PackageButton(RBMain)->isChecked());
        EXPECT_EQ(w.statusPanel(0)->text(), "Nordeuropa/Ost & West");
        // Panel 1 combines the device name from the settings with the caption of the RBvoll
        // control of the Einstel section.
        EXPECT_EQ(w.statusPanel(1)->text(), "LAN/DSL " + Caption("Einstel", "RBvoll"));
        EXPECT_EQ(w.statusPanel(2)->text(), "LAN/DSL");
        // Package 1 turns north, west and east red, matching the region named in the title,
        // Nordeuropa/Ost & West.
        EXPECT_TRUE(IsRed(w.northLabel()));
        EXPECT_FALSE(IsRed(w.southLabel()));
        EXPECT_TRUE(IsRed(w.westLabel()) && IsRed(w.eastLabel()));
        // The progress gauge is shown only during a run, and the eighth package button stays
        // hidden for this edition.
        EXPECT_FALSE(w.gauge()->isVisible());
        EXPECT_FALSE(w.PackageButton(8)->isVisible());

        // Down, then Left, moves to the south-western region. The title, the red labels and the
        // memo all follow, and the VHS button becomes checked with its file XRVhsSw.zip.
        ClickStar(w, UpdateProcedure::StarPart::Down);
        ClickStar(w, UpdateProcedure::StarPart::Left);
        EXPECT_TRUE(w.PackageButton(RBVhs)->isChecked());
        EXPECT_EQ(w.procedure().PackageFile(), "XRVhsSw.zip");
        EXPECT_EQ(w.memo()->text(), T("STR20"));
        EXPECT_TRUE(IsRed(w.southLabel()) && IsRed(w.westLabel()));
        EXPECT_FALSE(IsRed(w.northLabel()) || IsRed(w.eastLabel()));
        EXPECT_EQ(w.windowTitle(), "HVN Datenzugang Südeuropa/Westteil");

        // Choosing the main package keeps the southern half but widens the region to east and
        // west, so the file becomes XRMainS.zip.
        ClickButton(w, RBMain);
        EXPECT_EQ(w.procedure().PackageFile(), "XRMainS.zip");
        EXPECT_TRUE(IsRed(w.westLabel()) && IsRed(w.eastLabel()));
        // Close accepts the dialog and saves exactly once.
        QTest::mouseClick(w.closeButton(), Qt::LeftButton);
    });
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(written, 1);
    EXPECT_EQ(w.result(), QDialog::Accepted);

    // Again: the choice is kept; Escape closes and still writes.
    Open(w, [&] {
        EXPECT_EQ(w.procedure().PackageFile(), "XRMainS.zip");
        EXPECT_EQ(w.windowTitle(), "HVN Datenzugang Südeuropa/Ost & West");
        // Changing the language while the dialog is open retranslates the title, the button texts,
        // the memo and the tooltips once pending events are processed. German is set again before
        // leaving, so later checks see the texts they expect.
        SetLanguage(Language::English);
        QCoreApplication::processEvents();
        EXPECT_EQ(w.windowTitle(), "HVN data access Southern Europe/East & West");
        EXPECT_EQ(w.PackageButton(RBMain)->text(), "Total package");
        EXPECT_EQ(w.memo()->text(), "All data: reports, observations, warnings, forecasts, satellite pic");
        EXPECT_EQ(w.cancelButton()->toolTip(), "Ends without update");
        SetLanguage(Language::German);
        QCoreApplication::processEvents();
        // Escape rejects the dialog, yet the save counter still rises to 2: settings are written
        // on Escape just as on Close.
        QTest::keyClick(&w, Qt::Key_Escape);
    });
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(written, 2);
}

TEST(DataAccessWindow, NothingStartsOrClosesAgainWhileARunGoesOn)
{
    Installation inst(EditionKind::Velmar);
    ProgramState& s = inst.state();
    QDir().mkpath(s.BackupDir);
    // RunTransfer is replaced below, so no connection to this address is made.
    ServerSettings(s.settings, "127.0.0.1:9");
    DataAccessWindow w(s);
    int transfers = 0;
    // Runs while the dialog is busy. It checks that every control that could start the run again,
    // end it or change the package is disabled.
    w.RunTransfer = [&](const QStringList& list, const QString& file) {
        ++transfers;
        EXPECT_EQ(list, QStringList{"XRMainN.zip"});
        EXPECT_EQ(file, "XRMainN.zip");
        for (QWidget* b : std::initializer_list<QWidget*>{w.startButton(), w.closeButton(), w.cancelButton(),
                                                            w.configButton(), w.unpackBox(), w.PackageButton(RBVhs)})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        // A second Start, Close, Cancel, Escape and the frame's close button all do nothing.
        w.startClicked();
        w.closeClicked();
        w.cancelClicked();
        QTest::keyClick(&w, Qt::Key_Escape);
        w.close();
        EXPECT_TRUE(w.isVisible());
        return 2; // the transfer failed
    };
    Open(w, [&] {
        QTest::mouseClick(w.startButton(), Qt::LeftButton);
        EXPECT_EQ(transfers, 1);
        EXPECT_TRUE(w.isVisible());
        // After a failed run the controls are enabled again, the gauge is hidden and no busy
        // cursor is left on the application's override stack.
        EXPECT_TRUE(w.startButton()->isEnabled());
        EXPECT_TRUE(w.closeButton()->isEnabled());
        EXPECT_FALSE(w.gauge()->isVisible());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);

        // "Archiv entpacken" without a package: the message, no transfer, the box cleared.
        CapturedMessages messages;
        // With the unpack box checked, Start looks for the package in DataDir instead of
        // transferring it. The single message therefore ends with the full path, DataDir followed
        // by XRMainN.zip.
        w.unpackBox()->setChecked(true);
        QTest::mouseClick(w.startButton(), Qt::LeftButton);
        EXPECT_EQ(transfers, 1);
        EXPECT_EQ(messages.Texts(), QStringList{T("STR2") + ": " + s.DataDir + "XRMainN.zip"});
        EXPECT_FALSE(w.unpackBox()->isChecked());
        QTest::mouseClick(w.cancelButton(), Qt::LeftButton);
    });
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Rejected);
}

TEST(DataAccessWindow, UnpackingShowsItsProgressAndTheInformation)
{
    Installation inst(EditionKind::Velmar);
    ProgramState& s = inst.state();
    s.ApplicationTitle = "VELMAR Nordeuropa";
    // The archive holds one forecast file and the operator's information file velma.asc, whose
    // text the dialog must show after unpacking.
    ASSERT_TRUE(MakeZip(s.DataDir + "XRMainN.zip", {{"24010112.vhn", ForecastFile(2024, 1, 1, 12)},
                                                   {"velma.asc", "Sturmwarnung für die Deutsche Bucht"}}));
    DataAccessWindow w(s);
    QStringList labels;
    // Records the progress label each time the gauge value changes and skips repeats, so the list
    // holds each distinct phase once; unpacking alone yields a single phase.
    QObject::connect(w.gauge(), &QProgressBar::valueChanged, [&] {
        if (labels.isEmpty() || labels.last() != w.progressLabel()->text()) labels << w.progressLabel()->text();
    });
    Open(w, [&] {
        w.unpackBox()->setChecked(true);
        QTest::mouseClick(w.startButton(), Qt::LeftButton);
    });
    EXPECT_EQ(labels, QStringList{"unzipp archiv"});
    EXPECT_EQ(w.shownInformation(), "Sturmwarnung für die Deutsche Bucht");
    EXPECT_EQ(Cap("infos"), "Information vom Operator");
    EXPECT_TRUE(QFileInfo::exists(s.DataDir + "24010112.vhn"));
    EXPECT_EQ(s.settings.Info, 36);

    // "Info" without a file says so.
    QFile::remove(s.DataDir + "velma.asc");
    // The dialog stays open after unpacking, so the information can be asked for again; this time
    // no file is found.
    QTest::mouseClick(w.infoButton(), Qt::LeftButton);
    EXPECT_EQ(w.shownInformation(), T("STR26"));
    w.reject();
}

TEST(DataAccessWindow, TolvekShowsThreePackagesAndNoStar)
{
    Installation inst(EditionKind::Tolvek);
    DataAccessWindow w(inst.state());
    Open(w, [&] {
        QStringList shown;
        // Collects the visible buttons among numbers 1 to 8 by object name, which keeps the
        // expectation independent of the button texts.
        for (int n = 1; n <= 8; ++n)
            if (w.PackageButton(n)->isVisible()) shown << w.PackageButton(n)->objectName();
        EXPECT_EQ(shown, QStringList({"RBMain", "RBSmall", "RBUpdate"}));
        EXPECT_EQ(w.PackageButton(RBSmall)->text(), "Letzte 24 Obse");
        // With the star disabled the region cannot change, so after choosing RBSmall the status
        // still names the default region.
        EXPECT_FALSE(w.star()->isEnabled());
        ClickButton(w, RBSmall);
        EXPECT_EQ(w.procedure().PackageFile(), "XRsmallK.zip");
        EXPECT_EQ(w.statusPanel(0)->text(), "Nordeuropa/Ost & West");
        w.reject();
    });
}

TEST(DataAccessWindow, MarvindoChoosesItsAreaInTheAreaWindowAndTheChartHalfByItsMenu)
{
    Installation inst(EditionKind::Marvindo);
    ProgramState& s = inst.state();
    // With no package number and no name, the dialog posts STR42 after it opens, not during
    // open(); hence the wait for the message below.
    s.PackageNumber = 0;
    s.PackageName.clear();
    DataAccessWindow w(s);
    // The area window opens through this hook; ShowRegionWindow gets the dialog as its parent, and
    // the window is modal, as activeModalWidget below relies on.
    w.OpenAreaWindow = [&] { return ShowRegionWindow(s, &w); };
    int written = 0;
    w.SaveSettings = [&] { return ++written, true; };
    CapturedMessages messages;
    Open(w, [&] {
        ASSERT_TRUE(WaitFor([&] { return !messages.Texts().isEmpty(); }));
        EXPECT_EQ(messages.Texts(), QStringList{T("STR42")});
        EXPECT_TRUE(w.star()->toolTip().isEmpty());
        EXPECT_EQ(w.westLabel()->toolTip(), Caption("DataAccess", "LbWest", "Hint"));
        // Start without an area.
        QTest::mouseClick(w.startButton(), Qt::LeftButton);
        EXPECT_EQ(messages.Texts().last(), T("STR39"));

        // The east area window of northern Europe: the user checks "Kattegatt" and closes it.
        QString caption;
        // Queued before the click because the region window runs its own modal loop inside
        // ClickStar. The timer fires in that loop, checks row 6 and closes the window, and only
        // then does ClickStar return.
        QTimer::singleShot(0, [&] {
            auto* area = qobject_cast<RegionWindow*>(QApplication::activeModalWidget());
            ASSERT_NE(area, nullptr);
            caption = area->windowTitle();
            area->list()->item(6)->setCheckState(Qt::Checked);
            area->closeAction()->trigger();
        });
        ClickStar(w, UpdateProcedure::StarPart::Right);
        EXPECT_TRUE(caption.startsWith(" Marvindo / ")) << caption.toStdString();
        // Row 6 counts from zero, so the area number is 7; the file name carries it as two digits,
        // xrreg07.zip.
        EXPECT_EQ(w.procedure().AreaNumber(), 7);
        EXPECT_EQ(w.procedure().PackageFile(), "xrreg07.zip");
        EXPECT_EQ(w.windowTitle(), "HVN Datenzugang Kattegatt");
        EXPECT_EQ(w.statusPanel(0)->text(), "Kattegatt");

        // The chart button: a right click while it is checked offers north and south.
        ClickButton(w, RBMap);
        EXPECT_EQ(w.memo()->text(), T("STR27"));
        // A right click on the checked chart button opens mapMenu. Action 1 switches to the
        // southern charts and action 0 switches back, and both the button text and the package
        // file follow.
        ClickButton(w, RBMap, Qt::RightButton);
        EXPECT_TRUE(w.mapMenu()->isVisible());
        w.mapMenu()->actions()[1]->trigger();
        w.mapMenu()->hide();
        EXPECT_EQ(w.PackageButton(RBMap)->text(), "Karten Süd");
        EXPECT_EQ(w.procedure().PackageFile(), "XRAMap.zip");
        w.mapMenu()->actions()[0]->trigger();
        EXPECT_EQ(w.PackageButton(RBMap)->text(), "Karten");
        EXPECT_EQ(w.procedure().PackageFile(), "xrrmap.zip");
        QTest::mouseClick(w.closeButton(), Qt::LeftButton);
    });
    // Closing writes the chosen area back to the shared state, both as number and as name.
    EXPECT_EQ(s.PackageNumber, 7);
    EXPECT_EQ(s.PackageName, "Kattegatt");
    EXPECT_EQ(written, 1);
}
