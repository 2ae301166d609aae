#pragma once

#include "host/render/MeshRenderer.h"

namespace Host {

enum class ParticleShape { Disc, Star, Confetti };

constexpr auto EnumNames(ParticleShape) {
    return std::array{"Disc", "Star", "Confetti"};
}

/// Throws out flat, unlit particles, which then move in world space and shrink away.
/// Each `Vec2` is a range, of which every particle draws its own value. Speeds and sizes grow with the
/// object's scale.
class ParticleSystem final : public Drawable {
public:
    /// Whether it plays whenever it becomes active. Switching it off stops it.
    bool playOnAwake = false;
    int count = 20;
    /// The seconds over which they are thrown; 0 is one burst.
    float duration = 0;
    /// They leave within this many degrees of the transform's up; 180 is all round.
    float spread = 180;
    Vec2 speed{2, 4};
    Vec2 lifetime{0.4f, 0.6f};
    Vec2 size{0.1f, 0.2f};
    /// Units a second squared, downward.
    float gravity = 0;
    float drag = 0;
    ParticleShape shape = ParticleShape::Disc;
    /// Taken in turn.
    std::vector<Color> colors{Colors::White};

    /// Starts afresh.
    void Play();
    /// Whether any particle is alive or still to come.
    bool IsPlaying() const { return toThrow > 0 || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    /// For the engine, once a frame.
    static void AdvanceAll();

    void AddTo(DrawList& list) override;
    void Fields(FieldVisitor& visit) override;
    void OnValidate() override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Vec3 spinAxis;
        Color color;
        float size;
        float lifetime;
        float age;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds);
    void Throw();

    std::vector<Particle> particles;
    int toThrow = 0;
    float elapsed = 0;
};

} // namespace Host
