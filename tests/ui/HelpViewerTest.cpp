// The help viewer: opening at a topic, a missing file, reuse, history, closing
// all windows, and use beside a modal window.
#include "app/MainMenuLogic.h"
#include "support/TestSupport.h"
#include "ui/HelpViewer.h"
#include "data/Translation.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSet>
#include <QScrollBar>
#include <QTextBrowser>
#include <QToolButton>
#include <QWindow>

namespace velmar {
namespace {

// A help page long enough to scroll: contents at the top, "200" in the
// middle, "540" at the end.
QByteArray LongPage()
{
    // The title is checked later as the window title. The 150 paragraphs before and after topic
    // 200 make the page long enough that the three topics scroll to clearly different positions.
    QByteArray html = "<html><head><meta charset=\"utf-8\"><title>Testhilfe Übersicht</title></head><body>"
                      "<h1><a name=\"inhalt\"></a>Inhalt</h1><p><a href=\"#200\">Meteogramm</a></p>";
    for (int i = 0; i < 150; ++i)
        html += "<p>Absatz " + QByteArray::number(i) + "</p>";
    html += "<h2><a name=\"200\"></a>Meteogramm</h2>";
    for (int i = 0; i < 150; ++i)
        html += "<p>Noch ein Absatz " + QByteArray::number(i) + "</p>";
    html += "<h2><a name=\"540\"></a>Einstellungen</h2><p>Ende.</p></body></html>";
    return html;
}

// Lets queued events run a few times so that showing, layout and scrolling have taken effect
// before the checks read scroll positions or visibility.
void Settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// Deletes the windows closed so far.
void DeleteClosed() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Each test gets its own installation folder containing testhilfe49.htm. TearDown closes and
// deletes every help window and restores German, so no window or language setting carries over to
// the next test.
class HelpViewerTest : public ::testing::Test {
protected:
    void SetUp() override { test::WriteAll(install.Dir() + "testhilfe49.htm", LongPage()); }
    void TearDown() override
    {
        CloseAllHelpWindows();
        DeleteClosed();
        SetLanguage(Language::German);
    }
    // The value is the vertical scroll bar position in pixels; 0 is the top of the page.
    int Scroll(HelpViewer* v) { return v->Browser()->verticalScrollBar()->value(); }

