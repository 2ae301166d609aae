#include "ecs/storage/IComponentPool.h"

#include "ecs/storage/Errors.h"

#include <string>

namespace Korvan::Ecs {

void IComponentPool::CheckHolds(const std::any& o, const std::type_info& type) {
    if (!o.has_value())
        throw NullReferenceError(std::string("No value to store in the pool of ") + type.name());
    if (o.type() != type)
        throw InvalidCastError(std::string("The pool of ") + type.name() + " cannot store a " + o.type().name());
}

void IComponentPool::RaiseMoveOnly(const std::type_info& type) {
    throw InvalidCastError(std::string("Component ") + type.name() + " cannot be copied");
}

} // namespace Korvan::Ecs
