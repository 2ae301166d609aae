#include "game/GameRun.h"
#include "game/authoring/LevelObjectsSerialized.h"
#include "game/components/LevelObjectComps.h"
#include "host/core/Time.h"
#include "host/input/Screen.h"
#include "host/render/Camera.h"
#include "play/Drawing.h"
#include "play/Levels.h"

#include <map>
#include <set>

using namespace Host;
using namespace KorvanGame;
using Command = Script::Command;

namespace {

/// He comes to rest where the climb shoots a lever from for this long before the tap.
constexpr float Settling = 0.5f;

/// The screen points that tap what the object draws, one to a cell of a few pixels.
std::vector<Vec2> TapsOn(const SceneObject& object) {
    const Camera& camera = *Camera::Main();
    constexpr float Cell = 4;
    std::set<std::pair<int, int>> cells;
    std::vector<Vec2> taps;
    for (const Vec3& point : DrawnPoints(object)) {
        const Vec2 seen(camera.WorldToScreenPoint(point));
        if (Screen::Current().Contains(seen) && cells.emplace(int(seen.x / Cell), int(seen.y / Cell)).second)
            taps.push_back(seen);
    }
    return taps;
}

std::string InPlane(Vec3 point) {
    return "(" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")";
}

struct Levers : testing::TestWithParam<int>, GameRun {
    /// A shot at the lever from where the player is now goes whichever part of its drawing is tapped, or none does.
    void ExpectAllOrNoTapsToGo(const std::string& lever) {
        const Entity entity = EntityNamed(lever);
        if (entity.GetComponent<WebButtonComp>().activated)
            return;
        const Vec3 player = PositionOf("Player");
        std::vector<Vec2> going, refused;
        for (const Vec2& tap : TapsOn(Find(lever))) {
            (TargetOfTap(tap, player) == entity ? going : refused).push_back(tap);
        }
        if (going.empty() || refused.empty())
            return;
        Fault& fault = faults[lever];
        if (fault.message.empty())
            fault.first = Time::Now();
        fault.last = Time::Now();
        if (fault.message.empty() || going.size() * fault.of < fault.going * (going.size() + refused.size())) {
            fault.going = going.size();
            fault.of = going.size() + refused.size();
            fault.message = "takes only " + std::to_string(fault.going) + " of " + std::to_string(fault.of) +
                            " taps on its drawing from " + InPlane(player) + ", and refuses one at pixel " +
                            InPlane(Vec3(refused.front(), 0));
        }
    }

    /// Each lever once, where it took the fewest taps, and when that was first and last seen.
    struct Fault {
        std::string message;
        std::size_t going = 0, of = 0;
        double first = 0, last = 0;
    };
    std::map<std::string, Fault> faults;
};

INSTANTIATE_TEST_SUITE_P(Shipped, Levers, testing::Range(1, Levels::Count + 1),
                         [](const auto& info) { return Levels::Name(info.param); });

} // namespace

TEST_P(Levers, TakeATapAnywhereOnTheirDrawingFromWhereTheClimbShootsThem) {
    // The climb shoots each lever from a place where it is in sight. There a tap on any part of it must go, on the
    // yellow knob as on the box, and none may be refused by a wall or gate beside the line to that part.
    ASSERT_TRUE(engine->LoadScene(Levels::Scene(GetParam())));
    Step();
    const Script script = Levels::WinningScript(GetParam());
    for (auto command = script.commands.begin(); command != script.commands.end(); ++command) {
        // Where the next tap is at a lever, the end of the wait before it is when the player aims at it.
        const auto next = command + 1;
        const Ref<SceneObject> target =
            command->kind == Command::Kind::Wait && next != script.commands.end() && next->kind == Command::Kind::Tap
                ? FindObject(next->name)
                : Ref<SceneObject>();
        const bool aims = target && target->GetComponent<SerializedComponents::WebButtonSerialized>();
        const double aimFrom = Time::Now() + command->seconds - Settling;
        ScriptPlayer player(Script{script.file, {*command}});
        while (player.Advance()) {
            Step();
            if (aims && Time::Now() >= aimFrom && !State().IsLevelOver())
                ExpectAllOrNoTapsToGo(next->name);
        }
    }
    EXPECT_TRUE(FindObject("Continue")) << "the script did not win";
    for (const auto& [lever, fault] : faults)
        ADD_FAILURE() << lever << " " << fault.message << "; from " << fault.first << " s to " << fault.last << " s";
}
