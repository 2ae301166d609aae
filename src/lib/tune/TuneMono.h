#pragma once

#include "host/scene/Behaviour.h"

#include <string>
#include <vector>

namespace Korvan::Ecs {
class System;
class SystemManager;
} // namespace Korvan::Ecs

namespace KorvanLib::Tune {

/// Collects the fields that systems mark with `visit.Tune` in their `Fields`, so that a tool can change them live.
class TuneMono final : public Host::Behaviour {
public:
    /// One field of one system. It must not be used once the system's manager is gone.
    template <class T>
    struct TunedValue {
        struct FieldInfo {
            std::string name;
            T* address;
        };

        T Value() const { return *fieldInfo.address; }
        void SetValue(T value) const { *fieldInfo.address = value; }

        FieldInfo fieldInfo;
        Korvan::Ecs::System* system;
    };

    /// Makes the object "--- TUNE ---" with the fields of the systems that the manager has now, in run order.
    static TuneMono& Tune(Korvan::Ecs::SystemManager& systemManager);

    std::vector<TunedValue<float>> floatValues;
    std::vector<TunedValue<int>> intValues;
    std::vector<TunedValue<bool>> boolValues;

private:
    void Setup(Korvan::Ecs::SystemManager& sysManager);

    Korvan::Ecs::SystemManager* systemManager = nullptr;
};

} // namespace KorvanLib::Tune
