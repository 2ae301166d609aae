#pragma once

#include "host/animation/Curve.h"
#include "host/content/ContentValue.h"

#include <cstdint>
#include <optional>

namespace Host {

/// The hash of a state's or a parameter's name; the same on every machine.
constexpr int StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261;
    for (const char letter : name)
        hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619;
    return static_cast<int>(hash);
}

/// An asset: the states that an animator can play.
///
///     {
///         "default": "Idle",                     // else the first state
///         "ikPass": true,                        // else no `IKPassListener` is called
///         "ikHandRoom": 0.5,                     // else 0: see `HumanoidIK::handRoom`
///         "parameters": {"Speed": "Float"},      // Float, Int, Bool or Trigger
///         "states": {
///             "Idle": {"length": 2, "loop": true, "tracks": {
///                 "Head:rotation": {"0": [0, 0, -5], "1": [0, 0, 5]},   // seconds: value
///                 "Arm/Hand:position": [0, -0.3, 0]}},                  // held throughout
///             "Flash": {"next": "Idle", "fade": 0.1, "easing": "Linear", "tracks": {
///                 "scale": {"0": 1.2, "0.3": 1},                        // the animator's own object
///                 "Badge:Image.color": {"0": "#ffffff", "0.3": "#ffffff00"}}}
///         }
///     }
///
/// A track drives the local `position`, `rotation` or `scale` of an object below the animator, or a float, vector or
/// colour field of one of its components. Rotations are Euler degrees and are interpolated as such, so 0 to 360 is a
/// whole turn. What one state drives and another does not has its authored value in that other.
///
/// A state's `length` is by default the time of its last key. In a looped state, a track whose last key comes before
/// the end returns to its first value. `fade` is the seconds in which the state takes over from the one before.
class AnimatorController {
public:
    enum class ParameterType { Float, Int, Bool, Trigger };

    struct Parameter {
        int hash = 0;
        ParameterType type = ParameterType::Float;
    };

    /// Something that at least one state drives.
    struct Property {
        std::string name;
        /// How many numbers its keys have; 1 also stands for all axes of a vector.
        int width = 1;
        /// Where its tracks are written, for when they do not fit an animator's objects.
        std::string file;
    };

    struct State {
        std::string name;
        int hash = 0;
        float length = 0;
        float fade = 0;
        bool loop = false;
        /// The index of the state that follows when this one ends.
        std::optional<std::size_t> next;
        /// One for each property.
        std::vector<std::optional<Curve>> curves;
    };

    std::vector<Property> properties;
    std::vector<Parameter> parameters;
    /// Never empty.
    std::vector<State> states;
    std::size_t defaultState = 0;
    bool ikPass = false;
    float ikHandRoom = 0;

    void Read(const ContentValue& source);
    /// The index of the state whose name has that hash.
    std::optional<std::size_t> FindState(int hash) const;

private:
    void ReadState(const ContentValue& source, State& state);
    std::size_t StateNamed(const ContentValue& name) const;
    std::size_t PropertyOf(const ContentValue& track);
};

} // namespace Host
