#pragma once

#include "game/templates/spline/BezierSpline.h"

namespace KorvanGame::Templates::Spline {

/// Shows a spline walked in equal steps, as red gizmos, with `currentStep` in green. A step whose ends lie farther
/// apart than its length allows is logged as "Error" and its number.
class SplineWalkerTest final : public Host::Behaviour {
public:
    static constexpr int MaxSteps = 10'000;

    void Fields(Host::FieldVisitor& visit) override;
    void OnValidate() override;
    void OnDrawGizmos() override;

    Host::Ref<BezierSpline> bezierSpline;
    int nSteps = 0;
    int currentStep = 0;

private:
    /// Takes 100 steps and keeps nothing, for a profiler to watch.
    void Awake() override;

    float StepLength() const { return nSteps > 0 ? bezierSpline->totalLength / nSteps : 0; }
};

} // namespace KorvanGame::Templates::Spline
