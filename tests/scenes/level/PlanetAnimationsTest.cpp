/*
 * Plays the planets' animations at hand-picked game times and checks position, opacity, stacking
 * and lifetime of the nodes they move. build makes a page from a sample record, and when runs
 * playPlanetAnimation on it, so no test waits for a clock. The page keeps its nodes from one call
 * to the next, so the order of the times matters and a node's pointer can be held to see whether
 * it is reused.
 */
#include "scenes/level/planets/PlanetAnimations.h"

#include "builders/NodeFixture.h"
#include "game/rules/AppConst.h"
#include "scenes/level/LevelProgress.h"
#include "scenes/level/planets/Planet.h"
#include "scenes/level/planets/PlanetPage.h"
#include "support/SampleUser.h"
#include "ui/widgets/Controls.h"

#include <numbers>

using namespace planet_page;
using engine::Node;
using engine::Vec2;

namespace {

class PlanetAnimations : public NodeFixture {
protected:
    void build(int index, bool open = true)
    {
        libp::DynamicMap<std::string> record = sampleUser();
        libp::DynamicMap<long long> stars;
        // A planet is opened by one star on the last level of the planet before it; for planet 3
        // that is the last level of planet 2. A closed planet gets an empty star map.
        if (open)
            stars.insert_override(levelKey(index - 1, AppConst::LevelsPerPlanet - 1), 1);
        LocalUserDataBaseRef<false>(record).single_record(stars);
        // Kept beside the page because when() hands both values to the animation, and they must
        // describe the page that was built.
        planet = index;
        unlocked = open;
        page = put(createPlanetPage(planet, LevelProgress(LocalUserDataBaseRef<true>(record))));
    }

    /// The page at that game time.
    Node* when(long long time)
    {
        playPlanetAnimation(planet, *page, time, unlocked);
        return page;
    }

    Node& body() const { return marked(*page, PlanetNode); }
    Node& face() const { return marked(*page, Face); }

