/*
 * Passes each event to QApplication inside GuardAction. When the handler fails, result keeps its
 * initial false for that event.
 */
#include "ui/GuardedApplication.h"

#include "data/Messages.h"

namespace velmar {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    bool result = false;
    GuardAction([&] { result = QApplication::notify(receiver, event); });
    return result;
}

} // namespace velmar
