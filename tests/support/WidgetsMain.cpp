// Test main for window suites: a widgets application on the offscreen platform.
#include "data/Translation.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("VELMAR_NONINTERACTIVE", "1");
    QApplication app(argc, argv);
    velmar::SetLanguage(velmar::Language::German);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
