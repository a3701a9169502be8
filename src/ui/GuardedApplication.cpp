#include "ui/GuardedApplication.h"

#include "data/Helpers.h"
#include "data/Messages.h"
#include "data/Round.h"
#include "data/Translation.h"

#include <cstdio>
#include <new>
#include <stdexcept>

namespace velmar {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

QString StandardErrorText(const std::exception& error)
{
    if (dynamic_cast<const RangeError*>(&error)) return Text("Common", "RangeError");
    if (dynamic_cast<const std::bad_alloc*>(&error)) return Text("Common", "OutOfMemory");
    const QString what = QString::fromLocal8Bit(error.what());
    return what.isEmpty() ? Text("Common", "RangeError") : what;
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ++caught_;
        const QString text = StandardErrorText(e);
        std::fprintf(stderr, "error in an event handler: %s\n", e.what());
        // The message box runs an event loop of its own; an error raised
        // while it is up is reported on stderr only, never by a second box.
        if (!reporting_) {
            reporting_ = true;
            Messages().Error(text);
            reporting_ = false;
        }
    }
    return false;
}

} // namespace velmar
