/*
 * Builds the particle nodes of a play, from bursts and trails to the whole scenes of a runner's
 * death and birth. Simple bursts come from constant presets, which createEmitter turns into nodes.
 * The larger effects gather sprites, emitters and timed steps under one root, whose removal ends
 * whatever is still running below it. Trails work the other way round: a node without a picture
 * drops sprites into a separate layer, where each fades and removes itself. Nothing here is
 * attached to the play; the caller does that with the node it gets.
 */
#include "scenes/play/effects/Particles.h"

#include "builders/board/CharacterNodes.h"
#include "builders/board/OutfitNodes.h"
#include "engine/actions/Actions.h"
#include "engine/effects/ParticleSystem.h"
#include "game/board/CharacterObject.h"
#include "scenes/play/effects/Chance.h"
#include "services/tasks/FrameTasks.h"
#include "ui/Layout.h"

using namespace engine;
using namespace motion;

namespace {

struct Emitter {
    const char* frame = "";
    ParticleSettings settings;
    /// Until it removes itself; 0 leaves that to its owner.
    float seconds = 0;
};

/// From white to red.
constexpr RgbaF Tinted{0, 0.75F, 0.75F, 0};

/// Particles fly out, curl and fall back.
constexpr ParticleSettings fountain(float life, Varying size)
{
    // At the base speed of 300, a pull of 500 stops a particle after about 0.6 s, so with a life
    // of 0.65 or 0.7 s it only just starts to fall back.
    return {.count = 15,
            .life = {life},
            .speed = {300, 100},
            .radialAcceleration = {-500},
            .tangentialAcceleration = {-80},
            .size = size,
            .startColorVariance = Tinted};
}

/// Particles drift out in an even ring, which travels with the emitter.
constexpr ParticleSettings halo(float life, float speed, float pull)
{
    // The pull decides how the ring ends. For ShieldOn, 165 / 150 stops it after 1.1 s of its 1.2
    // s life; for ShieldOff, 200 / 130 would take 1.5 s, so it is still widening when its life of
    // 1 s is over.
    return {.count = 20,
            .life = {life},
            .speed = {speed, 15},
            .radialAcceleration = {-pull},
            .size = {40, 12},
            .motion = ParticleMotion::Relative};
}

/// Large particles spiral out.
constexpr ParticleSettings swirl(int count, float life, Varying speed)
{
    // There is no radial pull here, so nothing brings the particles back; the sideways
    // acceleration alone bends their paths.
    return {.count = count,
            .life = {life},
            .speed = speed,
            .tangentialAcceleration = {-80},
            .size = {80},
            .startColorVariance = Tinted};
}

constexpr Emitter Absorb{"lobby_bar_gem_p1.png", fountain(0.7F, {40}), 0.6F};
constexpr Emitter Jump{"ani_player_jump_b0.png", fountain(0.65F, {40, 16}), 0.6F};
constexpr Emitter Stars{"obj_star.png", fountain(0.65F, {76})};
constexpr Emitter ShieldOn{"ani_shield_p0.png", halo(1.2F, 165, 150), 1.1F};
constexpr Emitter ShieldOff{"ani_shield_p1.png", halo(1, 200, 130), 0.9F};
// It has no time of its own and ends with the root of createParticleDead, which at normal speed
// goes 600 ms after this is added.
constexpr Emitter DeathBurst{"ani_dead_p0.png", swirl(16, 1.1F, {160, 80})};
constexpr Emitter TakeGold{"ptc_0.png",
                           {.count = 40,
                            .life = {0.6F},
                            .speed = {350, 50},
                            .radialAcceleration = {-1000},
                            .tangentialAcceleration = {-160, -40},
                            .size = {76},
                            .motion = ParticleMotion::Relative,
                            .startColorVariance = Tinted},
                           0.45F};

// Works on its own copy of the preset, because the starting spin is the same for every emitter and
// is filled in here. A positive time gives a burst that ends itself; with 0 the system stays until
// it or a parent is removed.
Node* createEmitter(Emitter emitter)
{
    emitter.settings.startSpin = {40, 40};
    if (emitter.seconds > 0)
        return createBurst(emitter.frame, emitter.settings, emitter.seconds);
    return ParticleSystem::create(createSprite(emitter.frame)->getFrame(), emitter.settings);
}

chance::Spokes sparkSpokes()
{
    return {std::numbers::pi / 5, Pi / 4};
}

/// The sprite shows once, briefly.
void twinkle(Node& sprite, float wait, float fade)
{
    // Hidden first, or the sprite would be seen during the wait.
    sprite.setOpacity(0);
    sprite.run(sequence(delay(wait), fadeIn(fade), fadeOut(fade)));
}

// Both actions run together, so the sprite turns invisible just as it reaches its offset. It is
// not removed here; that is left to the root it belongs to.
void flyOut(Node& sprite, Vec2 offset, float seconds)
{
    sprite.run(spawn(moveBy(seconds, offset), fadeOut(seconds)));
}

constexpr int SpawnSparks = 12;

Sprite* addSpawnSpark(Node& root, const std::string& frame, Vec2 position)
{
    Sprite* spark = addSprite(root, frame, at(position).scaled(0.8F + libp::randf(0.4F)));
    spark->setColor({255, 255, 128});
    return spark;
}

// Only the portrait is turned, not the root, so glows, rays and particles beside it keep their own
// directions.
Node* addPortrait(Node& root, int outfit, float rotation, const Place& where)
{
    Node* portrait = place(root, NodeBuilder::createMergedPortrait(outfit), where);
    portrait->setRotation(rotation);
    return portrait;
}

void addDyingPortrait(Node& root, int outfit, float rotation, long long duration)
{
    // The layer keeps the portrait in front of the blast, which is added after it.
    Node* portrait =
        addPortrait(root, outfit, rotation, centered().scaled(player_node::BodyScale).layered(1));
    outfit_node::showAshes(*portrait, true);
    animate(portrait, duration, [portrait](float ratio, bool) {
        // With 1000 ms in all, it swells to 1.1 within the first 100 ms and shrinks to nothing
        // over the other 900.
        portrait->setScale(follow(ratio, player_node::BodyScale, {{0.1F, 1.1F}, {1, 0, EaseOut}}));
    });
}

// The blast grows as it fades: halfway through it has a scale of 0.65 and half its opacity. The
// fade has to reach the three sprites, as the group has no picture of its own.
void addDeathBlast(Node& root, long long duration)
{
    Node* blast = addGroup(root, centered().scaled(0));
    addSprite(*blast, "ani_dead_a0.png", centered().scaled(1.3F));
    addSprite(*blast, "ani_dead_a1.png");
    addSprite(*blast, "ani_dead_a2.png");
    animate(blast, duration, [blast](float ratio, bool) {
        libgx::setOpacityRecursively(blast, opacity(Opaque * (1 - ratio)));
        blast->setScale(1.3F * ratio);
    });
}

void addBirthGlow(Node& root, const Pace& pace)
{
    Node* glow = addSprite(root, "ani_born_a0.png", centered().scaled(0));
    // At normal speed the glow is largest at 720 ms, shortly after the portrait has begun to grow,
    // and gone at 1200 ms.
    animateAndRemove(glow, 0, pace.ms(1200), [glow](float ratio) {
        glow->setScale(follow(ratio, 0, {{0.6F, 0.75F}, {1, 0}}));
    });
}

void addNewbornPortrait(Node& root, int outfit, float rotation, const Pace& pace)
{
    Node* portrait = addPortrait(root, outfit, rotation, centered().scaled(0));
    // Bounces into shape in steps of 200 ms: up to 1, back to 0.7, then to the body's usual scale,
    // at which it stays until the root is removed.
    animate(portrait, pace.ms(600), [portrait](float ratio, bool) {
        portrait->setScale(follow(ratio, 0, {{0.3333F, 1}, {0.6666F, 0.7F}, {1, player_node::BodyScale}}));
    });
}

void addBirthRays(Node& root, const Pace& pace)
{
    constexpr int Rays = 10;
    for (int i = 0; i < Rays; ++i) {
        const float turns = static_cast<float>(i) / Rays;
        Node* ray = addSprite(root, "ani_born_p1.png");
        // The turn is in degrees and has the opposite sign to the angle of flight, which is in
        // radians: ray 1 is turned by -36 and flies off at 0.2 Pi.
        ray->setRotation(-360 * turns);
        // Started at 600 ms, the rays fade out at 1500 ms, just as the root goes.
        flyOut(*ray, polar(140, 2 * Pi * turns), pace.seconds(0.9F));
    }
}

void addBirthSparkles(Node& root, const Pace& pace)
{
    chance::Spokes spokes = sparkSpokes();
    for (int i = 0; i < 6; ++i) {
        Node* sparkle =
            addSprite(root, chance::frame("ani_born_p%0.png", 2, 3), at(polar(50, spokes.next())));
        sparkle->setScale(0.6F + libp::randf(0.4F));
        // Started at 750 ms, a sparkle waits up to 200 ms and shows for 450, so at normal speed
        // the last is out by 1400 ms.
        twinkle(*sparkle, libp::randf(0.2F), pace.seconds(0.225F));
    }
}

// The node only carries the repeating action. Removing it stops the drops, and with them the use
// of the references that `drop` has captured.
Node* createTrail(const std::function<void()>& drop)
{
    Node* emitter = Node::create();
    emitter->run(repeatForever(sequence(delay(0.04F), call(drop))));
    return emitter;
}

/// Up to `reach` from `centre` on each axis.
Sprite* dropSprite(Node& layer, const std::string& frame, Vec2 centre, Vec2 reach)
{
    const Vec2 offset{(libp::randf(2) - 1) * reach.x, (libp::randf(2) - 1) * reach.y};
    Sprite* sprite = addSprite(layer, frame, at(centre + offset));
    sprite->setRotation(libp::randf(360));
    // With a drop every 0.04 s and a fade of 0.4 s, a trail has about ten sprites at a time. They
    // belong to the layer, so they stay behind as the followed node moves on and fade out even
    // after the trail has ended.
    sprite->run(sequence(fadeOut(0.4F), removeSelf()));
    return sprite;
}

void dropDust(Node& layer, const Node& followed)
{
    dropSprite(layer, "ani_accel_p0.png", followed.getPosition(), {20, 20})->setScale(2);
}

} // namespace

