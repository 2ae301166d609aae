#include "lib/tune/TuneMono.h"

#include "ecs/world/FieldVisitor.h"
#include "ecs/world/SystemManager.h"
#include "host/scene/Scene.h"

using namespace Korvan::Ecs;

namespace KorvanLib::Tune {
namespace {

class Collector final : public FieldVisitor {
public:
    Collector(TuneMono& into, System& system) : into(into), system(system) {}

    void Tune(const char* name, float& value) override { into.floatValues.push_back({{name, &value}, &system}); }
    void Tune(const char* name, int& value) override { into.intValues.push_back({{name, &value}, &system}); }
    void Tune(const char* name, bool& value) override { into.boolValues.push_back({{name, &value}, &system}); }

private:
    TuneMono& into;
    System& system;
};

} // namespace

TuneMono& TuneMono::Tune(SystemManager& systemManager) {
    TuneMono& tuner = Host::CreateObject("--- TUNE ---").AddComponent<TuneMono>();
    tuner.Setup(systemManager);
    return tuner;
}

void TuneMono::Setup(SystemManager& sysManager) {
    systemManager = &sysManager;
    for (const auto& system : systemManager->Systems()) {
        Collector collector(*this, *system);
        system->Fields(collector);
    }
}

} // namespace KorvanLib::Tune
