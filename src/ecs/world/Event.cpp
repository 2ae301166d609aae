#include "ecs/world/Event.h"

#include "ecs/storage/Errors.h"

namespace Korvan::Ecs {

int Event::Subscribe(Action handler) {
    handlers.push_back(std::move(handler));
    return static_cast<int>(handlers.size()) - 1;
}

void Event::Unsubscribe(int token) {
    CheckIndex(token, static_cast<int>(handlers.size()));
    handlers[token] = nullptr;
}

void Event::Raise() {
    for (std::size_t i = 0, count = handlers.size(); i < count; ++i) {
        // A copy runs, since the handler may change the list.
        if (const Action handler = handlers[i])
            handler();
    }
}

} // namespace Korvan::Ecs
