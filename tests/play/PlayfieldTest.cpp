#include "game/GameRun.h"
#include "game/authoring/EnemySerialized.h"
#include "game/authoring/LevelObjectsSerialized.h"
#include "game/components/EnemyComp.h"
#include "game/components/FinishComps.h"
#include "game/components/LevelObjectComps.h"
#include "game/constants/Constants.h"
#include "game/mono/ActiveRagdollMono.h"
#include "game/web/ShotPhases.h"
#include "host/core/Time.h"
#include "host/input/Screen.h"
#include "host/render/Camera.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Layout.h"
#include "play/Drawing.h"
#include "play/Levels.h"

#include <sstream>

using namespace Host;
using namespace KorvanGame::SerializedComponents;
using Command = Script::Command;

namespace {

/// A web lands this long after its tap; only then does the target after it come into play.
constexpr float ShotTime = KorvanGame::Components::Turn::Duration + KorvanGame::Constants::ThrowWebTime;
/// The hazards and guards this near the player's chest are within one leap: targets stand up to 9 apart in height,
/// and he hangs a little below his webs, with saws and guards up to 2 beyond them.
constexpr float Reach = 12;

/// A box on the screen, in pixels from the bottom left.
struct ScreenBox {
    Vec2 min{INFINITY};
    Vec2 max{-INFINITY};

    void Add(Vec2 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Add(const ScreenBox& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    bool Overlaps(const ScreenBox& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    bool IsWithin(Vec2 size) const { return min.x >= 0 && min.y >= 0 && max.x <= size.x && max.y <= size.y; }
};

/// Where what `object` and its active descendants draw is seen.
ScreenBox SeenBox(const SceneObject& object) {
    ScreenBox box;
    for (const Vec3& point : DrawnPoints(object))
        box.Add(Vec2(Camera::Main()->WorldToScreenPoint(point)));
    return box;
}

/// The whole of the player: until the landing, the ragdoll that shows him stands apart from his object.
ScreenBox SeenPlayer() {
    ScreenBox seen = SeenBox(TestRun::Find("Player"));
    if (const auto ragdoll = FindComponent<KorvanGame::Mono::ActiveRagdollMono>())
        seen.Add(SeenBox(ragdoll->GetSceneObject()));
    return seen;
}

struct Button {
    std::string name;
    /// Where a tap reaches it.
    ScreenBox box;
    /// It takes the tap, rather than only hiding what is behind it.
    bool takesTaps;
};

/// What the level's own UI puts along the top, but for a backdrop that taps pass through.
std::vector<Button> TopButtons() {
    std::vector<Button> buttons;
    for (const auto& child : TestRun::Find("Hud").Children()) {
        const Ref<Image> image = child->GetComponent<Image>();
        if (!child->ActiveInHierarchy() || (image && !image->blocksPointer))
            continue;
        const Placement placement = Layout::Of(*child);
        ScreenBox box;
        for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)})
            box.Add(placement.ToScreen(placement.rect.At(corner)));
        buttons.push_back({child->Name(), box, static_cast<bool>(child->GetComponent<Host::Button>())});
    }
    return buttons;
}

struct Shape {
    const char* name;
    int height;
};
constexpr Shape Shapes[] = {{"NineBySixteen", 960}, {"NineByTwentyOne", 1260}};

struct Playfield : testing::TestWithParam<std::tuple<int, Shape>>, GameRun {
    /// The next target once it is in play, and the hazards and guards within reach.
    void CheckClimb(const std::string& nextTarget) {
        if (State().IsLevelOver())
            return;
        const std::vector<Button> buttons = TopButtons();
        if (!nextTarget.empty())
            ExpectClear(SeenBox(Find(nextTarget)), buttons, "the next target " + nextTarget);
        const Vec3 player = PositionOf("Player");
        for (const auto hazard : FindComponents<HazardSerialized>())
            if (Distance(hazard->GetTransform().Position(), player) <= Reach)
                ExpectClear(SeenBox(hazard->GetSceneObject()), buttons,
                            "the hazard " + hazard->GetSceneObject().Name());
        for (const auto enemy : FindComponents<EnemySerialized>()) {
            const auto entity = enemy->GetSceneObject().GetComponent<Bridge::SceneObjectEntity>()->entity;
            const bool isDown = !entity.IsAlive() || entity.GetComponent<KorvanGame::Components::EnemyComp>().isHit;
            if (!isDown && Distance(enemy->GetTransform().Position(), player) <= Reach)
                ExpectClear(SeenBox(enemy->GetSceneObject()), buttons, "the guard " + enemy->GetSceneObject().Name());
        }
    }

