#pragma once

#include "engine/effects/ParticleSettings.h"
#include "engine/nodes/Node.h"
#include "engine/render/SpriteFrame.h"

#include <vector>

namespace engine {

/// Emits copies of one picture from its origin for as long as it is in the running scene. Chance comes from
/// `libp::randf`.
class ParticleSystem : public Node {
public:
    static ParticleSystem* create(const SpriteFrame& picture, const ParticleSettings& settings);

    ParticleSystem(const SpriteFrame& picture, const ParticleSettings& settings);

    const ParticleSettings& getSettings() const { return settings; }
    int getParticleCount() const { return static_cast<int>(particles.size()); }

    void update(float seconds) override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Particle {
        /// Where in the world the emitter was; `offset` counts from there, in the emitter's space.
        Vec2 birthplace;
        Vec2 offset;
        Vec2 velocity;
        float radialAcceleration = 0;
        float tangentialAcceleration = 0;
        float size = 0;
        float startSpin = 0;
        RgbaF startColor;
        float life = 0;
        float age = 0;

        void advance(float seconds);
    };

    void emit(float seconds);
    Particle makeParticle(Vec2 birthplace) const;
    Quad toQuad(const Particle& particle, Vec2 origin) const;

    ParticleSettings settings;
    Ref<Texture> texture;
    /// The picture, one point wide and high, around the origin.
    Quad unitQuad;
    std::vector<Particle> particles;
    std::vector<Quad> quads;
    /// The fraction of a particle that the emission rate still owes.
    float owed = 0;
};

} // namespace engine
