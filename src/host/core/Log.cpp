/*
 * Passes every message through one writer, which hands it to the current sink or else prints it as
 * a line. Each redirection keeps the sink it replaced and puts it back at its end, so nested ones
 * must end in reverse order.
 */
#include "host/core/Log.h"

#include <cstdio>
#include <utility>

namespace Host::Log {
namespace {

Redirection::Sink currentSink;
int errorCount = 0;

void Write(Level level, const char* prefix, std::string_view message) {
    if (currentSink)
        return currentSink(level, message);
    // A string view need not end in a zero byte, so its length goes along as the precision.
    std::printf("%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
    std::fflush(stdout);
}

} // namespace

void Info(std::string_view message) {
    Write(Level::Info, "", message);
}

void Warning(std::string_view message) {
    Write(Level::Warning, "warning: ", message);
}

void Error(std::string_view message) {
    // Counted before the sink is chosen, so redirected errors count too.
    ++errorCount;
    Write(Level::Error, "error: ", message);
}

int ErrorCount() {
    return errorCount;
}

Redirection::Redirection(Sink sink) : previous(std::exchange(currentSink, std::move(sink))) {}

Redirection::~Redirection() {
    currentSink = std::move(previous);
}

} // namespace Host::Log