    test::Installation install;
};

TEST_F(HelpViewerTest, OpensAFileOfTheProgramDirectoryAtTheTopic)
{
    // A bare file name is resolved against the installation folder, as the FilePath check below
    // confirms.
    HelpViewer* v = OpenHelp(QStringLiteral("testhilfe49.htm"), QStringLiteral("540"));
    ASSERT_NE(v, nullptr);
    Settle();
    EXPECT_TRUE(v->isVisible());
    EXPECT_FALSE(v->FileMissing());
    EXPECT_EQ(v->FilePath(), install.Dir() + "testhilfe49.htm");
    EXPECT_EQ(v->Browser()->source().fragment(), QStringLiteral("540"));
    EXPECT_EQ(v->Topic(), QStringLiteral("540"));
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Testhilfe Übersicht"));
    // Topic 540 is at the end of the page, so the viewer must have scrolled down.
    const int atEnd = Scroll(v);
    EXPECT_GT(atEnd, 0);

    // The same file again: the same window, moved to the new topic.
    EXPECT_EQ(OpenHelp(install.Dir() + "testhilfe49.htm", QStringLiteral("200")), v);
    Settle();
    EXPECT_EQ(OpenHelpWindows().size(), 1u);
    EXPECT_EQ(v->Topic(), QStringLiteral("200"));
    EXPECT_GT(Scroll(v), 0);
    // Topic 200 is mid-page, so its position lies strictly between the top and the end.
    EXPECT_LT(Scroll(v), atEnd);

    EXPECT_EQ(OpenHelp(QStringLiteral("testhilfe49.htm"), QStringLiteral("inhalt")), v);
    Settle();
    // The 20-pixel tolerance allows for margins above the first heading.
    EXPECT_LE(Scroll(v), 20); // the heading at the top of the page
}

TEST_F(HelpViewerTest, BackForwardAndHomeFollowTheHistory)
{
    HelpViewer* v = OpenHelp(QStringLiteral("testhilfe49.htm"), QStringLiteral("200"));
    // This reuses v, which leaves a history of 200 followed by 540 for Back to return to.
    OpenHelp(QStringLiteral("testhilfe49.htm"), QStringLiteral("540"));
    Settle();
    // The toolbar buttons are found by their object names, so renaming them breaks this test.
    auto* back = v->findChild<QToolButton*>(QStringLiteral("HelpBack"));
    auto* forward = v->findChild<QToolButton*>(QStringLiteral("HelpForward"));
    auto* home = v->findChild<QToolButton*>(QStringLiteral("HelpHome"));
    ASSERT_TRUE(back && forward && home);
    ASSERT_TRUE(back->isEnabled());
    back->click();
    Settle();
    EXPECT_EQ(v->Topic(), QStringLiteral("200"));
    EXPECT_TRUE(forward->isEnabled());
    forward->click();
    // No Settle is needed here: the topic changes as soon as Forward is clicked.
    EXPECT_EQ(v->Topic(), QStringLiteral("540"));
    // Home goes to the contents anchor "inhalt" at the top of the page.
    home->click();
    Settle();
    EXPECT_EQ(v->Topic(), QStringLiteral("inhalt"));
    EXPECT_LE(Scroll(v), 20); // the heading at the top of the page
}

TEST_F(HelpViewerTest, AMissingFileShowsTheViewersOwnMessage)
{
    // A QPointer reports null if the window is deleted, so the checks never touch a freed object.
    QPointer<HelpViewer> v = OpenHelp(QStringLiteral("fehlt49.htm"), QStringLiteral("200"));
    ASSERT_FALSE(v.isNull());
    Settle();
    EXPECT_TRUE(v->isVisible());
    EXPECT_TRUE(v->FileMissing());
    // No topic is recorded although "200" was asked for, because there is no page to scroll to.
    EXPECT_TRUE(v->Topic().isEmpty());
    const QString text = v->Browser()->toPlainText();
    // The message names the missing file and is in German, the language in effect at this point.
    EXPECT_TRUE(text.contains(QStringLiteral("nicht gefunden"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("fehlt49.htm"))) << text.toStdString();
    EXPECT_FALSE(v->windowTitle().isEmpty());

    // Asking for the contents again is harmless; the message follows the language.
    v->findChild<QToolButton*>(QStringLiteral("HelpHome"))->click();
    EXPECT_TRUE(v->FileMissing());
    // The message text of an open window changes with the language once events have run.
    SetLanguage(Language::English);
    Settle();
    EXPECT_TRUE(v->Browser()->toPlainText().contains(QStringLiteral("not found")));

    // Once the file is there, the same window shows it.
    test::WriteAll(install.Dir() + "fehlt49.htm", LongPage());
    // The window for the missing name is reused once the file exists.
    EXPECT_EQ(OpenHelp(QStringLiteral("fehlt49.htm"), QStringLiteral("200")), v.data());
    EXPECT_FALSE(v->FileMissing());
    EXPECT_EQ(v->Topic(), QStringLiteral("200"));
}

TEST_F(HelpViewerTest, CloseAllHelpWindowsClosesEveryOne)
{
    // A second real file gives a window separate from testhilfe49.htm. The missing file also gets
    // its own window, which makes three.
    test::WriteAll(install.Dir() + "zweite44.htm", LongPage());
    QPointer<HelpViewer> a = OpenHelp(QStringLiteral("testhilfe49.htm"), QStringLiteral("inhalt"));
    QPointer<HelpViewer> b = OpenHelp(QStringLiteral("zweite44.htm"), QStringLiteral("200"));
    QPointer<HelpViewer> c = OpenHelp(QStringLiteral("fehlt49.htm"));
    ASSERT_TRUE(a && b && c);
    EXPECT_NE(a.data(), b.data());
    EXPECT_EQ(OpenHelpWindows().size(), 3u);

    // A window the user closes leaves the registry and deletes itself.
    b->close();
    EXPECT_EQ(OpenHelpWindows().size(), 2u);
    DeleteClosed();
    EXPECT_TRUE(b.isNull());

    // Afterwards the registry is empty and the windows are hidden. They are deleted only after
    // DeleteClosed.
    CloseAllHelpWindows();
    EXPECT_TRUE(OpenHelpWindows().empty());
    EXPECT_FALSE(a->isVisible());
    DeleteClosed();
    EXPECT_TRUE(a.isNull());
    EXPECT_TRUE(c.isNull());
    CloseAllHelpWindows(); // nothing left: no harm
}

// Records the windows to which Qt blocks input.
struct BlockWatch : QObject {
    // Holds each object that received WindowBlocked and has not since received WindowUnblocked.
    QSet<QObject*> blocked;
    // Returns false, so every event still reaches its target.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::WindowBlocked) blocked.insert(o);
        if (e->type() == QEvent::WindowUnblocked) blocked.remove(o);
        return false;
    }
};

TEST_F(HelpViewerTest, HelpAskedForFromAModalWindowCanBeUsed)
{
    // WA_DeleteOnClose makes close() post the dialog's deletion, which DeleteClosed below carries
    // out.
    auto* dialog = new QDialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    Settle();
    ASSERT_EQ(QApplication::activeModalWidget(), dialog);

    BlockWatch watch;
    // A filter on the application sees events for every object, including both the widget and its
    // QWindow.
    qApp->installEventFilter(&watch);
    QPointer<HelpViewer> v = OpenHelp(QStringLiteral("testhilfe49.htm"), QStringLiteral("200"));
    Settle();
    qApp->removeEventFilter(&watch);
    ASSERT_FALSE(v.isNull());
    EXPECT_TRUE(v->isWindow());
    EXPECT_FALSE(watch.blocked.contains(v.data()));
    // The blocking event can go to the widget or to its native window, so both are checked.
    EXPECT_FALSE(watch.blocked.contains(v->windowHandle()));

    // When the modal window closes, the help stays open on the desktop.
    dialog->close();
    DeleteClosed();
    Settle();
    ASSERT_FALSE(v.isNull());
    EXPECT_TRUE(v->isVisible());
    // Had the viewer been the dialog's child, deleting the dialog would have deleted it too. Here
    // it is still there and has no parent.
    EXPECT_EQ(v->parentWidget(), nullptr);
    EXPECT_EQ(v->Topic(), QStringLiteral("200"));
    EXPECT_EQ(OpenHelpWindows().size(), 1u);
}

TEST(HelpFileNames, FollowEditionAndLanguage)
{
    // Any code other than "44" gives the German page. Tolvek has only a German page, and Quessel
    // uses the Dravona pages.
    EXPECT_EQ(HelpFileFor(EditionKind::Velmar, QStringLiteral("49")), QStringLiteral("velmar49.htm"));
    EXPECT_EQ(HelpFileFor(EditionKind::Velmar, QStringLiteral("44")), QStringLiteral("velmar44.htm"));
    // Only "44" selects English help.
    EXPECT_EQ(HelpFileFor(EditionKind::Ostrevan, QStringLiteral("1")), QStringLiteral("ostrevan49.htm"));
    EXPECT_EQ(HelpFileFor(EditionKind::Tolvek, QStringLiteral("44")), QStringLiteral("tolvek49.htm"));
    EXPECT_EQ(HelpFileFor(EditionKind::Dravona, QStringLiteral("44")), QStringLiteral("Dravona44.htm"));
    EXPECT_EQ(HelpFileFor(EditionKind::Quessel, QStringLiteral("49")), QStringLiteral("Dravona49.htm"));
    EXPECT_EQ(HelpFileFor(EditionKind::Lindsor, QStringLiteral("44")), QStringLiteral("lindsor44.htm"));
    EXPECT_EQ(HelpFileFor(EditionKind::Marvindo, QStringLiteral("49")), QStringLiteral("marvindo49.htm"));
}

} // namespace
} // namespace velmar
