/*
 * Lays out the backdrop and shifts part of it with the carousel. The sky and the two star fields
 * are strips that hold their pattern twice, marked on the scene so that `scrollBackground` can
 * find them by number; `initBackground` therefore has to run first. The lights and the search
 * frame are not marked and do not scroll.
 */
#include "builders/board/Backgrounds.h"
#include "builders/dialogs/TextNodes.h"
#include "engine/actions/Actions.h"
#include "foundation/geometry/random.h"
#include "scenes/level/LevelScene.h"

using namespace engine;

namespace {

/// The stars repeat after this width.
constexpr int StarFieldWidth = 2048;
constexpr int StarFieldHeight = 1002;

/// How far a strip moves for each point that the carousel does.
struct Parallax {
    int strip;
    // At a share of 0.04, a carousel at -1000 puts the strip at -40.
    double share;
};

constexpr Parallax Parallaxes[]{
    {level_scene::Sky, 0.04}, {level_scene::NearStars, 0.06}, {level_scene::FarStars, 0.08}};

struct Flash {
    const char* frame;
    Vec2 position;
    float scale;
    float rotation;
    float pause;
};

constexpr Flash Flashes[]{
    {"level_bg_ani0.png", {260, 160}, 0.85F, 30, 1.5F},
    {"level_bg_ani1.png", {700, 300}, 0.7F, 0, 2.5F},
    {"level_bg_ani0.png", {1120, 600}, 1, 0, 3.5F},
};

/// With room for two patterns side by side, and some of it left of the screen.
Node* addStrip(Node& layer, Size pattern)
{
    // The anchor counts in the doubled width: with a pattern of 2048, a fifth of 4096 leaves about
    // 819 left of the layer's edge.
    Node* strip = addGroup(layer, at(0, layer.getContentCenter().y).anchored({0.2F, 0.5F}));
    strip->setContentSize({2 * pattern.width, pattern.height});
    return strip;
}

Node* addSky(Node& layer)
{
    Sprite* left = createSprite("bg_level.jpg");
    const Size size = left->getContentSize();
    Node* strip = addStrip(layer, size);
    // The copies are centred at half and at one and a half widths, so they meet edge to edge.
    place(*strip, left, at(size.center()).tagged(background::LeftImage));
    addSprite(*strip, "bg_level.jpg", at(size.center() + Vec2{size.width, 0}).tagged(background::RightImage));
    return strip;
}

void addLights(Node& layer)
{
    Node* lights = addGroup(layer, at(0, 0));
    addSprite(*lights, "bg_level_brel.png", at(-360, -120).anchored(anchor::BottomLeft));
    for (const Flash& flash : Flashes) {
        Sprite* sprite = addSprite(*lights, flash.frame, at(flash.position).scaled(flash.scale).layered(1));
        sprite->setRotation(flash.rotation);
        sprite->setOpacity(0);
        // With the fades of 0.2 and 3, the three rounds last 4.7, 5.7 and 6.7, so the flashes
        // drift out of step with one another.
        sprite->run(repeatForever(sequence(delay(flash.pause), fadeIn(0.2F), fadeOut(3))));
    }
}

Node* addStars(Node& layer, const char* frame, int pairs)
{
    Node* strip = addStrip(layer, {StarFieldWidth, StarFieldHeight});
    for (int pair = 0; pair < pairs; ++pair) {
        const Vec2 position{static_cast<float>(libp::rand(StarFieldWidth)),
                            static_cast<float>(libp::rand(StarFieldHeight))};
        const float scale = static_cast<float>(libp::rand(70) + 30) * 0.01F;
        const int opacity = libp::rand(150) + 105;
        // Both copies share place, size and opacity, so the right half repeats the left: a star at
        // 100 appears again at 2148.
        for (const Vec2 shift : {Vec2{}, Vec2{StarFieldWidth, 0}})
            addSprite(*strip, frame, at(position + shift).scaled(scale))->setOpacity(opacity);
    }
    return strip;
}

void addSearchFrame(Node& layer)
{
    Sprite* frame = addSprite(layer, "level_frame_a0.png", docked(Dock::Left, -18, 20));
    Sprite* plate = addSprite(*frame, "level_frame_a1.png", centered(0, -162));
    addLocalizedText(*plate, FontId::Small, "steal_gems_and_trophy");
    addSprite(*frame, "level_search.png", centered(0, 110));
}

} // namespace

void LevelScene::initBackground(Node& layer)
{
    addMarkedNode(level_scene::Sky, addSky(layer));
    addLights(layer);
    addMarkedNode(level_scene::NearStars, addStars(layer, "bg_star1.png", 40));
    addMarkedNode(level_scene::FarStars, addStars(layer, "bg_star0.png", 30));
    addSearchFrame(layer);
}

void LevelScene::scrollBackground()
{
    // Positions are set outright from `pivot_x`, not added up, so no rounding error gathers over
    // the frames.
    for (const Parallax& parallax : Parallaxes)
        getMarkedNode(parallax.strip)->setPositionX(static_cast<float>(pivot_x * parallax.share));
}
