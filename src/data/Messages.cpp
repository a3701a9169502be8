/*
 * Sends user messages through one process-wide sink pointer that starts at a stderr writer.
 * SetMessageSink and ScopedMessageSink swap that pointer, and ReportActionError turns an exception
 * from a user action into one standard error message through whatever sink is current.
 */
#include "data/Messages.h"

#include "data/Round.h"
#include "data/Translation.h"

#include <cstdio>
#include <new>

namespace velmar {
namespace {

class StderrSink : public MessageSink {
    static void Put(const char* kind, const QString& text)
    {
        std::fprintf(stderr, "%s: %s\n", kind, text.toLocal8Bit().constData());
    }

public:
    void Warning(const QString& text) override { Put("warning", text); }
    void Error(const QString& text) override { Put("error", text); }
    void Information(const QString& text) override { Put("info", text); }
    void FatalCancel(const QString& text, int) override { Put("fatal", text); }
};

StderrSink defaultSink;
// Never null: SetMessageSink maps nullptr back to the stderr sink, so Messages() can always
// dereference it.
MessageSink* current = &defaultSink;

} // namespace

MessageSink& Messages() { return *current; }

void SetMessageSink(MessageSink* sink) { current = sink ? sink : &defaultSink; }

// Restores whatever was current at construction, so nested guards must end in reverse order. A
// SetMessageSink call made while a guard lives is undone when the guard ends.
ScopedMessageSink::ScopedMessageSink(MessageSink& sink) : previous_(current) { current = &sink; }
ScopedMessageSink::~ScopedMessageSink() { current = previous_; }

bool NonInteractive() { return qEnvironmentVariableIsSet("VELMAR_NONINTERACTIVE"); }

QString StandardErrorText(const std::exception& error)
{
    if (dynamic_cast<const RangeError*>(&error)) return Text("Common", "RangeError");
    if (dynamic_cast<const std::bad_alloc*>(&error)) return Text("Common", "OutOfMemory");
    const QString what = QString::fromLocal8Bit(error.what());
    return what.isEmpty() ? Text("Common", "RangeError") : what;
}

void ReportActionError(const std::exception& error)
{
    std::fprintf(stderr, "error in a user action: %s\n", error.what());
    // The message box runs an event loop of its own; an error raised while
    // it is up is written to stderr only, never answered by a second box.
    static bool reporting = false;
    if (reporting) return;
    reporting = true;
    Messages().Error(StandardErrorText(error));
    reporting = false;
}

} // namespace velmar
