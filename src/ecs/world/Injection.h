#pragma once

#include <type_traits>
#include <typeinfo>

namespace Korvan::Ecs {

/// A borrowed object, and the type that it was registered under.
class Injection {
public:
    template <class T>
    explicit Injection(T* object)
        : type(&typeid(T)), object(const_cast<std::remove_const_t<T>*>(object)),
          throwTyped([](void* erased) { throw static_cast<T*>(erased); }) {}

    const std::type_info& Type() const { return *type; }

    /// Points the field at the object if T is the registered type or a base of it, and tells whether it did.
    template <class T>
    bool AssignTo(T*& field) const {
        // A catch clause is the only conversion to a base that C++ can make between two types that never meet in one
        // function. It runs a few times as a level wakes.
        try {
            throwTyped(object);
        } catch (T* converted) {
            field = converted;
            return true;
        } catch (...) {
        }
        return false;
    }

private:
    const std::type_info* type;
    void* object;
    void (*throwTyped)(void* erased);
};

} // namespace Korvan::Ecs
