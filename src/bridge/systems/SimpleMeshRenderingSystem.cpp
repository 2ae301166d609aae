/*
 * Draws meshes straight from component data, submitting each one again at every update.
 */
#include "bridge/systems/SimpleMeshRenderingSystem.h"

#include "host/input/Input.h"
#include "host/render/Graphics.h"

namespace Korvan::KorvanEcsEngineIntegration::inline Systems {

using namespace Host;

void SimpleMeshRenderingSystem::Fields(Ecs::FieldVisitor& visit) {
    visit(meshFilter);
}

void SimpleMeshRenderingSystem::Update() {
    if (Input::KeyHeld(Key::Space))
        return;
    for (int i : *meshFilter) {
        SimpleMeshRendererComp& renderer = meshFilter->Get1(i);
        // The matrix is rebuilt once per request. A new component needs `changed` set, or its
        // `matrix4X4` is drawn as it stands.
        if (std::exchange(renderer.changed, false))
            renderer.matrix4X4 = Trs(renderer.pos, renderer.rot, renderer.scale);
        Graphics::DrawMesh(renderer.mesh, renderer.matrix4X4, renderer.material, renderer.layer);
    }
}

} // namespace Korvan::KorvanEcsEngineIntegration::inline Systems
