// The picture sequence: the steps of a pass, its files, and the window
// running the show with real timers.
#include "products/PictureSequence.h"
#include "products/SequenceWindow.h"

#include "products/PictureWindow.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velmar;

namespace {

using K = SequenceSource;
// P and F are short forms for naming a step's source as {kind, index}.
constexpr auto P = SequenceSource::Picture;
constexpr auto F = SequenceSource::Frame;

// Fields are given in SequenceStep order: source, target, caption after the step, caption during
// it, and delay in milliseconds.
SequenceStep Step(SequenceSource from, SequenceSource to, const QString& after, const QString& during, int ms)
{
    return {from, to, after, during, ms};
}

// Creates a one-byte file; only the file's existence matters to the callers.
void Touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

// Runs the event loop in slices of at most 10 ms until ms have passed or done returns true, so the
// window's timers fire while the test waits.
void Wait(int ms, const std::function<bool()>& done = {})
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms && !(done && done())) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Writes a real 120 x 80 image in the format named by the extension, so the window under test can
// load it.
void SaveImage(const QString& path, QColor colour)
{
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(path));
}

} // namespace

TEST(SequencePassTest, PicturesOnly)
{
    SequencePlan plan;
    plan.titles = {"Satellitenbild"};
    plan.chartSeconds = 7;
    // With one title the single step goes from that picture to itself, and chartSeconds 7 becomes
    // 7000 ms.
    EXPECT_EQ(SequencePass(plan), (std::vector<SequenceStep>{
                                      Step({P, 0}, {P, 0}, "Satellitenbild", "Satellitenbild", 7000)}));
    plan.titles = {"Analyse", "24 Std Vorhersage"};
    // With two titles, step i fades picture i into picture i+1, wrapping to 0; the caption after
    // is the target's title and the caption during is the source's.
    EXPECT_EQ(SequencePass(plan), (std::vector<SequenceStep>{
                                      Step({P, 0}, {P, 1}, "24 Std Vorhersage", "Analyse", 7000),
                                      Step({P, 1}, {P, 0}, "Analyse", "24 Std Vorhersage", 7000)}));
    EXPECT_TRUE(SequencePass(SequencePlan{}).empty());
}

TEST(SequencePassTest, FramesAndMeteogramsStayTheirOwnIntervals)
{
    SequencePlan plan;
    plan.titles = {"Analyse"};
    plan.fields = plan.meteograms = true;
    plan.chartFrameCount = 2;
    plan.frameCount = 4; // two chart frames, two meteograms
    plan.chartSeconds = 10;
    plan.frameTenths = 5;
    // The delay follows the step's source. Chart frames F0 and F1 wait frameTenths 5 x 100 = 500
    // ms, while the picture and the meteograms F2 and F3 wait chartSeconds 10 x 1000 = 10000 ms.
    const auto steps = SequencePass(plan);
    const std::vector<SequenceStep> expected = {
        Step({P, 0}, {F, 0}, FrameCaption, "Analyse", 10000),
        Step({F, 0}, {F, 1}, FrameCaption, FrameCaption, 500),
        Step({F, 1}, {F, 2}, FrameCaption, FrameCaption, 500),
        Step({F, 2}, {F, 3}, FrameCaption, FrameCaption, 10000), // the first meteogram stays as long as a chart
        Step({F, 3}, {P, 0}, "Analyse", FrameCaption, 10000),
    };
    EXPECT_EQ(steps, expected);
    // Chart frames only: the last one fades back into the first.
    SequencePlan frames;
    frames.fields = true;
    frames.chartFrameCount = frames.frameCount = 3;
    frames.frameTenths = 2;
    // With no titles the pass starts from the last frame, so the loop 2 -> 0 -> 1 -> 2 closes;
    // each step waits 2 x 100 = 200 ms.
    EXPECT_EQ(SequencePass(frames), (std::vector<SequenceStep>{
                                        Step({F, 2}, {F, 0}, FrameCaption, FrameCaption, 200),
                                        Step({F, 0}, {F, 1}, FrameCaption, FrameCaption, 200),
                                        Step({F, 1}, {F, 2}, FrameCaption, FrameCaption, 200)}));
    // Frames asked for but not made: the pictures still take turns.
    SequencePlan none;
    none.titles = {"Analyse"};
    none.fields = true;
    // frameCount stays 0, so no frame steps are added and only the one picture step remains.
    EXPECT_EQ(SequencePass(none).size(), 1u);
    // A zero interval still waits a little.
    none.chartSeconds = 0;
    // A chartSeconds of 0 is raised to a floor of 100 ms.
    EXPECT_EQ(SequencePass(none)[0].delayMs, 100);
}

