#pragma once

#include "host/render/MeshRenderer.h"
#include "host/scene/Behaviour.h"
#include "host/scene/Transform.h"

namespace KorvanGame::Mono {

/// How a web tip looks. A flying web's line stops one unit short of its tip, so this shows a piece of thread in the
/// gap. A starting web, a death and the finish can all leave a tip in mid-air, so this hides the dart there.
class WebTipMono final : public Host::Behaviour {
public:
    Host::Ref<Host::Transform> hand;
    Host::Ref<Host::MeshRenderer> dart;
    /// A child that reaches one unit along -z.
    Host::Ref<Host::Transform> thread;

    void Fields(Host::FieldVisitor& visit) override;
    void OnValidate() override;

private:
    void LateUpdate() override;
    bool IsInPlatform() const;

    std::uint32_t lastVersion = 0;
    bool wasPlaced = false;
};

} // namespace KorvanGame::Mono