Node* createParticleAbsorb()
{
    return createEmitter(Absorb);
}

Node* createParticleTakeGold()
{
    return createEmitter(TakeGold);
}

Node* createParticleShieldOn()
{
    return createEmitter(ShieldOn);
}

Node* createParticleShieldOff()
{
    return createEmitter(ShieldOff);
}

Node* createParticleJump()
{
    return createEmitter(Jump);
}

Node* createParticleTest()
{
    return createEmitter(Stars);
}

Node* createParticleSpawn()
{
    Node* root = Node::create();

    chance::Spokes rays = sparkSpokes();
    for (int i = 0; i < SpawnSparks; ++i) {
        const Vec2 offset = polar(chance::wholeBetween(100, 150), rays.next());
        flyOut(*addSpawnSpark(*root, "ani_spawn_p0.png", {}), offset, 0.75F);
    }

    chance::Spokes sparkles = sparkSpokes();
    for (int i = 0; i < SpawnSparks; ++i) {
        const Vec2 position = polar(chance::wholeBetween(45, 70), sparkles.next());
        Node* sparkle = addSpawnSpark(*root, chance::frame("ani_spawn_p%0.png", 1, 4), position);
        twinkle(*sparkle, 0.525F + libp::randf(0.525F), 0.225F);
    }

    // The last sparkle waits at most 0.525 + 0.525 s and shows for 2 * 0.225 s, which makes 1.5 s.
    // A longer wait or fade needs a later removal, or it is cut off.
    root->run(sequence(delay(1.5F), removeSelf()));
    return root;
}