TEST(SequenceFiles, MarkerFramesAndPictures)
{
    QTemporaryDir dir;
    const QString frames = SequenceFramesDir(dir.path());
    EXPECT_EQ(frames, dir.path() + "/frames/");
    QDir().mkpath(frames);
    EXPECT_FALSE(SequenceMarkerPresent(frames));
    Touch(frames + "AFTPOK");
    EXPECT_TRUE(SequenceMarkerPresent(frames));
    RemoveSequenceMarker(frames);
    EXPECT_FALSE(SequenceMarkerPresent(frames));
    // Only pic followed by one or two digits and .bmp, in any case, counts as a frame. pic100.bmp,
    // picture.bmp and pic5.png survive DeleteSequenceFrames.
    for (const char* name : {"pic0.bmp", "Pic12.bmp", "PIC99.BMP", "pic100.bmp", "picture.bmp", "pic5.png"})
        Touch(frames + name);
    DeleteSequenceFrames(frames);
    EXPECT_EQ(QDir(frames).entryList(QDir::Files), (QStringList{"pic100.bmp", "pic5.png", "picture.bmp"}));
    Touch(frames + "Pic3.bmp");
    // Pic3.bmp is renamed to the lower-case name that SequenceFramePath builds for index 3.
    NormaliseFrameNames(frames, 4);
    EXPECT_TRUE(QFile::exists(frames + "pic3.bmp"));
    EXPECT_FALSE(QFile::exists(frames + "Pic3.bmp"));
    EXPECT_EQ(SequenceFramePath(frames, 3), frames + "pic3.bmp");

    test::Installation install;
    Settings& s = install.state().settings;
    s.Analyse = s.Satbild = true;
    Touch(install.state().DataDir + "nk01.png");
    Touch(install.state().DataDir + "AKT.JPG");
    // With Analyse and Satbild chosen, one entry is returned for each chosen picture found, in
    // this order, each with its title.
    const auto pictures = SequencePictures(s, install.state().DataDir);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0].path, install.state().DataDir + "nk01.png");
    EXPECT_EQ(pictures[0].title, "Analyse");
    EXPECT_EQ(pictures[1].path, install.state().DataDir + "AKT.JPG");
    EXPECT_EQ(pictures[1].title, "Satellitenbild");
}

// Every test runs in an empty temporary working directory so that stray files written there can be
// detected; TearDown restores the old directory.
struct SequenceFixture : ::testing::Test {
    test::Installation install;
    test::CapturedMessages messages;
    ProgramState& s = install.state();
    QTemporaryDir cwd;
    QString oldCwd = QDir::currentPath();
    int loads = 0;

    void SetUp() override
    {
        QDir::setCurrent(cwd.path());
        s.settings.KartenIntervall = 0; // the shortest wait
        s.settings.BildIntervall = 1;
    }
    void TearDown() override { QDir::setCurrent(oldCwd); }

    // Two fade steps keep the transitions short. LoadData counts its calls and reports success.
    // ExportChartFrames writes three bitmaps of distinct colours, pic0..pic2, into the given
    // directory and returns their count.
    void Wire(SequenceWindow& w)
    {
        w.SetFadeSteps(2);
        // The comma operator increments loads first and then yields true.
        w.LoadData = [this] { return ++loads, true; };
        w.ExportChartFrames = [](const QString& dir) {
            for (int i = 0; i < 3; ++i) SaveImage(dir + QStringLiteral("pic%1.bmp").arg(i), QColor(40 * i, 90, 200));
            return 3;
        };
    }
};

TEST_F(SequenceFixture, NothingChosenEndsAtOnce)
{
    SequenceWindow w(s, QSize(640, 480));
    Wire(w);
    w.show();
    // With no picture chosen, the window closes by itself, shows only the end caption and never
    // builds frames.
    Wait(2000, [&] { return !w.isVisible(); });
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(messages.Texts(), QStringList{SequenceEndCaption});
    EXPECT_EQ(w.BuildCount(), 0);
}

