#pragma once

#include <functional>
#include <string_view>

/// One line a message, on standard output.
namespace Host::Log {

enum class Level { Info, Warning, Error };

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

/// How many errors this process has logged.
int ErrorCount();

/// Takes the messages in place of standard output for as long as it lives. Redirections nest.
class Redirection {
public:
    using Sink = std::function<void(Level, std::string_view)>;

    explicit Redirection(Sink sink);
    ~Redirection();
    Redirection(const Redirection&) = delete;
    Redirection& operator=(const Redirection&) = delete;

private:
    Sink previous;
};

} // namespace Host::Log
