/*
 * Emits white squares of known speed, size and life, steps a fixed number of frames and checks
 * pixels or counts against the result worked out by hand. Most settings leave out variance, so
 * that positions can be predicted.
 */
#include "engine/effects/ParticleSystem.h"

#include "foundation/geometry/random.h"
#include "support/EngineFixture.h"

#include <set>

namespace engine {
namespace {

class Particles : public EngineFixture {
protected:
    // As an end colour this keeps a particle from fading, so that its brightness doesn't depend on
    // its age.
    static constexpr RgbaF Solid{1, 1, 1, 1};

    // World and window have the same size, so a point is a pixel. The fixed seed makes random
    // choices repeat from run to run.
    Particles() : EngineFixture({400, 400}, {400, 400}) { libp::seed_random(1); }

    /// White squares from the middle of the screen.
    ParticleSystem* emit(const ParticleSettings& settings)
    {
        auto* system = scene().addChild(ParticleSystem::create(SpriteFrame::of(Texture::white()), settings));
        system->setPosition(200, 200);
        return system;
    }
};

TEST_F(Particles, FlyAlongTheirAngleAndFade)
{
    emit({.count = 1, .life = {2}, .speed = {100}, .size = {20}, .angle = {90}});

    step(60);

    // After one second the square is centred 100 points up, at (200, 300), and reaches 10 to each
    // side, which leaves 312 outside. Half its life is over, hence half of white.
    EXPECT_TRUE(shows({192, 292}, {128, 128, 128}));
    EXPECT_TRUE(shows({208, 308}, {128, 128, 128}));
    EXPECT_TRUE(shows({200, 312}, colors::Black));
}

TEST_F(Particles, ArePulledBackAndTurnedAboutTheEmitter)
{
    const ParticleSettings straight{
        .count = 1, .life = {9}, .speed = {200}, .size = {8}, .endColor = Solid, .angle = {0}};
    ParticleSettings pulled = straight;
    pulled.radialAcceleration = {-800};
    ParticleSettings turned = straight;
    turned.tangentialAcceleration = {-400};
    emit(pulled);
    emit(turned);

    step(15);

    // After a quarter of a second the pulled one is at 200 * 0.25 - 800 * 0.25² / 2 = 25 points
    // from the emitter. The turned one has drifted about 12 points down. Without either force both
    // would cover (250, 200).
    EXPECT_TRUE(shows({226, 200}, colors::White));
    EXPECT_TRUE(shows({248, 189}, colors::White));
    EXPECT_TRUE(shows({250, 200}, colors::Black));
}

TEST_F(Particles, ComeAtTheirRateUpToTheirCountAndAreReplaced)
{
    const ParticleSystem* system = emit({.count = 10, .life = {1}, .emissionRate = 21});

    step(15);
    // 21 a second for a quarter of a second makes 5.25, so five are out.
    EXPECT_EQ(system->getParticleCount(), 5);
    step(40);
    EXPECT_EQ(system->getParticleCount(), 10);
    step(120);
    // The first ones have died by now. One place may be waiting for the next emission, so 9 is
    // allowed.
    EXPECT_GE(system->getParticleCount(), 9);
}

TEST_F(Particles, StayBehindOrFollowAMovingEmitter)
{
    for (const ParticleMotion motion : {ParticleMotion::Free, ParticleMotion::Relative}) {
        auto* system = emit({.count = 1, .life = {9}, .size = {20}, .motion = motion, .endColor = Solid});
        step();
        system->setPosition(300, 200);
        step();

        const bool follows = motion == ParticleMotion::Relative;
        EXPECT_TRUE(shows({200, 200}, follows ? colors::Black : colors::White));
        EXPECT_TRUE(shows({300, 200}, follows ? colors::White : colors::Black));
        // The next pass expects black where this particle may be.
        system->removeFromParent();
    }
}

TEST_F(Particles, AddTheirLightAndSpinClockwise)
{
    constexpr RgbaF DarkRed{0.2F, 0, 0, 1};
    emit({.count = 3,
          .life = {99},
          .size = {100},
          .startColor = DarkRed,
          .endColor = DarkRed,
          .startSpin = {30}});

    step();

    // Three layers of 0.2 add up to 0.6 of 255, which is 153.
    EXPECT_TRUE(shows({200, 200}, {153, 0, 0}));
    // Turning clockwise by 30 degrees moves a corner from 45 to 15 degrees above the axis, just
    // beyond this point. Turned the other way, the mirrored point below would be covered instead.
    EXPECT_TRUE(shows({262, 217}, {153, 0, 0}));
    EXPECT_TRUE(shows({262, 183}, colors::Black));
    EXPECT_EQ(director.getDrawStats().drawCalls, 1);
}

TEST_F(Particles, EachDrawsItsOwnColourWithinTheVariance)
{
    std::set<int> greens;
    for (int attempt = 0; attempt < 12; ++attempt) {
        auto* system = emit({.count = 1, .life = {99}, .size = {9}, .startColorVariance = {0, 0.75F, 0, 0}});
        step();
        const Rgb color = pixelAt({200, 200});
        EXPECT_EQ(color.r, 255);
        // 1 - 0.75 leaves at least a quarter of 255, or 63 rounded down.
        EXPECT_GE(color.g, 63);
        greens.insert(color.g);
        system->removeFromParent();
    }
    EXPECT_GT(greens.size(), 2U);
}

} // namespace
} // namespace engine
