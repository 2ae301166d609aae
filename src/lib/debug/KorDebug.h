#pragma once

#include "host/math/Color.h"
#include "host/math/Quaternion.h"
#include "host/scene/Layers.h"
#include "lib/utils/Text.h"

#include <optional>

/// Wire shapes made of debug lines, and log helpers. A line stays for `duration` seconds; 0 is one frame.
namespace KorvanLib::DebugUtils::KorDebug {

/// Three lines along the world's axes.
void DrawCross(Host::Vec3 pos, float radius, Host::Color color, float duration = 0);

/// A fan of `nSteps` + 1 rays about the up axis, each `range` long. They start `offset` away from an apex that lies
/// `offset` behind `pos`. With 0 steps it is the middle ray alone.
void DrawFieldOfView(Host::Vec3 pos, Host::Vec3 forwardNormalized, float visionHalfAngleDeg, float offset, float range,
                     Host::Color color, float duration = 0, int nSteps = 10);
/// The same fan from `pos` itself, turned by `angleOffset` degrees.
void DrawArch(Host::Vec3 pos, Host::Vec3 forwardNormalized, float halfAngle, float angleOffset, float range,
              Host::Color color, float duration = 0, int nSteps = 10);

void DrawCube(Host::Vec3 center, Host::Vec3 size, Host::Quat rot, Host::Color color, float duration = 0);

/// A polygon of `nSteps` chords.
void DrawCircleOnPlane(Host::Vec3 center, Host::Vec3 planeNormal, float radius, Host::Color color, float duration = 0,
                       int nSteps = 30);
void DrawCircleOnXY(Host::Vec3 center, float radius, Host::Color color, float duration = 0, int nSteps = 30);
void DrawCircleOnXZ(Host::Vec3 center, float radius, Host::Color color, float duration = 0, int nSteps = 30);
void DrawCircleOnYZ(Host::Vec3 center, float radius, Host::Color color, float duration = 0, int nSteps = 30);
/// Those three circles.
void DrawSphere(Host::Vec3 center, float radius, Host::Color color, float duration = 0, int nSteps = 15);

/// Shows nothing: the debug view has lines only.
inline void DrawText(std::string_view /*text*/, Host::Vec3 /*pos*/, Host::Color /*color*/, int /*fontSize*/ = 16) {}

/// Logs the pieces with ", " between them. A missing piece is empty; as the first, it makes the whole line empty.
void LogPieces(std::initializer_list<std::optional<std::string>> pieces);

/// The same for the text forms of any values; a null pointer is a missing piece.
template <class... T>
void Log(const T&... args) {
    [[maybe_unused]] const auto piece = []<class Arg>(const Arg& arg) -> std::optional<std::string> {
        if constexpr (std::is_null_pointer_v<Arg>)
            return std::nullopt;
        else if constexpr (std::is_same_v<Arg, const char*>)
            return arg ? std::optional<std::string>(arg) : std::nullopt;
        else
            return Utils::ToText(arg);
    };
    LogPieces({piece(args)...});
}

/// The name of each layer in the mask, each followed by ", ".
std::string LayerMaskToString(Host::LayerMask layerMask);
void LogLayerMask(Host::LayerMask layerMask);

} // namespace KorvanLib::DebugUtils::KorDebug
