#pragma once
// The tool bar buttons of the program's windows: named after the window's
// own control, with its drawn icon, flat, and leaving the keyboard focus
// where it is.
class QToolBar;
class QToolButton;

namespace velmar {

// Adds `button` (a new plain tool button when nullptr) to the bar and
// returns it.
QToolButton* AddToolButton(QToolBar* bar, const char* name, const char* icon, QToolButton* button = nullptr,
                           int size = 24);

} // namespace velmar
