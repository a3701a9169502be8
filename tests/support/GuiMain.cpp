// Test main for core suites: a GUI application (fonts, images, painting) on
// the offscreen platform, with the German tables loaded as at start-up.
#include "data/Translation.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    velmar::SetLanguage(velmar::Language::German);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
