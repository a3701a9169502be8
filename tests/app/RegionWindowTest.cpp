/*
 * Drives RegionWindow, the widget form of the region choice, on a test installation's
 * ProgramState. Each Session opens a window for one family and waits until it is exposed. It then
 * lets a lambda act through QTest mouse events or list calls and closes the window with its close
 * action. That close is the step that writes PackageNumber and PackageName back into the state.
 * Rendering is checked by counting red pixels inside an area's outline, and ShowRegionWindow is
 * checked as the modal entry point that picks a family from the state's letters and edition.
 */
#include "app/RegionWindow.h"
#include "data/Translation.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>

using namespace velmar;
using velmar::test::Installation;

namespace {

// Same search as in the choice logic test, but rounded to a whole pixel, because QTest mouse
// events take integer points.
QPoint LabelOf(const RegionChoice& c, int position)
{
    for (int i = 0; i < c.map().areaCount; ++i)
        if (c.map().areas[i].position == position)
            return QPointF(c.map().areas[i].labelX, c.map().areas[i].labelY).toPoint();
    return {-1, -1};
}

// Opens the window as the data access window does, lets the user act, and
// closes it with its button.
template <typename Act>
void Session(ProgramState& s, RegionFamily family, Act act)
{
    // The window is built on the caller's state, so whatever the close step stores is visible to
    // the test after Session returns.
    RegionWindow w(s, family);
    w.show();
    // Mouse events and grab() need a window that is really exposed, which takes a moment even on
    // the offscreen platform.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    act(w);
    // Closing through the action, not by destroying the window, is what runs the store step
    // checked after each Session.
    w.closeAction()->trigger();
    EXPECT_FALSE(w.isVisible());
}

// Grabs the widget's rendering and counts strongly red pixels (red above 150, green and blue below
// 80). Only pixels whose centre lies inside the given path are counted, so the count reflects how
// much of one area is marked.
int RedPixels(QWidget* w, const QPainterPath& inside)
{
    const QImage img = w->grab().toImage();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            // The +0.5 tests the pixel's centre, so pixels that only touch the outline's edge are
            // not counted.
            if (c.red() > 150 && c.green() < 80 && c.blue() < 80 && inside.contains(QPointF(x + 0.5, y + 0.5))) ++n;
        }
    return n;
}

} // namespace

// The way a user picks Kattegatt: double click on the map, close.
TEST(RegionWindow, DoubleClickOnKattegattChoosesPackageSeven)
{
    Installation inst(EditionKind::Marvindo);
    ProgramState& s = inst.state();
    // No stored package and no name, so the window must open with the "nothing chosen" caption.
    s.PackageNumber = -1;
    s.PackageName.clear();
    Session(s, RegionFamily::MarvindoEast, [&](RegionWindow& w) {
        EXPECT_EQ(w.windowTitle(), " Marvindo / Kein Gebiet gewählt");
        // Nothing highlighted until the user acts, also once the window has focus.
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        EXPECT_EQ(w.choice().highlighted(), -1);
        EXPECT_EQ(w.list()->currentRow(), -1);
        const QPoint at = LabelOf(w.choice(), 6);
        // A double click on Kattegatt's label checks item 6 and also moves the list's current row
        // there.
        QTest::mouseDClick(w.mapView(), Qt::LeftButton, {}, at);
        EXPECT_EQ(w.list()->item(6)->checkState(), Qt::Checked);
        EXPECT_EQ(w.list()->currentRow(), 6);
        EXPECT_EQ(w.windowTitle(), " Marvindo / Kattegatt");
        // More than 50 red pixels inside Kattegatt's area show its marking; the area of item 3
        // must have none, so only the checked area is painted red.
        EXPECT_GT(RedPixels(w.mapView(), w.choice().AreaPath(6)), 50);
        EXPECT_EQ(RedPixels(w.mapView(), w.choice().AreaPath(3)), 0);
    });
    // 1 + 6 = 7, and the stored name is the item's text.
    EXPECT_EQ(s.PackageNumber, 7);
    EXPECT_EQ(s.PackageName, "Kattegatt");

    // Opened and closed again, it keeps the choice.
    Session(s, RegionFamily::MarvindoEast, [&](RegionWindow& w) {
        EXPECT_EQ(w.list()->item(6)->checkState(), Qt::Checked);
        EXPECT_EQ(w.windowTitle(), " Marvindo / Kattegatt");
    });
    EXPECT_EQ(s.PackageNumber, 7);
    EXPECT_EQ(s.PackageName, "Kattegatt");
}

// Stored 10 has no item, 25 belongs to another window, -1 is empty and 3 is item 2. Only 3 maps to
// an item here, so only for it is the name rewritten; the number stays as it was in every case.
TEST(RegionWindow, OpeningAndClosingNeverChangesThePackage)
{
    Installation inst(EditionKind::Marvindo);
    ProgramState& s = inst.state();
    for (int stored : {10, 25, 3, -1}) {
        SCOPED_TRACE(stored);
        s.PackageNumber = stored;
        s.PackageName = "vorher";
        Session(s, RegionFamily::MarvindoEast, [](RegionWindow&) {});
        EXPECT_EQ(s.PackageNumber, stored);
        EXPECT_EQ(s.PackageName, stored == 3 ? "Südwestl. Ostsee" : "vorher");
    }
    // The window's own close button and Esc store the same way.
    s.PackageNumber = 10;
    RegionWindow w(s, RegionFamily::MarvindoEast);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(s.PackageNumber, 10);
}

