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
    // Kept for the whole process and never torn down: destroying it at exit
    // leaves parts of Qt's font caches behind, which the leak checker would
    // blame on the input that first drew a text.
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
}

// Keeps the messages of one input; fails loudly on a message that is not
// among the program's own.
struct Sink : CapturingSink {};

} // namespace velmar::fuzz