Node* createParticleDead(int outfit, float rotation, const Pace& pace)
{
    // Asked once and shared, so that the portrait, the blast and the removal of the root end
    // together even if the replay's speed changes meanwhile.
    const long long duration = pace.ms(1000);
    Node* root = Node::create();
    addDyingPortrait(*root, outfit, rotation, duration);
    addDeathBlast(*root, duration);
    after(root, pace.ms(400), [root] { root->addChild(createEmitter(DeathBurst)); });
    after(root, duration, [root] { root->removeFromParent(); });
    return root;
}

Node* createParticleBorn(int outfit, float rotation, const Pace& pace)
{
    // The callbacks below ask for more times when they run. A frozen pace keeps those in step with
    // the removal, which is scheduled now; otherwise a change of speed could cut the rays short.
    const Pace steady = pace.frozen();
    Node* root = Node::create();
    addBirthGlow(*root, steady);
    // The callbacks run after this function has returned, so they copy what they need, the pace
    // included.
    after(root, steady.ms(600), [=] {
        addNewbornPortrait(*root, outfit, rotation, steady);
        root->addChild(createEmitter({"ani_born_p0.png", swirl(8, steady.seconds(1), {110})}));
        addBirthRays(*root, steady);
    });
    after(root, steady.ms(750), [=] { addBirthSparkles(*root, steady); });
    after(root, steady.ms(BirthMs), [root] { root->removeFromParent(); });
    return root;
}

