/*
 * Shortens a type's demangled name for messages, and falls back to the raw name when demangling
 * fails.
 */
#include "host/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Host {

std::string TypeName(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence `free` as the deleter.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Searching back from the first '<' ignores colons in template arguments: `a::B<c::D>` becomes
    // `B<c::D>`.
    const auto lastColon = name.rfind(':', name.find('<'));
    return lastColon == std::string::npos ? name : name.substr(lastColon + 1);
}

} // namespace Host
