#pragma once

#include "bridge/SceneObjectEntity.h"
#include "game/components/EnemyComp.h"
#include "game/mono/ActiveRagdollMono.h"
#include "host/core/Time.h"
#include "host/render/Camera.h"
#include "host/render/SkinnedMeshRenderer.h"
#include "host/scene/Scene.h"

#include <sstream>

/// Watches the guards who fall once they are taken down, for where they pass the hero on the screen.
class DownedGuards {
public:
    /// Looks at the frame just stepped.
    void Watch() {
        const auto hero = Host::FindComponent<KorvanGame::Mono::ActiveRagdollMono>();
        if (!hero)
            return;
        const std::vector<Part> his = SeenParts(*hero->GetSceneObject().GetComponent<Host::SkinnedMeshRenderer>());
        for (const auto guard : Host::FindComponents<Host::SkinnedMeshRenderer>())
            if (IsDown(guard->GetSceneObject()))
                for (const Part& part : SeenParts(*guard))
                    for (const Part& against : his)
                        if (part.OverlapsOnScreen(against))
                            Passes(guard->GetSceneObject().Name(), part.min.z - against.Middle());
    }

    int passingFrames = 0;
    /// The least depth by which a guard's part lay behind the middle of a part of the hero's that it crossed, and
    /// what and when that was. The hero's front lies before that middle wherever he is seen, so a guard that is
    /// behind it everywhere is drawn behind him.
    float leastDepth = INFINITY;
    std::string worst;

private:
    /// Where the skin that one bone of a character carries is drawn: in the world, and on the screen in pixels. Bone
    /// by bone, so that a hand that passes behind the hero's legs is held to lie behind them, and not behind the hand
    /// that he holds up.
    struct Part {
        Host::Vec3 min{INFINITY}, max{-INFINITY};
        Host::Vec2 screenMin{INFINITY}, screenMax{-INFINITY};

        float Middle() const { return (min.z + max.z) / 2; }
        bool OverlapsOnScreen(const Part& other) const {
            return screenMin.x < other.screenMax.x && other.screenMin.x < screenMax.x &&
                   screenMin.y < other.screenMax.y && other.screenMin.y < screenMax.y;
        }
    };

    static std::vector<Part> SeenParts(const Host::SkinnedMeshRenderer& renderer) {
        const Host::Camera& camera = *Host::Camera::Main();
        const Host::Mat4 toWorld = Host::Trs(renderer.GetTransform().Position(), renderer.GetTransform().Rotation());
        const std::shared_ptr<const Host::Mesh> posed = renderer.BakeMesh();
        std::vector<Part> parts(renderer.mesh->bones.size());
        for (std::size_t i = 0; i < posed->vertices.size(); ++i) {
            Part& part = parts[renderer.mesh->vertices[i].bone];
            const Host::Vec3 world = Host::MultiplyPoint(toWorld, posed->vertices[i].position);
            const Host::Vec2 screen(camera.WorldToScreenPoint(world));
            part.min = glm::min(part.min, world);
            part.max = glm::max(part.max, world);
            part.screenMin = glm::min(part.screenMin, screen);
            part.screenMax = glm::max(part.screenMax, screen);
        }
        return parts;
    }

    /// Taken down, and a ragdoll.
    static bool IsDown(const Host::SceneObject& object) {
        const auto binding = object.GetComponent<Bridge::SceneObjectEntity>();
        if (!binding || !binding->entity.IsAlive() || !binding->entity.HasComponent<KorvanGame::EnemyComp>())
            return false;
        const KorvanGame::EnemyComp& enemy = binding->entity.GetComponent<KorvanGame::EnemyComp>();
        return enemy.isHit && !enemy.headRb->IsKinematic();
    }

    void Passes(const std::string& guard, float depth) {
        if (lastFrame != Host::Time::Now())
            ++passingFrames;
        lastFrame = Host::Time::Now();
        if (depth >= leastDepth)
            return;
        leastDepth = depth;
        std::ostringstream what;
        what << guard << " " << depth << " behind him, " << Host::Time::Now() << " s in";
        worst = what.str();
    }

    double lastFrame = -1;
};
