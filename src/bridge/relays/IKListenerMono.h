#pragma once

#include "bridge/Namespace.h"
#include "host/animation/Humanoid.h"
#include "host/scene/Behaviour.h"

#include <functional>
#include <vector>

namespace Korvan::KorvanEcsEngineIntegration {

/// Calls its listeners, in order, from the inverse-kinematics pass of the animator on its object.
class IKListenerMono final : public Host::Behaviour, public Host::IKPassListener {
public:
    using IKListener = std::function<void(int layerIndex)>;

    void OnAnimatorIK(int layerIndex) override {
        for (const IKListener& listener : listeners)
            if (listener)
                listener(layerIndex);
    }

    /// A listener must not add another.
    std::vector<IKListener> listeners;
};

} // namespace Korvan::KorvanEcsEngineIntegration
