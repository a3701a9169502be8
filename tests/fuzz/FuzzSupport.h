#pragma once
// Shared set-up of the fuzz targets: a GUI application on the offscreen
// platform (painting, fonts) and a sink that swallows messages.
#include "data/Messages.h"

#include <QGuiApplication>
#include <cstdlib>
#include <memory>

namespace velmar::fuzz {

inline void StartApplication()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static std::unique_ptr<QGuiApplication> app = std::make_unique<QGuiApplication>(argc, argv);
}

// Keeps the messages of one input; fails loudly on a message that is not
// among the program's own.
struct Sink : CapturingSink {};

} // namespace velmar::fuzz
