#pragma once

namespace Korvan::Ecs::Samples {

/// A different component type for each N.
template <int N>
struct Number {
    int value = 0;
};

using A = Number<0>;
using B = Number<1>;
using C = Number<2>;

} // namespace Korvan::Ecs::Samples
