#pragma once

#include "game/GameRun.h"
#include "host/render/DrawList.h"

/// A run of the game with its gizmos shown.
class GizmoRun : public GameRun {
public:
    GizmoRun() { list.showGizmos = true; }

    /// Steps one frame into `list`.
    void Draw() { engine->Step(frameTime, &list); }

    /// The centres of the solid shapes of that colour in the last drawn frame.
    std::vector<Host::Vec3> Solids(Host::Color color) const {
        std::vector<Host::Vec3> centers;
        for (const Host::MeshDraw& draw : list.meshes)
            if (draw.material.color.color == color)
                centers.emplace_back(draw.matrix[3]);
        return centers;
    }

    Host::DrawList list;
};
