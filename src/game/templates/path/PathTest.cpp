/*
 * Draws a path's walks and its closest-point search as gizmos. One walker is carried through the
 * whole drawing, so each mark shows where the step before it left off, and the distance back
 * counts from the green mark. The pointer's mark comes last, because it is left out when there is
 * no point to show.
 */
#include "game/templates/path/PathTest.h"

#include "host/content/Fields.h"
#include "host/input/Input.h"
#include "host/render/Camera.h"
#include "host/render/Gizmos.h"
#include "lib/math/Vec3Math.h"

using namespace Host;

namespace KorvanGame::Templates::Path {
namespace {

constexpr Color Magenta{1, 0, 1, 1};

void Mark(const PathWalker& walker, Color color) {
    Gizmos::SetColor(color);
    Gizmos::DrawSphere(walker.currentPosition, 0.25f);
}

} // namespace

void PathTest::Fields(FieldVisitor& visit) {
    // OnDrawGizmos uses the path without a null check, so it is a required field.
    visit.Required("path", path);
    visit("movementDistance", movementDistance);
    visit("moveBackDistance", moveBackDistance);
}

void PathTest::OnDrawGizmos() {
    PathWalker walker = path->GetStartWalker();
    Mark(walker, Colors::Red);
    path->Walk(walker, movementDistance);
    Mark(walker, Colors::Green);
    path->WalkBack(walker, moveBackDistance);
    Mark(walker, Magenta);

    const Ray ray = Camera::Main()->ScreenPointToRay(Input::PointerPosition());
    const Vec3 pointer = KorvanLib::Math::Vec3Math::RayToPointAtY(ray, 0);
    // One test covers all three coordinates, since an infinite or NaN one makes the sum of squares
    // infinite or NaN.
    if (!std::isfinite(SqrLength(pointer)))
        return; // The pointer is on the horizon.
    Gizmos::SetColor(Colors::White);
    Gizmos::DrawWireSphere(path->GetClosestPointOnPath(pointer).currentPosition, 0.5f);
}

} // namespace KorvanGame::Templates::Path