TEST_F(SequenceFixture, ShowsPicturesAndFramesFromItsOwnDirectory)
{
    s.settings.Analyse = true;
    s.settings.Felddarstellung = true;
    SaveImage(s.DataDir + "nk00.png", Qt::white);
    SequenceWindow w(s, QSize(640, 480));
    Wire(w);
    w.show();
    Wait(3000, [&] { return w.StepsShown() >= 6; });
    EXPECT_GE(w.StepsShown(), 6);
    EXPECT_TRUE(w.SequenceRunning());
    EXPECT_EQ(w.ChartFrameCount(), 3);
    EXPECT_EQ(w.FrameCount(), 3);
    EXPECT_TRUE(QFile::exists(w.FramesDir() + "pic2.bmp"));
    // The frames live under the user directory; the next check confirms the working directory
    // stays empty.
    EXPECT_TRUE(w.FramesDir().startsWith(s.UserDir));
    EXPECT_TRUE(QDir(cwd.path()).entryList(QDir::Files).isEmpty()); // nothing in the working directory
    EXPECT_EQ(loads, 1);
    // The marker asks for one rebuild at the next pass, and is gone afterwards.
    Touch(w.FramesDir() + "aFTPok");
    // The marker causes exactly one rebuild, and it is removed; the wait of a further 600 ms
    // confirms no second rebuild follows.
    Wait(4000, [&] { return w.BuildCount() >= 2 && w.StepsShown() >= 12; });
    EXPECT_EQ(w.BuildCount(), 2);
    EXPECT_FALSE(SequenceMarkerPresent(w.FramesDir()));
    Wait(600);
    EXPECT_EQ(w.BuildCount(), 2);
    // A double click ends the show with the closing box.
    w.doubleClicked();
    EXPECT_FALSE(w.SequenceRunning());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(messages.Texts().last(), SequenceEndCaption);
    // After events have run, still only the single end message exists.
    Wait(300);
    EXPECT_EQ(messages.Texts().size(), 1);
}

TEST_F(SequenceFixture, NothingReadableSaysSoAndStaysResponsive)
{
    s.settings.Satbild = true;
    // An interval of 1 keeps the pass waiting long enough for the double click to arrive
    // mid-interval.
    s.settings.KartenIntervall = 1;
    // The satellite file exists but cannot be decoded.
    test::WriteAll(s.DataDir + "akt.jpg", "not a picture");
    SequenceWindow w(s, QSize(640, 480));
    Wire(w);
    w.show();
    // The pass waits its interval even without a picture; a double click meanwhile ends it.
    Wait(300);
    EXPECT_TRUE(w.SequenceRunning());
    w.doubleClicked();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(messages.Texts(), QStringList{SequenceEndCaption});

    // Left alone, the show says there is nothing to show and ends.
    messages.entries().clear();
    SequenceWindow alone(s, QSize(640, 480));
    Wire(alone);
    alone.show();
    Wait(3000, [&] { return !alone.isVisible(); });
    EXPECT_FALSE(alone.isVisible());
    // Two messages arrive in all: the nothing-to-show notice first, then one more before the
    // window closes.
    ASSERT_EQ(messages.Texts().size(), 2);
    EXPECT_TRUE(messages.Texts()[0].contains("nichts zu zeigen"));
}

TEST_F(SequenceFixture, DoubleClickDuringAFadeEndsIt)
{
    s.settings.Analyse = s.settings.Std24 = true;
    SaveImage(s.DataDir + "nk00.png", Qt::white);
    SaveImage(s.DataDir + "nk04.png", Qt::black);
    SequenceWindow w(s, QSize(640, 480));
    Wire(w);
    w.SetFadeSteps(50); // two seconds
    w.show();
    // The wait ends as soon as the first fade has started.
    Wait(2000, [&] { return w.Fade()->Running(); });
    ASSERT_TRUE(w.Fade()->Running());
    // Ending the show during a fade stops the fade and hides the window in the same call.
    w.doubleClicked();
    EXPECT_FALSE(w.Fade()->Running());
    EXPECT_FALSE(w.isVisible());
}
