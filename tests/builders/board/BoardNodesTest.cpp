/*
 * Tests the nodes that NodeBuilder makes for a board: path tiles and halos, bridges, items and
 * starry backgrounds. Some tests look into the node tree through NodeFixture's helpers, by frame,
 * position, rotation and opacity. The seam tests capture the screen and compare pixels along a
 * track. The tests of pulses, blinking and drift advance the clock in chosen steps, and their
 * results depend on the total time as well as on the size of the steps.
 */
#include "builders/board/BoardNodes.h"

#include "builders/NodeFixture.h"
#include "builders/board/Backgrounds.h"
#include "engine/effects/ProgressTimer.h"
#include "engine/images/Image.h"
#include "support/FullMaze.h"

#include <set>
#include <span>

using namespace engine;

namespace {

class BoardNodes : public NodeFixture {
public:
    BoardNodes() { loadTrackSet(0); }
};

TEST_F(BoardNodes, TheHaloIsDrawnOverThePathAndTurnedToFaceItsWay)
{
    const PlayBoard board = fullMaze().board();
    const auto& tiles = NodeBuilder::createPathNode(board)->getChildren();
    ASSERT_EQ(tiles.size(), board.getPathPoints().size() + board.getBrelPoints().size());

    // The children are the path tiles first and then the halos, each group in the board's order,
    // so the halos start after the last path point.
    auto tile = tiles.begin() + std::ssize(board.getPathPoints());
    for (const BrelSpriteInfo& halo : board.getBrelPoints()) {
        const Node* node = *tile++;
        const Vec2 centre = node->toWorldSpace(node->getContentCenter());
        // The node's own x axis seen in world space, which shows the rotation whatever way it was
        // brought about.
        const Vec2 facing = node->toWorldSpace(node->getContentCenter() + Vec2{1, 0}) - centre;
        // Adding 4 keeps the remainder from being negative: a direction of -1 becomes 3. A Curved4
        // halo is expected unturned whatever its direction.
        const int quarter = halo.kind == BrelKind::Curved4 ? 0 : (halo.direction() + 4) % 4;
        const Vec2 expected = libp::unit_vector(static_cast<libp::QuadDirection>(quarter));
        EXPECT_NEAR((facing - expected).size(), 0, 0.01);
        EXPECT_EQ(node->getScaleY() < 0, halo.kind == BrelKind::Round && halo.flip() != 0);
    }
}

TEST_F(BoardNodes, EachPathTileShowsThePictureOfItsFormAndSides)
{
    // Two characters make one cell, and the lower left corner is (1, 1). The bar in column 2 of
    // the middle line is therefore the tile at (2, 1.5), and the end of the arrow's path in column
    // 8 of the top line is (5, 2).
    const PlayBoard board = BoardDrawing{
        .lines = {
            "+-+   +>+ +", //
            "  |      H ", //
            "+-+     + +"}}.board();
    const std::pair<libp::Point<float>, const char*> cases[]{
        {{2, 1.5}, "path_linear120.png"}, {{1.5, 2}, "path_linear003.png"}, {{1.5, 1}, "path_linear010.png"},
        {{2, 2}, "path_curved2.png"},     {{2, 1}, "path_curved1.png"},     {{1, 1}, "path_half0.png"},
        {{5, 2}, "path_half2.png"},
    };
    Node* paths = NodeBuilder::createPathNode(board);
    const auto& tiles = board.getPathPoints();
    for (const auto& [point, frame] : cases) {
        // A tile's index among the path points is also its index among the children, which leads
        // from a point on the board to the node that shows it.
        const auto tile = std::ranges::find(tiles, point, &PathSpriteInfo::point);
        ASSERT_NE(tile, tiles.end()) << frame;
        Node* shown = paths->getChildren().at(static_cast<std::size_t>(tile - tiles.begin()));
        EXPECT_THAT(sprites(paths, frame), testing::Contains(shown)) << frame;
    }
}

TEST_F(BoardNodes, AStraightTrackHasNoSeamAtAnyScale)
{
    const PlayBoard board =
        BoardDrawing{.lines = {"+>+-+-+-+-+-+-+-+", "|               |", "+-+-+-+-+-+-+-+-+"}}.board();
    Node* paths = put(NodeBuilder::createPathNode(board));

    // The fractional scales let tile borders fall between whole pixels, where a gap or an overlap
    // would show.
    for (const float scale : {1.F, 0.613F, 0.96F}) {
        paths->setScale(scale);
        const auto onTrack = [paths](float x) { return paths->toWorldSpace(path_node::toPosition({x, 1})); };
        const Image screen = director.capture();
        // Rows of the image count from the top, world coordinates from the bottom.
        const int row = screen.getHeight() - static_cast<int>(onTrack(2).y);
        const auto blueAt = [&](float x) { return screen.pixel(static_cast<int>(x), row)[2]; };

        const int track = blueAt(onTrack(2).x);
        // Makes sure that the row lies on the track. An evenly dark row beside it would pass the
        // comparison below as well.
        EXPECT_GT(track, 30);
        // Runs from cell 2 to cell 8 of the lower line, which keeps clear of the corners at 1 and
        // 9.
        for (float x = onTrack(2).x; x < onTrack(8).x; ++x)
            ASSERT_NEAR(blueAt(x), track, 3) << "at scale " << scale;
    }
}

/// A window of another size, and a track set.
class TrackSeams : public testing::WithParamInterface<std::tuple<PixelSize, int>>, public NodeFixture {
public:
    // The parameter is set before the fixture is constructed, so the base can already open the
    // window in its size.
    TrackSeams() : NodeFixture(std::get<0>(GetParam())) { loadTrackSet(std::get<1>(GetParam())); }
};

TEST_P(TrackSeams, StraightTracksAndTheirHaloShowNoSeamBetweenTiles)
{
    const PlayBoard board =
        BoardDrawing{.lines = {"+>+-+-+-+-+-+-+-+", "|               |", "+               +",
                               "|               |", "+               +", "|               |",
                               "+-+-+-+-+-+-+-+-+"}}
            .board();
    Node* paths = put(NodeBuilder::createPathNode(board));
    const Image screen = director.capture();
    const Transform toPixels = director.getScreen().toPixels();
    const auto pixelOf = [&](Vec2 cell) {
        return toPixels.apply(paths->toWorldSpace(path_node::toPosition(cell)));
    };
    // The width of a cell in pixels of this window, so that the strip examined below grows with
    // the window.
    const float cellPixels = pixelOf({1, 0}).x - pixelOf({0, 0}).x;

    // Along a straight run, every line parallel to the track, across the track and its glow, keeps its
    // colour: a seam would show as a darker or brighter dot where two tiles meet.
    struct Run {
        Vec2 from, to;
    };
    // One run on the upper side and one on the left side of the loop, both ending short of the
    // corners, where the picture rightly changes.
    for (const Run run : {Run{{3, 4}, {7, 4}}, Run{{1, 1.5F}, {1, 3.5F}}}) {
        const Vec2 start = pixelOf(run.from);
        const Vec2 end = pixelOf(run.to);
        const bool across = start.y == end.y;
        // Goes pixel by pixel over 0.45 of a cell on both sides of the middle: with cells of 100
        // pixels, from -45 to 45.
        for (float side = -0.45F * cellPixels; side <= 0.45F * cellPixels; ++side) {
            // Starting from the opposite extremes lets the first pixel set both bounds.
            std::array<int, 3> least{255, 255, 255};
            std::array<int, 3> most{0, 0, 0};
            for (float along = 0; along <= (end - start).size(); ++along) {
                const Vec2 at = start + (across ? Vec2{along, side} : Vec2{side, along});
                const auto pixel =
                    screen.pixel(static_cast<int>(at.x), screen.getHeight() - 1 - static_cast<int>(at.y));
                for (int channel = 0; channel < 3; ++channel) {
                    least[channel] = std::min<int>(least[channel], pixel[channel]);
                    most[channel] = std::max<int>(most[channel], pixel[channel]);
                }
            }
            // The channels are judged apart, since a seam may change one colour and leave the
            // others. A spread of up to 4 levels is accepted.
            for (int channel = 0; channel < 3; ++channel)
                ASSERT_LE(most[channel] - least[channel], 4)
                    << (across ? "across" : "upwards") << ", " << side << " pixels off the middle, channel "
                    << channel;
        }
    }
}

// Three windows by three track sets make nine runs, each with a fixture of its own.
INSTANTIATE_TEST_SUITE_P(WindowsAndSets, TrackSeams,
                         testing::Combine(testing::Values(PixelSize{1000, 562}, PixelSize{1334, 750},
                                                          PixelSize{1920, 1080}),
                                          testing::Values(0, 1, 2)));

TEST_F(BoardNodes, ABridgeLiesAlongItsPathAndLightsUpWithTheFocus)
{
    const PlayBoard board = fullMaze().board();
    for (const BridgeObject& bridge : board.getBridges()) {
        Node* node = NodeBuilder::createBridgeNode(bridge.index, &bridge);
        EXPECT_EQ(node->getRotation(), bridge.horizontal ? 0 : 90);
        // Both pictures are in the node from the start, and the focus only changes which of them
        // is seen. That is why this asks displays(), while the loop below finds hidden sprites
        // too.
        EXPECT_TRUE(displays(node, "bridge_off.png") && !displays(node, "bridge_on.png"));
        for (const auto& [axis, arm] : {std::pair{"bridge_axis_off.png", "bridge_off.png"},
                                        std::pair{"bridge_axis_on.png", "bridge_on.png"}}) {
            EXPECT_EQ(sprite(node, axis)->getRotation(), 90);
            // The arms are not set evenly about the axis.
            const auto arms = sprites(node, arm);
            ASSERT_EQ(arms.size(), 2U);
            EXPECT_EQ(arms[0]->getPosition(), (Vec2{1, 39}));
            EXPECT_EQ(arms[1]->getPosition(), (Vec2{1, -37}));
        }

        // Only the new state is checked here. The arms and axes of the lit picture were measured
        // above while it was still hidden.
        bridge_node::showFocus(*node, true);
        EXPECT_TRUE(displays(node, "bridge_on.png") && !displays(node, "bridge_off.png"));
    }
}

TEST_F(BoardNodes, EachItemHasItsPictureAndOnlyTheStarPulses)
{
    const std::pair<ItemType, const char*> items[]{
        {ItemType::Star, "obj_star.png"},     {ItemType::Invisible, "obj_invisible.png"},
        {ItemType::Shield, "obj_shield.png"}, {ItemType::Invincible, "obj_invincible.png"},
        {ItemType::Cannon, "obj_cannon.png"},
    };
    for (const auto& [type, frame] : items) {
        Node* item = put(NodeBuilder::createItemNode({.type = type}));
        // Stops at the star's first peak: the rest lasts about 629 ms and the step up 70 ms, so
        // the scale is 1.1 at about 699 ms. The other items must still be at 1.
        play(700);
        EXPECT_TRUE(displays(item, frame));
        EXPECT_NEAR(item->getScaleX(), type == ItemType::Star ? 1.1 : 1, 0.02) << frame;
    }
    // A value outside the handled types must raise an error instead of giving an empty node.
    EXPECT_ERROR(NodeBuilder::createItemNode({.type = ItemType{21}}),
                 "PlayScene::addItemNode() Not implemented type.");
    EXPECT_EQ(NodeBuilder::createItemTimer()->getPercentage(), 100);
}

TEST_F(BoardNodes, TheStarRestsThenBouncesThroughItsPulseOnEveryBeat)
{
    Node* star = put(NodeBuilder::createItemNode({.type = ItemType::Star}));
    // The beat is 1/1.1 s: a rest, then four steps of 70 ms to absolute scales.
    const std::pair<int, float> moments[]{{628, 1}, {699, 1.1F}, {769, 0.95F}, {839, 1.02F},
                                          {910, 1}, {1537, 1},   {1608, 1.1F}, {1678, 0.95F}};
    int now = 0;
    for (const auto& [ms, scale] : moments) {
        // now carries over from one moment to the next, so the times in the table count from the
        // start. Steps of 1 ms keep the samples close to the peaks.
        for (; now < ms; ++now)
            stepAfter(1);
        EXPECT_NEAR(star->getScaleX(), scale, 0.002) << "at " << ms << " ms";
        EXPECT_EQ(star->getScaleY(), star->getScaleX());
    }
}

TEST_F(BoardNodes, EachBackgroundStacksItsStarStripsWithTheirOwnLightAndSpeed)
{
    enum class Light { Steady, Blinking, Dark };
    // What is expected of one strip. Its stars come in pairs, so it holds twice as many sprites as
    // pairs, and driftMs is the time it takes to move 2048 units to the left.
    struct Strip {
        const char* frame;
        std::size_t pairs;
        float driftMs;
        Light light;
    };
    const std::array play{
        Strip{"bg_star0.png", 30, 40'000, Light::Blinking}, Strip{"bg_star1.png", 40, 60'000, Light::Steady},
        Strip{"bg_star3.png", 80, 80'000, Light::Dark}, Strip{"bg_star3.png", 80, 80'000, Light::Dark},
        Strip{"bg_star3.png", 80, 80'000, Light::Dark}};
    const std::array calm{Strip{"bg_star1.png", 40, 60'000, Light::Steady},
                          Strip{"bg_star0.png", 30, 40'000, Light::Steady}};

    for (const bool inPlay : {true, false}) {
        scene().removeAllChildren();
        Node* sky = scene().addChild(inPlay ? NodeBuilder::createPlayBackground(0)
                                            : NodeBuilder::createDefaultBackground(0));
        // The two arrays differ in length and so in type; a span lets one loop serve both.
        const std::span<const Strip> strips = inPlay ? std::span<const Strip>(play) : calm;
        // Child 0 is not a star strip, so strip i is child i + 1.
        ASSERT_EQ(sky->getChildren().size(), strips.size() + 1);
        for (std::size_t i = 0; i < strips.size(); ++i) {
            const Strip& expected = strips[i];
            const auto stars = sprites(sky->getChildren().at(i + 1), expected.frame);
            ASSERT_EQ(stars.size(), 2 * expected.pairs) << expected.frame;

            std::set<int> brightness;
            for (const Sprite* star : stars) {
                const float hundredths = star->getScaleX() * 100;
                // Scales lie between 0.3 and 1, with a hundredth of a percent point of slack for
                // rounding.
                EXPECT_TRUE(hundredths >= 29.99F && hundredths <= 100.01F) << star->getScaleX();
                // Only blinking stars run actions of their own. The dark strips change their light
                // too, but not through actions on the single stars.
                EXPECT_EQ(star->hasActions(), expected.light == Light::Blinking);
                brightness.insert(star->getOpacity());
            }
            switch (expected.light) {
            case Light::Steady:
                // The set is sorted, so its first element is the faintest star of the strip.
                EXPECT_GE(*brightness.begin(), 105);
                EXPECT_GT(brightness.size(), 1U) << "each pair draws its own brightness";
                break;
            case Light::Blinking: EXPECT_THAT(brightness, testing::ElementsAre(Opaque)); break;
            case Light::Dark: EXPECT_THAT(brightness, testing::ElementsAre(0)); break;
            }
        }

        stepAfter(1000);
        // After one second the strip of 40 seconds is at -1000 / 40000 * 2048 = -51.2, and the one
        // of 80 seconds at -25.6.
        for (std::size_t i = 0; i < strips.size(); ++i)
            EXPECT_NEAR(sky->getChildren().at(i + 1)->getPosition().x, -1000 / strips[i].driftMs * 2048, 0.25)
                << strips[i].frame;
    }
}

TEST_F(BoardNodes, TheBlinkingStarsGoOutForAMomentEveryFourSecondsWithTheirTwins)
{
    Node* sky = scene().addChild(NodeBuilder::createPlayBackground(0));
    const auto stars = sprites(sky->getChildren().at(1), "bg_star0.png");
    // -1 marks a star that has not dimmed yet. Twins sit next to each other in the list, at i and
    // i + 1.
    std::vector<int> firstDark(stars.size(), -1);
    std::vector<int> darkFrames(stars.size(), 0);
    for (int ms = 10; ms <= 8000; ms += 10) {
        stepAfter(10);
        for (std::size_t i = 0; i < stars.size(); ++i) {
            // Every frame below full opacity counts as dark, so the fades out and in are included.
            if (stars[i]->getOpacity() == Opaque)
                continue;
            if (firstDark[i] < 0)
                firstDark[i] = ms;
            ++darkFrames[i];
        }
    }
    for (std::size_t i = 0; i < stars.size(); i += 2) {
        EXPECT_EQ(firstDark[i + 1], firstDark[i]);
        // With a second of dimming in every four, a star is bright for at most three seconds
        // before its first blink; the 10 ms more are one frame.
        EXPECT_LE(firstDark[i], 3010);
        // Out over half a second and back over another, twice in eight seconds.
        EXPECT_NEAR(darkFrames[i], 2 * 100, 4);
    }
}

TEST_F(BoardNodes, EveryStarHasATwinHalfAStripAway)
{
    Node* sky = NodeBuilder::createDefaultBackground(0);
    const auto stars = sprites(sky, "bg_star1.png");
    ASSERT_EQ(stars.size(), 80U);
    for (std::size_t i = 0; i < stars.size(); i += 2) {
        // Once the strip has drifted 2048 units to the left, each twin stands exactly where its
        // partner began, with the same size and light, so the sky looks as it did at the start.
        EXPECT_EQ(stars[i + 1]->getPosition(), (stars[i]->getPosition() + Vec2{2048, 0}));
        EXPECT_EQ(stars[i + 1]->getScaleX(), stars[i]->getScaleX());
        EXPECT_EQ(stars[i + 1]->getOpacity(), stars[i]->getOpacity());
    }
    EXPECT_TRUE(sprites(sky, "bg_star3.png").empty());
}

TEST_F(BoardNodes, StripsDriftAtTheirOwnSpeedsAndTwinkleInTurn)
{
    const auto& strips = scene().addChild(NodeBuilder::createPlayBackground(0))->getChildren();
    // Reads the strip's first star as a sample for the whole strip.
    const auto light = [&](int strip) { return sprite(strips.at(strip), "bg_star3.png")->getOpacity(); };

    play(1500);
    EXPECT_THAT((std::array{light(3), light(4), light(5)}), testing::ElementsAre(255, 0, 0));
    play(2000);
    EXPECT_THAT((std::array{light(3), light(4), light(5)}), testing::ElementsAre(0, 255, 0));

    // Brings the total to 20 seconds. The strip of 40 seconds is then half way through its 2048
    // units, at -1024, and child 0 has moved by a fifth of half its width.
    stepAfter(16'500);
    EXPECT_FLOAT_EQ(strips[0]->getPosition().x, -0.2F * strips[0]->getContentSize().width / 2);
    EXPECT_EQ(strips[1]->getPosition(), (Vec2{-1024, 375}));
}

TEST_F(BoardNodes, ATwinkleCarriedPastItsFadeBySlowFramesKeepsItsLastLightUntilTheNextPeriod)
{
    const auto& strips = scene().addChild(NodeBuilder::createPlayBackground(0))->getChildren();
    const auto light = [&] { return sprite(strips.at(3), "bg_star3.png")->getOpacity(); };

    play(2400);
    // Kept as measured, since the checks after the long steps ask for exactly this value and not
    // for one near 102.
    const int fading = light();
    EXPECT_NEAR(fading, 102, 1);
    // One frame from 2400 to 3600 ms skips the rest of the fade, so no frame falls within it to
    // bring the light down to 0. The next step, to 6000 ms, leaves the light alone as well.
    stepAfter(1200);
    EXPECT_EQ(light(), fading);
    stepAfter(2400);
    EXPECT_EQ(light(), fading);
    // Short frames just after 6000 ms fall into the new period, which sets the light afresh from
    // near 0.
    play(100);
    EXPECT_LT(light(), 30);
}

} // namespace
