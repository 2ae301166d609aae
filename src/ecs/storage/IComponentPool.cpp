/*
 * Holds the checks and errors of the untyped debug access, shared by the pools of all types.
 */
#include "ecs/storage/IComponentPool.h"

#include "ecs/storage/Errors.h"

namespace Korvan::Ecs {

void IComponentPool::CheckHolds(const std::any& o, const std::type_info& type) {
    // This must come first: an empty std::any reports the type void and would be taken for a wrong
    // type.
    if (!o.has_value())
        throw NullReferenceError("No value to store in the pool of " + NameOf(type));
    if (o.type() != type)
        throw InvalidCastError("The pool of " + NameOf(type) + " cannot store a " + NameOf(o.type()));
}

void IComponentPool::RaiseMoveOnly(const std::type_info& type) {
    throw InvalidCastError("Component " + NameOf(type) + " cannot be copied");
}

} // namespace Korvan::Ecs
