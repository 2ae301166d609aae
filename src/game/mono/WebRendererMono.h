#pragma once

#include "game/Namespace.h"
#include "host/render/LineRenderer.h"
#include "host/scene/Behaviour.h"
#include "lib/utils/Timer.h"

namespace KorvanGame::inline Mono {

/// One web: a wobbling line, and a box collider on a child that is kept lying along it.
class WebRendererMono final : public Host::Behaviour {
public:
    Ref<Host::LineRenderer> lineRenderer;
    /// Set only for a web that holds a platform, or flies to one.
    Ref<Transform> connectedPlatform;
    /// True from a shot at a platform until the web lands.
    bool isInTransition = false;

    bool HasLanded() const { return connectedPlatform && !isInTransition; }

    /// Draws a web whose end is moving.
    void UpdateLine(Vec3 startPos, Vec3 endPos);
    /// Draws a web that has landed. Its wobble dies down to a faint, still ripple.
    void UpdateLineAfterHit(Vec3 startPos, Vec3 endPos);
    void FitCollider(Vec3 startPos, Vec3 endPos);

    void Fields(Host::FieldVisitor& visit) override;
    void OnValidate() override;

private:
    KorvanLib::Utils::Timer wobbleTimer{0.25f};
};

} // namespace KorvanGame::Mono
