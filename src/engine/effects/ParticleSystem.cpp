/*
 * Simulates particles in the emitter's space and draws them as one batch of quads. Each update()
 * emits what the rate owes, advances every particle and then removes those whose life is over;
 * draw() places a copy of the unit quad for each survivor. World coordinates matter only for the
 * birthplace, which draw() maps back into the emitter's present space when particles are to stay
 * behind.
 */
#include "engine/effects/ParticleSystem.h"

#include "engine/render/Renderer.h"
#include "foundation/geometry/random.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

float roll(Varying value)
{
    return value.mean + value.variance * (libp::randf(2) - 1);
}

RgbaF roll(RgbaF mean, RgbaF variance)
{
    // Mean plus variance can leave the range of a colour channel, so the result is clamped to it.
    const auto channel = [](Varying value) { return std::clamp(roll(value), 0.F, 1.F); };
    return {channel({mean.r, variance.r}), channel({mean.g, variance.g}), channel({mean.b, variance.b}),
            channel({mean.a, variance.a})};
}

RgbaF mix(RgbaF from, RgbaF to, float share)
{
    return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share),
            std::lerp(from.a, to.a, share)};
}

Vec2 direction(float degreesAnticlockwise)
{
    const float radians = degreesAnticlockwise * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

Quad toUnitQuad(const SpriteFrame& picture)
{
    Quad quad = picture.toQuad();
    // Dividing by the picture's size makes it one point wide and high, and subtracting the centre
    // makes particles spin about their middle. Scaling by a particle's size is then all that
    // toQuad() has to add.
    for (Vertex& corner : quad)
        corner.position =
            Vec2{corner.position.x / picture.size.width, corner.position.y / picture.size.height} -
            anchor::Center;
    return quad;
}

} // namespace

ParticleSystem* ParticleSystem::create(const SpriteFrame& picture, const ParticleSettings& settings)
{
    return engine::create<ParticleSystem>(picture, settings);
}

ParticleSystem::ParticleSystem(const SpriteFrame& picture, const ParticleSettings& settings)
    : settings(settings), texture(picture.texture), unitQuad(toUnitQuad(picture))
{
    particles.reserve(settings.count);
    quads.reserve(settings.count);
    scheduleUpdate();
}

void ParticleSystem::update(float seconds)
{
    // New particles are advanced in the same step as the old ones. Places freed by the removal
    // below are filled only at the next update, since emit() counts before it.
    emit(seconds);
    for (Particle& particle : particles)
        particle.advance(seconds);
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::emit(float seconds)
{
    // The debt never exceeds the free places, so a full system saves up no burst for later. With a
    // count of 15, a rate of 1000 and a step of 0.1 seconds, 100 are owed but 15 emitted. Below
    // the cap the fraction carries over: 2.5 emits two and leaves 0.5.
    owed = std::min(owed + settings.emissionRate * seconds,
                    static_cast<float>(settings.count - getParticleCount()));
    const Vec2 birthplace = toWorldSpace({});
    for (int due = static_cast<int>(owed); due > 0; --due) {
        particles.push_back(makeParticle(birthplace));
        --owed;
    }
}

ParticleSystem::Particle ParticleSystem::makeParticle(Vec2 birthplace) const
{
    const Vec2 heading = direction(roll(settings.angle));
    return {.birthplace = birthplace,
            .velocity = heading * roll(settings.speed),
            .radialAcceleration = roll(settings.radialAcceleration),
            .tangentialAcceleration = roll(settings.tangentialAcceleration),
            .size = std::max(roll(settings.size), 0.F),
            .startSpin = roll(settings.startSpin),
            .startColor = roll(settings.startColor, settings.startColorVariance),
            .life = roll(settings.life)};
}

void ParticleSystem::Particle::advance(float seconds)
{
    // At the emitter itself there is no outward direction, and normalizing would divide by zero. A
    // new particle therefore flies its first step without acceleration.
    if (const float distance = offset.size(); distance > 0) {
        const Vec2 outwards = offset * (1 / distance);
        const Vec2 around{-outwards.y, outwards.x};
        velocity += (outwards * radialAcceleration + around * tangentialAcceleration) * seconds;
    }
    offset += velocity * seconds;
    age += seconds;
}

void ParticleSystem::draw(Renderer& renderer, const Transform& toWorld)
{
    const Transform fromWorld = toWorld.inverse();
    const bool staysBehind = settings.motion == ParticleMotion::Free;
    quads.clear();
    // Only the birthplace is fixed in the world. The offset stays in the emitter's space, so
    // turning or scaling the emitter still affects free particles.
    for (const Particle& particle : particles)
        quads.push_back(toQuad(particle, staysBehind ? fromWorld.apply(particle.birthplace) : Vec2{}));
    renderer.drawQuads({.texture = texture, .blend = settings.blend, .tint = getTint()}, quads, toWorld);
}

Quad ParticleSystem::toQuad(const Particle& particle, Vec2 origin) const
{
    // update() has removed every particle whose age reached its life, so this share stays below 1
    // and the divisor is above zero.
    const float lived = particle.age / particle.life;
    // The sign turns clockwise spin into the anticlockwise angle that direction() expects. A start
    // spin of 90 is down to 45 at half of the life.
    const Vec2 right = direction(-particle.startSpin * (1 - lived)) * particle.size;
    const Vec2 center = origin + particle.offset;
    const Transform placement{right.x, right.y, -right.y, right.x, center.x, center.y};
    const Rgba color = toRgba(mix(particle.startColor, settings.endColor, lived));

    Quad quad = unitQuad;
    for (Vertex& corner : quad) {
        corner.position = placement.apply(corner.position);
        corner.color = color;
    }
    return quad;
}

} // namespace engine
