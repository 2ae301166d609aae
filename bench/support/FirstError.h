#pragma once

#include "host/core/Log.h"

#include <stdexcept>
#include <string>

namespace Korvan::Bench {

/// Keeps the first error that is logged while it lives, in place of the log, so that a benchmark whose scene goes
/// wrong fails with it rather than measure what went wrong.
class FirstError {
public:
    /// Raises the error, if one was logged.
    void Raise() const {
        if (!first.empty())
            throw std::runtime_error(first);
    }

    const std::string& Text() const { return first; }

private:
    std::string first;
    Host::Log::Redirection redirection{[this](Host::Log::Level level, std::string_view message) {
        if (level == Host::Log::Level::Error && first.empty())
            first = message;
    }};
};

} // namespace Korvan::Bench
