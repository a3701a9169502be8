#pragma once
// The questions route and ferry windows ask the user: yes/no/cancel boxes,
// a line of text, a file. Each is a replaceable function, so that tests can
// answer them; the defaults show dialogs in the active language and, without
// interaction (VELMAR_NONINTERACTIVE), take the default answer at once.
#include <QMessageBox>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace velmar {

struct Prompts {
    // A question box; returns the button chosen.
    std::function<QMessageBox::StandardButton(QMessageBox::Icon icon, const QString& text,
                                              QMessageBox::StandardButtons buttons,
                                              QMessageBox::StandardButton defaultButton)>
        Ask;
    // A line of text of at most maxLength characters; nullopt when cancelled.
    std::function<std::optional<QString>(const QString& caption, const QString& label, const QString& value,
                                         int maxLength)>
        Input;
    // A file to open or to save; empty when cancelled.
    std::function<QString(const QString& caption, const QString& filter, bool save, const QString& suggested)>
        ChooseFile;
};

// Dialogs over `owner`.
Prompts DefaultPrompts(QWidget* owner);

} // namespace velmar