Node* createParticleRing(const std::string& frame, int count, float radius, float spread)
{
    Node* ring = Node::create();
    for (int i = 0; i < count; ++i) {
        const float distance = radius + libp::randf(spread);
        Node* sprite = addSprite(*ring, frame, at(polar(distance, libp::randf(2 * Pi))));
        // At least 55, so that no sprite is too faint to see.
        sprite->setOpacity(55 + libp::rand(200));
        sprite->setScale(0.8F + libp::randf(0.2F));
    }
    return ring;
}

Node* createParticleMissile(Node& layer, const Node& followed)
{
    return createTrail([&layer, &followed] {
        const auto channel = [] { return static_cast<std::uint8_t>(libp::rand(255)); };
        // The scatter follows the size of the node at each drop: at a scale of 0.5 the sparks fall
        // up to 30 away on each axis.
        const Vec2 reach = Vec2{followed.getScaleX(), followed.getScaleY()} * 60;
        Node* spark = dropSprite(layer, "ani_wizard_ptc.png", followed.getPosition(), reach);
        spark->setColor({channel(), channel(), channel()});
        spark->setOpacity(followed.getOpacity());
    });
}

Node* createParticleAccel0(Node& layer, const Node& followed)
{
    return createTrail([&layer, &followed] { dropDust(layer, followed); });
}

Node* createParticleAccel1(Node& layer, const Node& followed, const CharacterObject& charger)
{
    return createTrail([&layer, &followed, &charger] {
        // Being halted outweighs the rush: a charger with both buffs drops nothing, and the trail
        // resumes by itself once only the rush is left.
        if (charger.hasBuff(BuffType::Rush) && !charger.hasBuff(BuffType::Halted))
            dropDust(layer, followed);
    });
}

Node* createMonsterTrail(Node& layer, const Node& followed, const CharacterObject& monster)
{
    // Maps may hold this kind, which runs as fast as the sprinter, though the game has no pictures of it.
    constexpr int SecondSprinter = 5;

    switch (monster.info.monster_type()) {
    case MonsterKind::Sprinter:
    case SecondSprinter: return createParticleAccel0(layer, followed);
    case MonsterKind::Charger: return createParticleAccel1(layer, followed, monster);
    default: return nullptr;
    }
}