TEST(RegionWindow, ListChecksOneItemAndUncheckingKeepsThePreviousPackage)
{
    Installation inst(EditionKind::Marvindo);
    ProgramState& s = inst.state();
    s.PackageNumber = 3;
    Session(s, RegionFamily::MarvindoEast, [](RegionWindow& w) {
        // A click on the map moves the list cursor only.
        QTest::mouseClick(w.mapView(), Qt::LeftButton, {}, LabelOf(w.choice(), 0));
        EXPECT_EQ(w.list()->currentRow(), 0);
        EXPECT_EQ(w.list()->item(0)->checkState(), Qt::Unchecked);
        EXPECT_EQ(w.list()->item(2)->checkState(), Qt::Checked);
        // The user ticks "Kattegatt": the earlier tick goes.
        w.list()->item(6)->setCheckState(Qt::Checked);
        EXPECT_EQ(w.list()->item(2)->checkState(), Qt::Unchecked);
        EXPECT_EQ(w.windowTitle(), " Marvindo / Kattegatt");
        // ...and unticks it again.
        w.list()->item(6)->setCheckState(Qt::Unchecked);
        EXPECT_EQ(w.windowTitle(), " Marvindo / Kein Gebiet gewählt");
    });
    // The session ended with nothing checked, so the earlier package 3 is kept.
    EXPECT_EQ(s.PackageNumber, 3);

    Session(s, RegionFamily::MarvindoEast, [](RegionWindow& w) {
        // A special package: checked by a double click on its name, no area hatched.
        w.list()->setCurrentRow(7);
        emit w.list()->itemDoubleClicked(w.list()->item(7));
        EXPECT_EQ(w.choice().highlighted(), -1);
        QPainterPath whole;
        whole.addRect(w.mapView()->rect());
        // A special package has no area, so the whole map view must show no red at all.
        EXPECT_EQ(RedPixels(w.mapView(), whole), 0);
    });
    // 1 + 7 = 8, named by the special item's own text.
    EXPECT_EQ(s.PackageNumber, 8);
    EXPECT_EQ(s.PackageName, "Marvindo 1");
}

TEST(RegionWindow, EnglishNamesAndLanguageSwitchWhileOpen)
{
    Installation inst(EditionKind::Lindsor);
    ProgramState& s = inst.state();
    // LindsorEast has base 11, so package 12 is item 1.
    s.PackageNumber = 12; // "OstseeNordostteil"
    Session(s, RegionFamily::LindsorEast, [](RegionWindow& w) {
        EXPECT_EQ(w.windowTitle(), " Velmar Lindsor Gebiete / OstseeNordostteil");
        // The window must retranslate while it is open; processEvents lets the language change
        // reach it before the texts are read.
        SetLanguage(Language::English);
        QApplication::processEvents();
        EXPECT_EQ(w.list()->item(8)->text(), "Gulf of Bothnia");
        EXPECT_EQ(w.windowTitle(), " Velmar Lindsor Gebiete / Baltic Sea northeast part");
        EXPECT_EQ(w.note()->text(), "The actual position and size of the region might be different.");
        EXPECT_EQ(w.closeAction()->text(), "Close");
    });
    // The name was stored while English was active, so it is the English text; the number is
    // unchanged.
    SetLanguage(Language::German);
    EXPECT_EQ(s.PackageNumber, 12);
    EXPECT_EQ(s.PackageName, "Baltic Sea northeast part");
}

// Each family's map picture must load, match the size in its map table, and fix the map view to
// exactly that size, or the areas' coordinates would not line up with the picture.
TEST(RegionWindow, EveryMapPictureLoadsAtItsSize)
{
    Installation inst(EditionKind::Lindsor);
    for (RegionFamily f : {RegionFamily::MarvindoEast, RegionFamily::MarvindoWest, RegionFamily::MarvindoEastSouth,
                           RegionFamily::MarvindoWestSouth, RegionFamily::LindsorEast, RegionFamily::LindsorWest,
                           RegionFamily::LindsorEastSouth, RegionFamily::LindsorWestSouth}) {
        const RegionChoice c(f);
        const QImage picture(c.map().picture);
        EXPECT_FALSE(picture.isNull()) << c.map().picture.toStdString();
        EXPECT_EQ(picture.size(), c.map().size);
        RegionWindow w(inst.state(), f);
        EXPECT_EQ(w.mapView()->size(), c.map().size);
    }
}

// ShowRegionWindow runs the window modally, so the actions are queued with a zero-delay timer.
// They then run inside its event loop and find the window as the active modal widget.
TEST(RegionWindow, ShowRegionWindowPicksByLettersAndEdition)
{
    Installation inst(EditionKind::Lindsor);
    ProgramState& s = inst.state();
    s.RegionEastWest = "w";
    s.RegionLetter = QLatin1Char('s');
    s.PackageNumber = -1;
    QString title;
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<RegionWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        title = w->windowTitle();
        // LindsorWestSouth has base 81, so item 1 (Portugal) becomes package 82.
        QTest::mouseDClick(w->mapView(), Qt::LeftButton, {}, LabelOf(w->choice(), 1)); // Portugal
        w->closeAction()->trigger();
    });
    // True means a window was found for the letters and edition and was shown.
    EXPECT_TRUE(ShowRegionWindow(s));
    EXPECT_EQ(title, " Velmar Lindsor Gebiete / Kein Gebiet gewählt");
    EXPECT_EQ(s.PackageNumber, 82);
    EXPECT_EQ(s.PackageName, "Portugal");

    // Without an east/west letter, or in the Velmar edition, no family is found, so no window
    // opens and false is returned.
    s.RegionEastWest.clear();
    EXPECT_FALSE(ShowRegionWindow(s));
    s.Edition = EditionKind::Velmar;
    s.RegionEastWest = "e";
    EXPECT_FALSE(ShowRegionWindow(s));
}
