#pragma once

#include "game/GameRun.h"
#include "host/physics/Joints.h"

#include <set>

/// Small levels of the real templates, in both web modes: the parameter is `GrapplingMode`.
/// The player starts at (0, 3.5), between "Start Left" at (-2, 4) and "Start Right" at (2, 4).
class SmallLevel : public testing::TestWithParam<bool>, public GameRun {
public:
    /// An instance of `templates/<kind>.json`; `more` holds further members, each after a comma.
    static std::string Place(const std::string& kind, const std::string& name, float x, float y,
                             const std::string& more = "") {
        return R"({"template": "templates/)" + kind + R"(.json", "name": ")" + name + R"(", "position": [)" +
               std::to_string(x) + ", " + std::to_string(y) + ", 0]" + more + "}";
    }

    static std::string Platform(const std::string& name, float x, float y) { return Place("platform", name, x, y); }

    static std::string Lever(float x, float y, const std::string& gate, const std::string& name = "Lever") {
        return Place("lever", name, x, y,
                     R"(, "components": {"WebButtonSerialized": {"actionSceneObjectEntities": [")" + gate + "\"]}}");
    }

    void Load(const std::vector<std::string>& placed) {
        std::string objects = R"({"template": "templates/level.json", "components": {"LevelController": {)";
        objects += GetParam() ? R"("GrapplingMode": true}}},)" : R"("GrapplingMode": false}}},)";
        objects += R"({"name": "Floor", "layer": "Ground", "position": [0, -1, 0],
                       "components": {"BoxCollider": {"size": [40, 2, 10]}}})";
        for (const std::string& object : placed)
            objects += ", " + object;
        ASSERT_TRUE(LoadObjects(objects));
        Step();
    }

    /// The platforms that carry a spring, once for each.
    static std::multiset<std::string> Sprung() {
        std::multiset<std::string> names;
        for (const auto spring : Host::FindComponents<Host::SpringJoint>())
            names.insert(spring->GetSceneObject().Name());
        return names;
    }

    /// The platforms that a landed web holds.
    static std::multiset<std::string> Held() {
        std::multiset<std::string> names;
        for (const auto web : Host::FindComponents<KorvanGame::WebRendererMono>())
            if (web->HasLanded())
                names.insert(web->connectedPlatform->GetSceneObject().Name());
        return names;
    }

    static std::string ModeName(const testing::TestParamInfo<bool>& info) {
        return info.param ? "Grappling" : "Classic";
    }
};
