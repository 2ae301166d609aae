#pragma once

#include "host/Engine.h"
#include "host/core/Random.h"
#include "host/render/DrawList.h"

/// A frantic player on a stuttering phone: taps on targets, on buttons and on nothing, in calms and in bursts, over
/// frames of any length. It assumes nothing about the open scene.
class Storm {
public:
    Storm(Host::Engine& engine, Host::Random& random) : engine(engine), random(random) {}

    /// Perhaps touches the screen, and runs one frame.
    void Step();

    Host::DrawList frame;

private:
    bool Chance(float probability) { return random.Value() < probability; }
    float FrameTime();
    void Touch(Host::Vec2 point);
    /// The first two give a point anywhere when there is nothing of their kind.
    Host::Vec2 OnATarget();
    Host::Vec2 OnAButton();
    Host::Vec2 Anywhere();
    Host::Vec2 NearOneOf(const std::vector<Host::Vec2>& points);

    Host::Engine& engine;
    Host::Random& random;
    /// The chance of a touch in each frame, and the part of the touches that is meant for buttons.
    float haste = 0.1f;
    float buttonShare = 0;
};
