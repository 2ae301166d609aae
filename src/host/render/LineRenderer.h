#pragma once

#include "host/render/MeshRenderer.h"

namespace Host {

/// An unlit ribbon through points in world space, turned to face the camera.
class LineRenderer final : public Drawable {
public:
    std::vector<Vec3> positions;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color color = Colors::White;
    /// A rim this wide along both sides keeps a pale line readable against a pale background.
    float edgeWidth = 0;
    Color edgeColor = Colors::Black;

    void AddTo(DrawList& list) override;
    void Fields(FieldVisitor& visit) override;
    void OnValidate() override;

private:
    void Awake() override;
};

} // namespace Host
