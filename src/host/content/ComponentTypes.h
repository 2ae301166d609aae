#pragma once

#include "host/scene/Component.h"

#include <map>
#include <string>
#include <string_view>

namespace Host {

/// The component types that content may name. Each layer has one function that adds its own.
class ComponentTypes {
public:
    /// Content names each type as C++ does, without its namespace.
    template <class... T>
    void Add() {
        (Add(typeid(T), &Component::Make<T>), ...);
    }

    /// Null for an unknown name.
    Component::Factory Find(std::string_view name) const;

private:
    void Add(const std::type_info& type, Component::Factory factory);

    std::map<std::string, Component::Factory, std::less<>> factories;
};

} // namespace Host
