#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace Host {

/// Whatever a `Ref` can point at: scene objects and their components.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Never given to another object of this process.
    int InstanceId() const { return instanceId; }

protected:
    /// Makes every reference to this object false. Its memory may stay a while, for callbacks still running on it.
    void Retire();

private:
    template <class T>
    friend class Ref;

    /// Slot 0 is never used, so a zeroed handle finds nothing.
    struct Handle {
        std::uint32_t index = 0;
        std::uint32_t generation = 0;
    };
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 0;
    };
    struct Table;

    static Object* Find(Handle handle) {
        return handle.index != 0 && slots[handle.index].generation == handle.generation ? slots[handle.index].object
                                                                                        : nullptr;
    }
    [[noreturn]] static void RaiseNullReference(const std::type_info& type);

    static inline Slot* slots = nullptr;
    Handle handle;
    int instanceId;
};

/// A reference to an object that may be gone. It is false when unset and once the target is destroyed, and using it
/// then raises a `NullReferenceError`. It owns nothing, and is safe to keep past the end of the scene or the run.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U& target) : handle(static_cast<Object&>(target).handle) {}
    template <std::derived_from<T> U>
    Ref(U* target) : Ref(target ? Ref(*target) : Ref()) {}
    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(Ref<U> other) : handle(other.handle) {}

    /// Null when the reference is false.
    T* Get() const { return static_cast<T*>(Object::Find(handle)); }
    explicit operator bool() const { return Object::Find(handle) != nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) [[unlikely]]
            Object::RaiseNullReference(typeid(T));
        return *target;
    }

    /// All false references are equal.
    friend bool operator==(Ref a, Ref b) { return a.Target() == b.Target(); }

private:
    template <class U>
    friend class Ref;

    Object* Target() const { return Object::Find(handle); }

    Object::Handle handle;
};

} // namespace Host
