#pragma once
#include "data/Messages.h"

namespace velmar {

// Shows the core's messages as message boxes. With VELMAR_NONINTERACTIVE set
// in the environment (tests, unattended runs) each box is written to stderr
// and closed at once.
class DialogSink : public MessageSink {
public:
    void Warning(const QString& text) override;
    void Error(const QString& text) override;
    void Information(const QString& text) override;
    void FatalCancel(const QString& text, int exitCode) override;
};

// A modal message box with the given icon and buttons, captioned in the
// active language; returns the button pressed.
int ShowMessageBox(int icon, const QString& title, const QString& text, int buttons);

} // namespace velmar
