#pragma once
// The program's application object. Every user action reaches the program as
// an event (a click, a key, a timer, a menu entry), so one guard here turns a
// conversion, range or file error raised inside any handler into the
// standard error message: it ends only that action, and the program keeps
// running.
#include <QApplication>

namespace velmar {

class GuardedApplication : public QApplication {
    Q_OBJECT
public:
    GuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace velmar
