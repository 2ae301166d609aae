#include "host/core/RunLocal.h"

#include <stdexcept>

namespace Host {
namespace {

RunState* current = nullptr;

} // namespace

RunState::RunState() {
    if (current)
        throw std::logic_error("only one engine can run at a time");
    current = this;
}

RunState::~RunState() {
    // A destructor may ask for state that is already gone; it is then made anew, and dropped in its turn.
    while (!drops.empty()) {
        const auto drop = drops.back();
        drops.pop_back();
        drop();
    }
    current = nullptr;
}

RunState& RunState::Current() {
    if (!current)
        throw std::logic_error("no engine is running");
    return *current;
}

} // namespace Host
