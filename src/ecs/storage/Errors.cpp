#include "ecs/storage/Errors.h"

#include <string>

namespace Korvan::Ecs {

void RaiseIndexOutOfRange(int index, int length) {
    throw IndexOutOfRangeError("Index " + std::to_string(index) + " is out of range: the length is " +
                               std::to_string(length));
}

void RaiseArgumentNull(const char* argument) {
    throw ArgumentNullError(std::string("Argument \"") + argument + "\" is null");
}

} // namespace Korvan::Ecs
