#pragma once

#include "host/core/Ref.h"

#include <stdexcept>
#include <string>

namespace KorvanGame {

/// For `OnValidate`: fails the load when content has left a reference unset that the game cannot do without, given the
/// other fields. One that is needed whatever they hold is named with `visit.Required` in the field list instead.
template <class T>
void Require(const char* fieldName, Host::Ref<T> reference) {
    if (!reference)
        throw std::invalid_argument(std::string(fieldName) + " must be set");
}

} // namespace KorvanGame
