/*
 * Maps type names to factories, refusing two types that share a name.
 */
#include "host/content/ComponentTypes.h"

#include "host/core/TypeName.h"

#include <stdexcept>

namespace Host {

Component::Factory ComponentTypes::Find(std::string_view name) const {
    const auto found = factories.find(name);
    return found == factories.end() ? nullptr : found->second;
}

void ComponentTypes::Add(const std::type_info& type, Component::Factory factory) {
    // try_emplace keeps an existing entry, so adding a type twice changes nothing, while another
    // factory under its name throws.
    if (factories.try_emplace(TypeName(type), factory).first->second != factory)
        throw std::logic_error("two component types are named " + TypeName(type));
}

} // namespace Host
