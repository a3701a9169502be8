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

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    bool result = false;
    if (!GuardAction([&] { result = QApplication::notify(receiver, event); })) ++caught_;
    return result;
}

} // namespace velmar
