/*
 * Simulates bursts of flat particles and lists them as fans that face the eye. `Play` only sets up
 * the counters; `AdvanceAll` then makes each active system throw what is due, move what is alive
 * and drop what has outlived its time. `toThrow` and the particle list together decide whether a
 * system is still playing, and an idle one returns from `Advance` at once.
 */
#include "host/render/ParticleSystem.h"

#include "host/content/Fields.h"
#include "host/core/Random.h"
#include "host/core/Time.h"
#include "host/render/DrawList.h"
#include "host/scene/ActiveList.h"
#include "host/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>

namespace Host {
namespace {

constexpr int MaxCount = 2000;
/// Degrees a second.
constexpr float SpinSpeed = 420;
/// The last part of its life, in which a particle shrinks away.
constexpr float ShrinkingPart = 0.4f;

// One unit across. The star is a fan round its middle.
constexpr Vec2 Disc[] = {{0.5f, 0},  {0.35f, 0.35f},   {0, 0.5f},  {-0.35f, 0.35f},
                         {-0.5f, 0}, {-0.35f, -0.35f}, {0, -0.5f}, {0.35f, -0.35f}};
// The first rim point is repeated at the end, because a fan from the middle does not close by
// itself.
constexpr Vec2 Star[] = {{0, 0},     {0.5f, 0},        {0.14f, 0.14f}, {0, 0.5f},       {-0.14f, 0.14f},
                         {-0.5f, 0}, {-0.14f, -0.14f}, {0, -0.5f},     {0.14f, -0.14f}, {0.5f, 0}};
constexpr Vec2 Confetti[] = {{0.5f, 0.3f}, {-0.5f, 0.3f}, {-0.5f, -0.3f}, {0.5f, -0.3f}};
// Indexed by the value of `ParticleShape`, so the order must match that enum.
constexpr std::span<const Vec2> Outlines[] = {Disc, Star, Confetti};

/// Effects draw from this, never from the game's generator.
struct EffectRandom : Random {};

float Draw(Vec2 range) {
    return RunLocal<EffectRandom>().Range(range.x, range.y);
}

} // namespace

void ParticleSystem::Play() {
    particles.clear();
    toThrow = count;
    elapsed = 0;
}

void ParticleSystem::AdvanceAll() {
    ActiveList<ParticleSystem>::ForEach([](ParticleSystem& system) { system.Advance(Time::DeltaTime()); });
}

void ParticleSystem::AddTo(DrawList& list) {
    const std::span<const Vec2> outline = Outlines[static_cast<int>(shape)];
    // Sized for the star, which has the most points of the three outlines. A longer outline would
    // need a larger buffer.
    std::array<Vec3, std::size(Star)> corners;
    for (const Particle& particle : particles) {
        const Vec3 axis = shape == ParticleShape::Confetti ? particle.spinAxis : Axis::Forward;
        // `spinAxis.x` doubles as a head start in seconds, so that particles thrown together do
        // not turn in step.
        const Quat turn = list.eyeRotation * AngleAxis(SpinSpeed * (particle.age + particle.spinAxis.x), axis);
        // Full size until the last 0.4 of its life: with a lifetime of 1, a particle aged 0.8 has
        // 0.2 left and is drawn at 0.2 / 0.4, half its size.
        const float scale = particle.size * Clamp01((1 - particle.age / particle.lifetime) / ShrinkingPart);
        const glm::mat3 axes = glm::mat3_cast(turn) * scale;
        for (std::size_t i = 0; i < outline.size(); ++i)
            corners[i] = particle.position + axes[0] * outline[i].x + axes[1] * outline[i].y;
        list.AddFan({corners.data(), outline.size()}, particle.color);
    }
}

void ParticleSystem::Fields(FieldVisitor& visit) {
    visit("playOnAwake", playOnAwake);
    visit("count", count);
    visit("duration", duration);
    visit("spread", spread);
    visit("speed", speed);
    visit("lifetime", lifetime);
    visit("size", size);
    visit("gravity", gravity);
    visit("drag", drag);
    visit("shape", shape);
    visit("colors", colors);
}

void ParticleSystem::OnValidate() {
    if (count < 1 || count > MaxCount)
        throw std::invalid_argument("count must lie in 1.." + std::to_string(MaxCount));
    if (colors.empty())
        throw std::invalid_argument("colors must not be empty");
    if (lifetime.x <= 0 || lifetime.y <= 0)
        throw std::invalid_argument("lifetime must be positive");
    if (duration < 0 || drag < 0)
        throw std::invalid_argument("duration and drag must not be negative");
}

void ParticleSystem::Awake() {
    particles.reserve(count);
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    // The base class lists it for drawing; this second list is the one that `AdvanceAll` walks.
    ActiveList<ParticleSystem>::Add(*this);
    if (playOnAwake)
        Play();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    ActiveList<ParticleSystem>::Remove(*this);
    particles.clear();
    toThrow = 0;
}

void ParticleSystem::Advance(float seconds) {
    if (!IsPlaying())
        return;
    elapsed += seconds;
    // The share that should still be waiting. With a count of 20 and a duration of 2, it is 0.75
    // after half a second, so the loop throws until 15 remain. A duration of 0 skips the division
    // and throws everything in the first step.
    const float partToCome = elapsed < duration ? 1 - elapsed / duration : 0;
    for (; toThrow > count * partToCome; --toThrow)
        Throw();
    for (Particle& particle : particles) {
        // Dividing by the drag, rather than subtracting it, slows a particle without ever turning
        // it back, however long the step.
        particle.velocity = (particle.velocity + Axis::Down * gravity * seconds) / (1 + drag * seconds);
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Throw() {
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the sphere; drawn
    // angles would crowd round the up axis. A spread of 180 gives the range -1 to 1.
    const float up = Draw({std::cos(spread * DegToRad), 1});
    const float around = Draw({0, 2 * Pi});
    const float out = std::sqrt(std::max(0.0f, 1 - up * up));
    const Vec3 direction = GetTransform().Rotation() * Vec3(out * std::cos(around), up, out * std::sin(around));
    const float scale = GetTransform().LossyScale().x;
    // `toThrow` is lowered only after this call, so the first particle takes colour 0.
    particles.push_back({GetTransform().Position(), direction * Draw(speed) * scale,
                         RunLocal<EffectRandom>().UnitVector(), colors[(count - toThrow) % colors.size()],
                         Draw(size) * scale, Draw(lifetime), 0});
}

} // namespace Host
