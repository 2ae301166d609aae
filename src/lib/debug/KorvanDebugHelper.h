#pragma once

#include "ecs/storage/DynamicArray.h"
#include "host/math/Vector.h"
#include "host/scene/Behaviour.h"
#include "host/ui/TextStyle.h"

#include <string>

namespace KorvanLib::DebugUtils::KorDebug {

/// Has room for debug texts, though nothing queues or draws any.
class KorvanDebugHelper final : public Host::Behaviour {
public:
    struct TextInfo {
        std::string text;
        int fontSize = 0;
        /// In the world.
        Host::Vec3 pos;
        Host::Color color;
    };

    Korvan::Ecs::DynamicArray<TextInfo> textInfos{32};
    const Host::TextStyle style{};
};

/// The run's helper, on an object that is kept across scene loads. It is made whenever there is none.
KorvanDebugHelper& Helper();

} // namespace KorvanLib::DebugUtils::KorDebug
