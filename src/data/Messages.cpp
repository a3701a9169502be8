#include "data/Messages.h"

#include <cstdio>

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
MessageSink* current = &defaultSink;

} // namespace

MessageSink& Messages() { return *current; }

void SetMessageSink(MessageSink* sink) { current = sink ? sink : &defaultSink; }

ScopedMessageSink::ScopedMessageSink(MessageSink& sink) : previous_(current) { current = &sink; }
ScopedMessageSink::~ScopedMessageSink() { current = previous_; }

bool NonInteractive() { return qEnvironmentVariableIsSet("VELMAR_NONINTERACTIVE"); }

} // namespace velmar