    /// Whatever a tap would shoot now: a tap on it must not be taken by a button instead.
    void CheckShootable() {
        if (State().IsLevelOver())
            return;
        std::vector<Button> buttons = TopButtons();
        std::erase_if(buttons, [](const Button& button) { return !button.takesTaps; });
        const Vec3 player = PositionOf("Player");
        // A guard's drawing holds the reach that he strikes in, which a tap passes through: only the parts of a
        // target that a tap would shoot count.
        const auto check = [&](const SceneObject& target, const std::string& what) {
            const std::vector<Vec3> drawn = DrawnPoints(target);
            ScreenBox seen;
            for (const Vec3& point : drawn)
                seen.Add(Vec2(Camera::Main()->WorldToScreenPoint(point)));
            if (std::ranges::none_of(buttons, [&](const Button& button) { return seen.Overlaps(button.box); }))
                return;
            const KorvanGame::Entity entity = EntityNamed(target.Name());
            ScreenBox shootable;
            for (const Vec3& point : drawn) {
                const Vec2 tap(Camera::Main()->WorldToScreenPoint(point));
                if (Screen::Current().Contains(tap) && TargetOfTap(tap, player) == entity)
                    shootable.Add(tap);
            }
            ExpectClear(shootable, buttons, what + " " + target.Name() + ", which can be shot,");
        };
        for (const auto platform : FindComponents<PlatformSerialized>())
            if (!std::ranges::count(Player().jointTransforms, Ref<Transform>(platform->GetTransform())))
                check(platform->GetSceneObject(), "the platform");
        for (const auto lever : FindComponents<WebButtonSerialized>())
            if (!EntityNamed(lever->GetSceneObject().Name()).GetComponent<KorvanGame::WebButtonComp>().activated)
                check(lever->GetSceneObject(), "the lever");
        for (const auto enemy : FindComponents<EnemySerialized>()) {
            const auto entity = enemy->GetSceneObject().GetComponent<Bridge::SceneObjectEntity>()->entity;
            if (entity.IsAlive() && !entity.GetComponent<KorvanGame::Components::EnemyComp>().isHit)
                check(enemy->GetSceneObject(), "the guard");
        }
    }

    /// The player through the flight and the landing, and the rescue once he is down.
    void CheckFinish() {
        if (!State().levelCompleted)
            return;
        const std::vector<Button> buttons = TopButtons();
        ExpectInFrame(SeenPlayer(), buttons, "the player");
        if (!EntityNamed("Player").HasComponent<KorvanGame::Components::FinishLandComp>())
            ExpectInFrame(SeenBox(Find("Hostage")), buttons, "the hostage");
    }

    void ExpectClear(const ScreenBox& seen, const std::vector<Button>& buttons, const std::string& what) {
        for (const Button& button : buttons)
            if (seen.Overlaps(button.box))
                Fault(what + " is under " + button.name);
    }

    void ExpectInFrame(const ScreenBox& seen, const std::vector<Button>& buttons, const std::string& what) {
        if (!seen.IsWithin(Screen::Current().Size()))
            Fault(what + " leaves the frame");
        ExpectClear(seen, buttons, what);
    }

    /// Each fault once, with the times at which it was first and last seen.
    void Fault(const std::string& what) {
        const auto known = std::ranges::find(faults, what, &Seen::what);
        if (known == faults.end())
            faults.push_back({what, Time::Now(), Time::Now()});
        else
            known->last = Time::Now();
    }

    struct Seen {
        std::string what;
        double first, last;
    };
    std::vector<Seen> faults;
};

INSTANTIATE_TEST_SUITE_P(Shipped, Playfield,
                         testing::Combine(testing::Range(1, Levels::Count + 1), testing::ValuesIn(Shapes)),
                         [](const auto& info) {
                             return Levels::Name(std::get<0>(info.param)) + std::get<1>(info.param).name;
                         });

} // namespace

TEST_P(Playfield, KeepsWhatMattersClearOfTheButtonsAndTheHeroInFrameToTheEnd) {
    const auto [level, shape] = GetParam();
    Screen::Current().height = shape.height;
    ASSERT_TRUE(engine->LoadScene(Levels::Scene(level)));
    Step();
    const Script script = Levels::WinningScript(level);
    const auto isTap = [](const Command& command) { return command.kind == Command::Kind::Tap; };
    double previousTap = -INFINITY;
    for (auto command = script.commands.begin(); command != script.commands.end(); ++command) {
        const auto nextTap = std::find_if(command, script.commands.end(), isTap);
        ScriptPlayer player(Script{script.file, {*command}});
        while (player.Advance()) {
            Step();
            const bool inPlay = isTap(*command) || Time::Now() - previousTap >= ShotTime;
            CheckClimb(inPlay && nextTap != script.commands.end() ? nextTap->name : "");
            CheckShootable();
            CheckFinish();
        }
        if (isTap(*command))
            previousTap = Time::Now();
    }
    EXPECT_TRUE(FindObject("Continue")) << "the script did not win";
    for (const Seen& fault : faults) {
        std::ostringstream times;
        times.precision(3);
        times << " from " << fault.first << " s to " << fault.last << " s";
        ADD_FAILURE() << fault.what << times.str();
    }
}