    int planet = 0;
    bool unlocked = true;
    InteractiveNode* page = nullptr;
};

TEST_F(PlanetAnimations, EveryPlanetFloatsAndOnlyAnOpenOnePulses)
{
    // The length of one full float in milliseconds, by planet index. The planet is 30 above its
    // rest after half of it and back at rest at the end.
    constexpr std::array Periods{4000, 3000, 3000, 5000, 6000, 5000, 3500, 8000, 5000};
    for (int index = 0; index < AppConst::PlanetCount; ++index) {
        SCOPED_TRACE(index);
        build(index);
        const float rest = body().getPosition().y;
        // Steps of 50 divide each half period, so both loops end exactly on the extreme: 3500 / 2
        // is 1750, which is 35 steps.
        for (int time = 0; time <= Periods.at(index) / 2; time += 50)
            when(time);
        EXPECT_FLOAT_EQ(body().getPosition().y, rest + 30);
        EXPECT_EQ(marked(*page, Back).getOpacity(), 255);
        for (int time = Periods.at(index) / 2; time <= Periods.at(index); time += 50)
            when(time);
        EXPECT_FLOAT_EQ(body().getPosition().y, rest);
        EXPECT_EQ(marked(*page, Back).getOpacity(), 0);
    }

    build(Planet::Totem, /*open=*/false);
    // Half of Totem's 3500 cycle, the top of the float. A closed planet still rises, but nothing
    // is drawn on its face.
    when(1750);
    EXPECT_FLOAT_EQ(body().getPosition().y, page->getExtra<Vec2>().y + 30);
    EXPECT_TRUE(face().getChildren().empty());
}

TEST_F(PlanetAnimations, ATimedSpriteLivesStrictlyInsideItsScaledWindow)
{
    build(Planet::Meadow);
    const auto butterflyAt = [this](long long time) {
        when(time);
        return face().getChildByTag(1310000);
    };
    // The window runs from 240 to 1200 with both ends excluded: nothing at 240, a butterfly at
    // 241, nothing again at 1200. Its middle, (240 + 1200) / 2 = 720, is where position and full
    // opacity are checked.
    EXPECT_EQ(butterflyAt(240), nullptr);
    const Node* butterfly = butterflyAt(241);
    ASSERT_NE(butterfly, nullptr);
    EXPECT_EQ(butterflyAt(720), butterfly);
    EXPECT_EQ(butterfly->getPosition(), Vec2(240, 275));
    EXPECT_EQ(butterfly->getOpacity(), 255);
    EXPECT_EQ(butterflyAt(1200), nullptr);
}

TEST_F(PlanetAnimations, TurbosLastFrameFadesOnAcrossTheEndOfTheCycle)
{
    build(Planet::Turbo);
    const Node* lights = sprite(when(2999), "level_ani_f0_a2.png");
    const int opacity = lights->getOpacity();
    // The cycle ends at 3000. The same node must carry on with almost the same opacity, since a
    // new one would show as a flicker; 400 into the next cycle it is gone.
    EXPECT_EQ(sprite(when(3000), "level_ani_f0_a2.png"), lights);
    EXPECT_NEAR(lights->getOpacity(), opacity, 1);
    EXPECT_TRUE(sprites(when(3400), "level_ani_f0_a2.png").empty());
}

TEST_F(PlanetAnimations, TurbosLastFrameLiesUnderTheFirstWhenBothAppearTogether)
{
    build(Planet::Turbo);
    // The first call on a new page, so both frames are created in one pass and their order among
    // the children is decided there. The child listed first is drawn beneath the other.
    when(200);
    const auto& shown = face().getChildren();
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(shown.at(0)->getTag(), 1300002);
    EXPECT_EQ(shown.at(1)->getTag(), 1300000);
}

TEST_F(PlanetAnimations, VortexsMoonPassesLargeInFrontAndSmallBehind)
{
    build(Planet::Vortex);
    const Node& moon = *body().getChildByTag(VortexMoonA);
    when(1000);
    EXPECT_EQ(moon.getPosition(), Vec2(-90, 30));
    // The moon's size and depth change together: at 2000 it has 1.4 times its base scale of 0.35
    // and lies in front of the face, and half a cycle of 8000 later it has 0.6 times that scale
    // and lies behind.
    when(2000);
    EXPECT_FLOAT_EQ(moon.getScaleX(), 1.4F * 0.35F);
    EXPECT_GT(moon.getZOrder(), face().getZOrder());
    when(6000);
    EXPECT_FLOAT_EQ(moon.getScaleX(), 0.6F * 0.35F);
    EXPECT_LT(moon.getZOrder(), face().getZOrder());
}

TEST_F(PlanetAnimations, MandalaLightsUpFromTheInside)
{
    build(Planet::Mandala);
    const Node& inner = *body().getChildByTag(MandalaInnerLight);
    const Node& outer = *body().getChildByTag(MandalaOuterLight);
    // The inner light is practically full before the outer one has begun to show; one unit of
    // tolerance allows for rounding.
    when(750);
    EXPECT_NEAR(inner.getOpacity(), 255, 1);
    EXPECT_EQ(outer.getOpacity(), 0);
    when(2500);
    EXPECT_EQ(outer.getOpacity(), 255);
}

TEST_F(PlanetAnimations, TotemsEmberFliesFadesAndStartsOver)
{
    build(Planet::Totem);
    const Vec2 start = face().getContentCenter() + Vec2{-30, -20};
    // A quarter of the 3500 cycle. Spark and trail must share a position here, as the trail is
    // drawn behind the moving spark.
    when(875);
    const Node& spark = *face().getChildByTag(1310000);
    const Node& trail = *face().getChildByTag(1320000);
    EXPECT_EQ(spark.getPosition(), start + Vec2(-67.5F, -22.5F));
    EXPECT_EQ(trail.getPosition(), spark.getPosition());
    EXPECT_FLOAT_EQ(trail.getRotation(), -32.5F);

    when(1500);
    EXPECT_EQ(spark.getOpacity(), 0);
    // 175 into the second cycle the trail is still invisible, which is why the odd rotation
    // checked below cannot be seen.
    when(3500 + 175);
    EXPECT_EQ(trail.getOpacity(), 0);
    // Its rotation unit is given the swing's first degrees, -20, as radians; clockwise that is about 1146
    // degrees.
    EXPECT_NEAR(trail.getRotation(), 20 * 180 / std::numbers::pi_v<float>, 1e-2);
    when(3500 + 350);
    EXPECT_FLOAT_EQ(trail.getRotation(), -20) << "its swing turns it as soon as it flies";
    when(3500 + 350);
    EXPECT_EQ(spark.getPosition(), start);
    EXPECT_EQ(spark.getOpacity(), 255);
    // The count after one full cycle and two passes at the same time; nodes that piled up instead
    // of being reused would raise it.
    EXPECT_EQ(face().getChildren().size(), 9U);
}

} // namespace
