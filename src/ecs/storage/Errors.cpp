/*
 * Makes type names readable and throws errors with their messages filled in.
 */
#include "ecs/storage/Errors.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Korvan::Ecs {

std::string NameOf(const std::type_info& type) {
    // The demangler returns a buffer from malloc, or null on failure. The raw name then serves
    // instead, and freeing null does nothing.
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    std::string name = readable ? readable : type.name();
    std::free(readable);
    return name;
}

void RaiseIndexOutOfRange(int index, int length) {
    throw IndexOutOfRangeError("Index " + std::to_string(index) + " is out of range: the length is " +
                               std::to_string(length));
}

void RaiseArgumentNull(const char* argument) {
    throw ArgumentNullError(std::string("Argument \"") + argument + "\" is null");
}

} // namespace Korvan::Ecs
