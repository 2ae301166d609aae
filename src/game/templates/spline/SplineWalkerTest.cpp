/*
 * Draws the points that a walker reaches on a spline in nSteps equal strides, each totalLength /
 * nSteps long: a length of 10 in 20 steps gives strides of 0.5.
 */
#include "game/templates/spline/SplineWalkerTest.h"

#include "host/content/Fields.h"
#include "host/core/Log.h"
#include "host/render/Gizmos.h"

using namespace Host;

namespace KorvanGame::Templates::Spline {

void SplineWalkerTest::Fields(FieldVisitor& visit) {
    visit.Required("bezierSpline", bezierSpline);
    visit("nSteps", nSteps);
    visit("currentStep", currentStep);
}

void SplineWalkerTest::OnValidate() {
    if (nSteps > MaxSteps)
        throw std::invalid_argument("nSteps must be at most " + std::to_string(MaxSteps));
}

void SplineWalkerTest::OnDrawGizmos() {
    SplineWalker walker = bezierSpline->GetStartWalker();
    for (int i = 0; i < nSteps; ++i) {
        const Vec3 before = walker.currentPos;
        // A currentStep outside 0 to nSteps - 1 matches no step, so nothing turns green.
        if (i == currentStep) {
            Gizmos::SetColor(Colors::Green);
            Gizmos::DrawSphere(before, 0.2f);
        }
        Gizmos::SetColor(Colors::Red);
        Gizmos::DrawSphere(before, 0.1f);
        bezierSpline->Walk(walker, StepLength());
        // A straight chord is never longer than the stretch of curve that it spans, so a gap above
        // the step length plus 0.1 shows that the walker went too far.
        if (StepLength() + 0.1f < Distance(before, walker.currentPos))
            Log::Info("Error" + std::to_string(i));
        Gizmos::DrawLine(before, walker.currentPos);
    }
}

void SplineWalkerTest::Awake() {
    SplineWalker walker = bezierSpline->GetStartWalker();
    for (int i = 0; i < 100; ++i)
        bezierSpline->Walk(walker, StepLength());
}

} // namespace KorvanGame::Templates::Spline
