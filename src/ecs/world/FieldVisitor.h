#pragma once

#include "ecs/world/FilterMap.h"
#include "ecs/world/Injection.h"

#include <type_traits>

namespace Korvan::Ecs {

/// What a system shows its fields to (see System::Fields). A visitor overrides the kinds that it cares about.
class FieldVisitor {
public:
    /// Names pointer fields: those to a typed filter get the world's filter, the others an injected object.
    template <class... T>
    void operator()(T*&... fields) {
        (Visit(fields), ...);
    }

    /// Names a value that a tool may show and change while the game runs.
    virtual void Tune(const char* /*name*/, float& /*value*/) {}
    virtual void Tune(const char* /*name*/, int& /*value*/) {}
    virtual void Tune(const char* /*name*/, bool& /*value*/) {}

protected:
    /// A pointer field without its type.
    struct SharedField {
        /// Whether the field took the object.
        bool Offer(const Injection& injection) const { return assign(injection, address); }

        void* address;
        bool (*assign)(const Injection& injection, void* address);
    };

    ~FieldVisitor() = default;

    /// Returns the filter for a field of that type, or null to leave the field alone.
    virtual Filter<>* VisitFilter(FilterType /*type*/) { return nullptr; }
    virtual void VisitShared(SharedField /*field*/) {}

private:
    template <class T>
    void Visit(T*& field) {
        if constexpr (std::is_base_of_v<Filter<>, T> && !std::is_same_v<Filter<>, T>) {
            if (Filter<>* filter = VisitFilter(FilterType::Of<T>()))
                field = static_cast<T*>(filter);
        } else {
            VisitShared({&field, [](const Injection& injection, void* address) {
                             return injection.AssignTo(*static_cast<T**>(address));
                         }});
        }
    }
};

} // namespace Korvan::Ecs
