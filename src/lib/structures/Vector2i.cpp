#include "lib/structures/Vector2i.h"

#include "host/content/ContentValue.h"

namespace KorvanLib::DataStructures {

float Vector2i::Magnitude() const {
    // In doubles, because the squares of large components do not fit an int.
    return static_cast<float>(std::hypot(x, y));
}

std::string Vector2i::ToString() const {
    return std::string("(") + std::to_string(x) + "," + std::to_string(y) + ")";
}

void Vector2i::Read(const Host::ContentValue& source) {
    const auto& numbers = source.Elements();
    if (numbers.size() != 2)
        source.Fail("expected a list of 2 whole numbers");
    *this = {numbers[0].Int(), numbers[1].Int()};
}

} // namespace KorvanLib::DataStructures
