// Test main for window suites: the program's application object on the
// offscreen platform.
#include "data/Translation.h"
#include "ui/GuardedApplication.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("VELMAR_NONINTERACTIVE", "1");
    // The program's own application object, so a window driven by events
    // meets the same guard as in the program.
    velmar::GuardedApplication app(argc, argv);
    velmar::SetLanguage(velmar::Language::German);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
