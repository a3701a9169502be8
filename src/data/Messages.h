#pragma once
// How the core tells the user something. The program installs a sink that
// shows message boxes; tests install a capturing one. Core code never opens
// a window itself.
#include <QString>
#include <exception>
#include <vector>

namespace velmar {

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // Warning box with an OK button.
    virtual void Warning(const QString& text) = 0;
    // The user interface's standard error message (conversion, range,
    // input/output failures): ends the current action only.
    virtual void Error(const QString& text) = 0;
    // Plain message box.
    virtual void Information(const QString& text) = 0;
    // Warning whose only button is Cancel; closing it ends the program with
    // exitCode. A capturing sink records it and returns.
    virtual void FatalCancel(const QString& text, int exitCode) = 0;
};

// The sink in use; defaults to one that writes to stderr.
MessageSink& Messages();
// Installs a sink (not owned); nullptr restores the default.
void SetMessageSink(MessageSink* sink);

// The text of the standard error message for an error that ended a user's
// action (range, conversion, file errors), in the active language where the
// program knows the error.
QString StandardErrorText(const std::exception& error);

// Runs one user action (an event handler's work): a conversion, range or
// file error raised inside it ends the action with the standard error
// message, and the program goes on. False when the action was ended so.
// The application object holds the same guard around every event; a window
// that does its work in an event handler uses this at its own entry too, so
// the error never has to unwind through the toolkit.
void ReportActionError(const std::exception& error);
template <typename Action> bool GuardAction(Action&& action)
{
    try {
        action();
        return true;
    } catch (const std::exception& e) {
        ReportActionError(e);
        return false;
    }
}

// True when windows must not wait for the user: with VELMAR_NONINTERACTIVE
// set (tests, unattended runs) message boxes are written to stderr and
// closed at once, and print dialogs and previews close themselves.
bool NonInteractive();

// Records every message; for tests and for code that collects messages.
class CapturingSink : public MessageSink {
public:
    enum class Kind { Warning, Error, Information, FatalCancel };
    struct Entry {
        Kind kind;
        QString text;
        int exitCode = 0;
    };
    void Warning(const QString& text) override { entries.push_back({Kind::Warning, text}); }
    void Error(const QString& text) override { entries.push_back({Kind::Error, text}); }
    void Information(const QString& text) override { entries.push_back({Kind::Information, text}); }
    void FatalCancel(const QString& text, int exitCode) override
    {
        entries.push_back({Kind::FatalCancel, text, exitCode});
    }
    std::vector<Entry> entries;
};

// Installs a sink for the lifetime of the guard.
class ScopedMessageSink {
public:
    explicit ScopedMessageSink(MessageSink& sink);
    ~ScopedMessageSink();
    ScopedMessageSink(const ScopedMessageSink&) = delete;
    ScopedMessageSink& operator=(const ScopedMessageSink&) = delete;

private:
    MessageSink* previous_;
};

} // namespace velmar
