#pragma once

#include "host/scene/Behaviour.h"
#include "host/scene/Transform.h"

namespace KorvanGame::Mono {

/// A flying web's line stops one unit short of its tip. This shows a piece of thread in that gap, and hides it while
/// the tip sits in the hand or in a platform.
class WebTipMono final : public Host::Behaviour {
public:
    Host::Ref<Host::Transform> hand;
    /// A child that reaches one unit along -z.
    Host::Ref<Host::Transform> thread;

    void Fields(Host::FieldVisitor& visit) override;

private:
    void LateUpdate() override;

    std::uint32_t lastVersion = 0;
};

} // namespace KorvanGame::Mono
