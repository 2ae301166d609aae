#pragma once

#include "game/LevelController.h"
#include "game/mono/WebRendererMono.h"
#include "host/physics/Colliders.h"

#include <string>
#include <vector>

/// How long something has lasted without a break.
struct Spell {
    double since = -1;

    /// Whether it holds at the time `now`.
    double Of(bool holds, double now);
};

/// The targets of the shots that began since the last call: the platforms of new webs, the levers pulled and the
/// guards hit.
class Shots {
public:
    std::vector<Host::Ref<Host::SceneObject>> New();

private:
    /// True the first time only.
    bool Struck(Host::Component& target);

    std::vector<Host::Ref<KorvanGame::WebRendererMono>> webs;
    std::vector<Host::Ref<Host::Component>> struck;
};

/// "(x, y)", for a message.
std::string InPlane(Host::Vec3 point);

/// Whether the game stands still, as under a popup: its physics or its systems are stopped.
bool IsPaused();

/// Watches the open game, frame by frame, for what leaves a player stuck: a web shot through a closed gate, a hold
/// against steel that outlasts two of his shots, and a moment of play with nothing in view that a tap could shoot.
/// Each shot lets go of the web that its hand held, so a hold that the next two shots end is only part of a swing.
/// Call `Before` ahead of each frame and `After` once it has run. Its times leave out the pauses.
class Watch {
public:
    /// The shots that were made before it began are not its own.
    Watch();

    void Before();
    /// What the frame did wrong; "" when nothing.
    std::string After();

    /// What it saw in the frames so far. A held web may cross steel that a swing brings between its ends.
    bool crossed = false;
    double allCrossing = 0, longestCrossing = 0;
    double longestPin = 0;
    double longestWithNothingToShoot = 0;

private:
    /// Adds to the figures of webs held across steel.
    void CountCrossings();
    /// How much of a spell of `spell` seconds, which lasts still, came after the last shot had landed.
    double SinceLastShotLanded(double spell) const;

    Shots shots;
    Spell pinned, crossing, nothingToShoot;
    /// The time that the game has run while the watch looked on, not counting pauses.
    double now = 0;
    /// How many of the last shots were made while the player was pinned, and when the last one began.
    int shotsFromPins = 0;
    double lastShotAt = 0;
    std::string pin;
    // Gates open later in the frame than they are aimed through.
    std::vector<Host::Ref<Host::Collider>> gates;
    Host::Ref<KorvanGame::LevelController> level;
    double before = 0;
};
