/*
 * Draws a frame's meshes in steps: depth from the sun into a shadow map, then opaque meshes, sky
 * and translucent meshes, and later the meshes that cover lines. DrawShadows must come first, as
 * the lit shader reads its map and as it sets the depth and culling state that the later steps
 * build on. Meshes are uploaded when first drawn and dropped once their owners have let them go.
 * DrawMesh serves both the shadow and the lit program, which share a vertex shader.
 */
#include "host/render/gl/MeshPass.h"

#include "host/render/gl/Shaders.h"

namespace Host {
namespace {

void UseWithSky(const Gl::Program& program, const DrawList& list) {
    program.Use();
    program.Set("sky", list.atmosphere.palette.Sky());
    program.Set("horizon", list.atmosphere.palette.Horizon());
    program.Set("screenSize", list.screenSize);
}

} // namespace

MeshPass::UploadedMesh::UploadedMesh(const Mesh& mesh)
    : vertices(sizeof(Mesh::Vertex), {{3, offsetof(Mesh::Vertex, position)},
                                      {3, offsetof(Mesh::Vertex, normal)},
                                      {4, offsetof(Mesh::Vertex, color), GL_UNSIGNED_BYTE},
                                      {3, offsetof(Mesh::Vertex, bone), GL_UNSIGNED_BYTE}}) {
    // Upload leaves the vertex array bound, and the array records the index buffer bound next.
    // That is why DrawMesh has to bind only the vertices.
    vertices.Upload(std::as_bytes(std::span(mesh.vertices)), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(mesh.indices).size_bytes(), mesh.indices.data(), GL_STATIC_DRAW);
}

MeshPass::MeshPass()
    : shadowProgram(Shaders::MeshVertex(), Shaders::ShadowFragment()),
      litProgram(Shaders::MeshVertex(), Shaders::MeshFragment()),
      skyProgram(Shaders::SkyVertex(), Shaders::SkyFragment()) {
    glBindTexture(GL_TEXTURE_2D, shadowMap);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, View::ShadowMapSize, View::ShadowMapSize);
    // Linear filtering together with the compare mode makes one lookup blend the results of
    // neighbouring depth tests. The shader's sampler2DShadow needs the compare mode.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowTarget);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap, 0);
    Gl::RequireCompleteFramebuffer();
}

void MeshPass::DrawShadows(const DrawList& list) {
    // The keys are compared by owner, so their order still holds after a mesh has died. The map
    // itself keeps no mesh alive.
    std::erase_if(uploaded, [](const auto& entry) { return entry.first.expired(); });
    glBindFramebuffer(GL_FRAMEBUFFER, shadowTarget);
    glViewport(0, 0, View::ShadowMapSize, View::ShadowMapSize);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Clearing obeys the depth mask, so writes must be on here, and they stay on for the clear in
    // Picture::Begin.
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glClear(GL_DEPTH_BUFFER_BIT);
    shadowProgram.Use();
    shadowProgram.Set("worldToClip", list.sunView.worldToClip);
    // Meshes out of the camera's view are not skipped, since their shadows may still fall into it.
    for (const MeshDraw& draw : list.meshes)
        if (draw.castsShadow)
            DrawMesh(shadowProgram, list, draw);
}

void MeshPass::Draw(const DrawList& list) {
    const Atmosphere& atmosphere = list.atmosphere;
    std::array<Color, Mesh::MaterialSlot> palette;
    std::ranges::copy(atmosphere.palette.colors, palette.begin());
    // A vertex in this slot is multiplied by white and so keeps its own colour.
    palette[Paint::NoSlot] = Colors::White;
    // Uniforms stay with their program, so DrawCovering relies on the values set here for the same
    // frame.
    UseWithSky(litProgram, list);
    litProgram.Set("palette", palette);
    litProgram.Set("worldToClip", list.cameraView.worldToClip);
    litProgram.Set("worldToSun", list.sunView.worldToClip);
    litProgram.Set("eye", list.eye);
    litProgram.Set("toSun", -Normalized(atmosphere.sunDirection));
    litProgram.Set("sunlight", atmosphere.palette.sunlight);
    litProgram.Set("shade", atmosphere.palette.shade);
    litProgram.Set("haze", atmosphere.haze);

    // Each opaque draw leaves its mark where it is seen: 1 under lines, else 0.
    glEnable(GL_STENCIL_TEST);
    // A surface that fails the depth test leaves the mark alone, and a nearer one drawn later
    // replaces it.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    DrawLit(list, true, false);
    glDisable(GL_STENCIL_TEST);
    glDepthMask(GL_FALSE);
    // The sky lies at the far depth of 1, so it fills just the samples that no opaque mesh has
    // covered. It comes before the translucent meshes, which blend over it.
    DrawSky(list);
    glEnable(GL_BLEND);
    // The factors for alpha keep what the picture already holds, so translucent surfaces do not
    // make the picture itself translucent.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    DrawLit(list, false, false);
    glDisable(GL_CULL_FACE);
}

void MeshPass::DrawCovering(const DrawList& list) {
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    DrawLit(list, true, true);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
}

void MeshPass::DrawSky(const DrawList& list) const {
    UseWithSky(skyProgram, list);
    // The shader makes its corners from gl_VertexID, so the vertex array needs no attributes.
    glBindVertexArray(noVertices);
    // Culling is still on, and the corners (-1, -1), (-1, 3), (3, -1) run clockwise.
    glFrontFace(GL_CW);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void MeshPass::DrawLit(const DrawList& list, bool opaque, bool covering) {
    litProgram.Use();
    // No sampler uniform is set, so the shader reads texture unit 0. UiPass binds its atlas to the
    // same unit, hence the binding here.
    glBindTexture(GL_TEXTURE_2D, shadowMap);
    for (const MeshDraw& draw : list.meshes) {
        if (!draw.inView || draw.IsOpaque() != opaque || draw.coversLines != covering)
            continue;
        // This takes effect only while Draw has the stencil test on.
        glStencilFunc(GL_ALWAYS, draw.underLines ? Gl::UnderLinesMark : 0, 0xff);
        litProgram.Set("materialColor", draw.material.color.In(list.atmosphere.palette));
        litProgram.Set("glossAndGlow", Vec2(draw.material.gloss, draw.material.glow));
        DrawMesh(litProgram, list, draw);
    }
}

void MeshPass::DrawMesh(const Gl::Program& program, const DrawList& list, const MeshDraw& draw) {
    // The first draw of a mesh uploads it, which may happen in the shadow pass or here in a lit
    // one.
    auto found = uploaded.find(draw.mesh);
    if (found == uploaded.end())
        found = uploaded.try_emplace(draw.mesh, *draw.mesh).first;
    found->second.vertices.Bind();

    // A mesh without bones has all its vertices on bone 0.
    const std::span<const Mat4> bones = draw.firstBone < 0
                                            ? std::span(&draw.matrix, 1)
                                            : std::span(list.bones).subspan(draw.firstBone, draw.mesh->bones.size());
    program.Set("bones", bones);
    // A mirroring matrix turns the corners round, so the other winding faces front. Only the first
    // bone is tested, so all bones of a draw must agree on mirroring.
    glFrontFace(glm::determinant(glm::mat3(bones.front())) < 0 ? GL_CCW : GL_CW);
    const Mesh::SubMesh range = draw.mesh->subMeshes[draw.subMesh];
    // The offset is in bytes: a range that starts at index 36 starts at byte 72.
    glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(range.first * sizeof(std::uint16_t)));
}

} // namespace Host
