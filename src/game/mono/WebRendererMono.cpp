#include "game/mono/WebRendererMono.h"

#include "host/content/Fields.h"
#include "host/physics/Colliders.h"

using namespace Host;

namespace KorvanGame::inline Mono {
namespace {

/// Enough for a web as long as the tallest tower. A longer one must not take all memory.
constexpr float MostPoints = 400;

/// Lays the line's points out. `wave` gives the sideways swing at each part of the way, 0..1; it is scaled with the
/// length, and down to nothing at both ends.
template <class Wave>
void DrawWave(LineRenderer& line, Vec3 start, Vec3 end, Wave wave) {
    const float length = Distance(start, end);
    const int count = static_cast<int>(std::min(std::max(3.0f, 4 * length), MostPoints));
    line.positions.resize(count);
    for (int k = 0; k < count; ++k) {
        const float along = static_cast<float>(k) / (count - 1);
        const float tent = along <= 0.5f ? along : 1 - along;
        line.positions[k] = Lerp(start, end, along) + Axis::Right * (length / 60 * tent * wave(along, length));
    }
}

} // namespace

void WebRendererMono::UpdateLine(Vec3 startPos, Vec3 endPos) {
    // The timer runs along the line, not through time: that is what makes the waves shorter toward the tip.
    DrawWave(*lineRenderer, startPos, endPos, [&](float along, float length) {
        wobbleTimer.Update(DTime::deltaTime);
        return 5 * std::sin(length + along * (wobbleTimer.NormalizedTime() + 5) * Pi);
    });
    wobbleTimer.Restart();
}

void WebRendererMono::UpdateLineAfterHit(Vec3 startPos, Vec3 endPos) {
    wobbleTimer.Update(DTime::deltaTime);
    const float age = wobbleTimer.NormalizedTime();
    const float fade = std::max(0.1f, 1 - age);
    DrawWave(*lineRenderer, startPos, endPos,
             [&](float along, float length) { return fade * std::sin(20 * age + length + 5 * along * Pi); });
}

void WebRendererMono::FitCollider(Vec3 startPos, Vec3 endPos) {
    BoxCollider& box = *GetSceneObject().GetComponentInChildren<BoxCollider>();
    const Vec3 span = endPos - startPos;
    box.SetSize({Length(span), lineRenderer->endWidth, 1});
    box.GetTransform().SetPositionAndRotation((startPos + endPos) / 2.0f,
                                              AngleAxis(std::atan2(span.y, span.x) * RadToDeg, Axis::Forward));
}

void WebRendererMono::Fields(FieldVisitor& visit) {
    visit("lineRenderer", lineRenderer);
}

void WebRendererMono::OnValidate() {
    if (!lineRenderer || !GetSceneObject().GetComponentInChildren<BoxCollider>())
        throw std::invalid_argument("a web needs its lineRenderer, and a BoxCollider on a child");
}

} // namespace KorvanGame::Mono
