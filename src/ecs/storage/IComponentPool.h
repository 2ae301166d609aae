#pragma once

#include <any>
#include <typeinfo>

namespace Korvan::Ecs {

/// A component pool without its type.
class IComponentPool {
public:
    IComponentPool(const IComponentPool&) = delete;
    IComponentPool& operator=(const IComponentPool&) = delete;
    virtual ~IComponentPool() = default;

    /// Whether the type is a tag.
    bool IsDataIgnored() const { return isDataIgnored; }

    /// Resets a slot and frees it. Call it exactly once for each NewComponent.
    virtual void RecycleComp(int idx) = 0;

    /// A copy of the component. Raises InvalidCastError if its type is move-only.
    virtual std::any DebugGetComponent(int idx) = 0;

    /// Raises NullReferenceError for no value and InvalidCastError for a value of another type.
    virtual void DebugSetComponent(int idx, const std::any& o) = 0;

protected:
    explicit IComponentPool(bool isDataIgnored) : isDataIgnored(isDataIgnored) {}

    static void CheckHolds(const std::any& o, const std::type_info& type);
    [[noreturn]] static void RaiseMoveOnly(const std::type_info& type);

private:
    bool isDataIgnored;
};

} // namespace Korvan::Ecs
