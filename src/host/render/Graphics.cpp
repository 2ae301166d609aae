/*
 * Queues meshes that are asked for directly and, at the end of the frame, fills the draw list from
 * the UI, the scene's drawables, the gizmos and that queue. The gizmos go before the queue is
 * read, because their solids enter it through `DrawMeshNow`. The queue is emptied and the debug
 * lines age even when no list is wanted, so neither piles up.
 */
#include "host/render/Graphics.h"

#include "host/render/Camera.h"
#include "host/render/DrawList.h"
#include "host/render/Gizmos.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/ActiveList.h"

#include <stdexcept>

namespace Host {
namespace {

struct Queue {
    std::vector<MeshDraw> draws;
};

void Gather(DrawList& list) {
    ActiveList<Drawable>::ForEach([&](Drawable& drawable) { drawable.AddTo(list); });
    if (list.showGizmos || Camera::Main()->showsGizmos) {
        // This replaces the whole vector, so it has to come before the gizmos, which append their
        // own lines to it.
        list.debugLines = DebugDraw::Lines();
        Gizmos::Gather(list);
    }
    for (const MeshDraw& draw : RunLocal<Queue>().draws)
        list.Add(draw, draw.mesh->BoundsAt(draw.matrix));
}

} // namespace

void Graphics::DrawMesh(const std::shared_ptr<const Mesh>& mesh, const Mat4& matrix,
                        const std::shared_ptr<const Material>& material, int layer, int subMesh) {
    if (!mesh)
        return;
    if (subMesh < 0 || subMesh >= mesh->SubMeshCount())
        throw std::out_of_range("the mesh has no sub-mesh " + std::to_string(subMesh));
    RunLocal<Queue>().draws.push_back({mesh, subMesh, matrix, material ? *material : Material(), layer});
}

void Graphics::DrawMeshNow(const std::shared_ptr<const Mesh>& mesh, const Mat4& matrix, const Material& material) {
    for (int subMesh = 0; mesh && subMesh < mesh->SubMeshCount(); ++subMesh)
        RunLocal<Queue>().draws.push_back({mesh, subMesh, matrix, material, 0, -1, false});
}

void Graphics::FinishFrame(DrawList* list) {
    if (list) {
        list->Begin(Camera::Main().Get());
        list->ui.Gather();
        // `Gather` uses the main camera without a check, so it runs only when there is one.
        if (list->hasCamera)
            Gather(*list);
    }
    RunLocal<Queue>().draws.clear();
    DebugDraw::Expire();
}

} // namespace Host
