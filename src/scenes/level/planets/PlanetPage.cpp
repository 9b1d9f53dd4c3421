/*
 * Builds one page of the planet map out of a layout file, the planet's pictures and the player's
 * progress. createPlanetPage reads the positions first, then adds the planet, its trail and the
 * level buttons. The planet's pictures hang in one body node, so they move and scale together,
 * while every button hangs on the page itself. Nodes that are needed again later are either marked
 * on the page or tagged in their parent, and the decorations rely on those marks while the page is
 * still being built.
 */
#include "scenes/level/planets/PlanetPage.h"

#include "builders/dialogs/TextNodes.h"
#include "engine/actions/Actions.h"
#include "foundation/numbers/scan.h"
#include "foundation/serializer/DynamicNetTextSerializer.h"
#include "game/rules/AppConst.h"
#include "scenes/level/LevelProgress.h"
#include "scenes/level/planets/Planet.h"
#include "services/files/ResourceBank.h"
#include "ui/widgets/Controls.h"

#include <array>

using namespace engine;
using namespace planet_page;

namespace {

/// Of the bubble and the name, in the planet node.
constexpr int LabelZ = 100;

struct PageLayout {
    Vec2 planet;
    std::array<Vec2, AppConst::LevelsPerPlanet> levels;
};

/// Two numbers with any one character between them.
Vec2 parsePosition(const std::string& text)
{
    Vec2 position;
    // The scan's result serves as the number of characters it read, with 0 for no number. For
    // "120,45" it is 3, so the second number starts at index 4, past the separator. The test
    // against the full size has to come before the second scan, which would otherwise start beyond
    // the end of a text such as "120".
    const auto length = static_cast<std::size_t>(scan_f4(text.c_str(), &position.x));
    if (length == 0 || length == text.size() || scan_f4(text.c_str() + length + 1, &position.y) == 0)
        throw libp::error(libp::make_str("LevelScene::createLevelList() %0 is not a position.", text));
    return position;
}

PageLayout loadLayout(int planet)
{
    const auto file = ResourceBank::instance()->load(libp::make_str("level_offset_%0.ns", planet));
    const libp::Dynamic table = DynamicNetTextSerializer::instance()->deserialize(file.make_str().c_str());
    const auto& entries = table.cast<libp::DynamicList>();

    // Entry 0 is the planet, so the levels are shifted by one: level 0 is read from entry 1 and
    // level 9 from entry 10.
    PageLayout layout{parsePosition(entries.get<std::string>(0)), {}};
    for (int level = 0; level < AppConst::LevelsPerPlanet; ++level)
        layout.levels.at(level) = parsePosition(entries.get<std::string>(level + 1));
    return layout;
}

/// A planet's own pictures go by a number that is not its index.
std::string pictureOf(int planet, const char* pattern)
{
    return libp::make_str(pattern, AppConst::PlanetImage().at(planet));
}

Sprite& addFace(InteractiveNode& page, int planet)
{
    // The face is a child of the planet node but is marked on the page, so it is found through the
    // page like the other parts. The planet node has to be marked before this runs.
    Sprite* face = addSprite(marked(page, PlanetNode), pictureOf(planet, "level_planet_f%0.png"),
                             centered().scaled(0.5F));
    page.addMarkedNode(Face, face);
    return *face;
}

void stackBackAndFace(const InteractiveNode& page, int backZ, int faceZ)
{
    // Needs both marks, so it works for an open planet only; a locked one has no Back.
    marked(page, Back).setZOrder(backZ);
    marked(page, Face).setZOrder(faceZ);
}

void addSpinningMoon(Node& body, const char* frame, int tag, float secondsPerTurn)
{
    Sprite* moon = addSprite(body, frame, centered().scaled(0.35F).tagged(tag));
    // The same scale as above, 0.35, in percent. It has to change together with that number,
    // because an animation that resizes the moon takes its full size from here.
    moon->setUserData(35);
    // With turns of 5 and 7 seconds, two moons that start together are both back at their first
    // angle after 35 seconds.
    moon->run(repeatForever(rotateBy(secondsPerTurn, 360)));
}

// Adds what a single planet has beyond its back and face. It runs after those two are marked,
// since several cases restack or move them; a planet without a case keeps the common look.
void addDecorations(InteractiveNode& page, int planet)
{
    Node& body = marked(page, PlanetNode);
    switch (planet) {
    case Planet::Halo:
        stackBackAndFace(page, 10, 20);
        // Starts at scale 0, so it can't be seen until something makes it grow; the user data
        // names the full size, 50 percent. Layer 21 is just above the face at 20.
        addSprite(body, "level_ani_f3_a0.png", at(25, 90).scaled(0).layered(21).tagged(HaloAurora))
            ->setUserData(50);
        break;
    case Planet::Vortex:
        // Replaces the 1.6 that addPlanet gave the node, so the bubble and the name shrink with
        // the planet. A locked Vortex never gets here and keeps 1.6.
        body.setScale(1.4F);
        stackBackAndFace(page, 20, 21);
        addSpinningMoon(body, "level_ani_f9_a0.png", VortexMoonA, 5);
        addSpinningMoon(body, "level_ani_f9_a1.png", VortexMoonB, 7);
        break;
    case Planet::Circuit:
        stackBackAndFace(page, 10, 20);
        page.addMarkedNode(Gear, addSprite(body, "level_ani_f2_a0.png"));
        break;
    case Planet::Mandala:
        // Both lights start fully transparent and differ only in picture, layer and tag.
        addSprite(body, "level_ani_f5_a0.png", centered().scaled(0.5F).layered(1).tagged(MandalaInnerLight))
            ->setOpacity(0);
        addSprite(body, "level_ani_f5_a1.png", centered().scaled(0.5F).layered(2).tagged(MandalaOuterLight))
            ->setOpacity(0);
        // Overrides the centred place and the scale of 1.02 that addOpenPlanet gave the back.
        marked(page, Back).setPosition(0, 7);
        marked(page, Back).setScale(1);
        break;
    default: break;
    }
}

void addOpenPlanet(InteractiveNode& page, int planet, bool isHome)
{
    Node& body = marked(page, PlanetNode);
    Sprite* back = addSprite(body, pictureOf(planet, "level_planet_b%0.png"), centered().scaled(1.02F));
    // Transparent at first; the glow shows once its opacity is raised.
    back->setOpacity(0);
    page.addMarkedNode(Back, back);
    addFace(page, planet);
    addDecorations(page, planet);

    // The button is a child of the page, not of the body. Its 240 by 280 touch area therefore
    // isn't multiplied by the body's scale and stays put while the planet floats.
    page.addMarkedNode(PlanetButton, place(page, Button::create(Size{240, 280}), at(body.getPosition())));
    // Scales multiply down the tree: 0.625 in a body of 1.6 gives exactly 1, so the bubble appears
    // at its own size.
    Sprite* bubble = addSprite(body, "level_bubble.png", at(0, 80).scaled(0.625F).layered(LabelZ));
    addSprite(*bubble, isHome ? "level_bubble_home.png" : "level_bubble_view.png");
}

void addPlanet(InteractiveNode& page, int planet, Vec2 position, const LevelProgress& progress)
{
    Node* body = addGroup(page, at(position).scaled(1.6F));
    page.addMarkedNode(PlanetNode, body);
    page.setExtra(position);

    // A locked planet gets no back, button, bubble or decorations, only a darkened face. Code that
    // looks up those marks has to make sure first that the planet is open.
    if (progress.isPlanetOpen(planet))
        addOpenPlanet(page, planet, progress.isHome(planet));
    else
        addFace(page, planet).setColor({32, 32, 32});
    addLocalizedText(*body, FontId::Title, libp::make_str("planet%0_name", planet),
                     at(0, -80).scaled(0.55F).layered(LabelZ));
}

/// In a row along the bottom of the level's button; the second one sits a little lower.
void addStars(Node& button, int count)
{
    for (int star = 0; star < count; ++star) {
        // Three stars stand at x 50, 68 and 86, with y 14, 10 and 14.
        const Vec2 place{50 + 18 * static_cast<float>(star), star == 1 ? 10.F : 14.F};
        addSprite(button, "level_star.png", at(place).scaled(0.7F));
    }
}

Button* createLevelButton(int planet, int level, const LevelProgress& progress)
{
    const bool isOpen = progress.isLevelOpen(planet, level);
    Button* button = Button::create(Size{140, 140});
    // A locked level still has its button, so that each level's tag exists on the page; it just
    // takes no touches.
    button->setTouchable(isOpen);
    addSprite(*button, pictureOf(planet, isOpen ? "level_sate_f%0.png" : "level_sate_s%0.png"),
              centered().scaled(0.95F));
    if (isOpen) {
        // Levels count from 0 in the code and from 1 on the screen.
        addNumber(*button, level + 1, centered().scaled(0.8F));
        addStars(*button, progress.starsOf(planet, level));
    } else {
        addSprite(*button, "level_lock.png");
    }
    return button;
}

} // namespace

InteractiveNode* createPlanetPage(int planet, const LevelProgress& progress)
{
    // A bad position throws here, before any node of the page exists.
    const PageLayout layout = loadLayout(planet);
    InteractiveNode* page = InteractiveNode::create();
    page->setContentSize(PageSize);
    page->setAnchor(anchor::Center);

    addPlanet(*page, planet, layout.planet, progress);
    addSprite(*page, libp::make_str("level_path%0.png", planet), centered().scaled(2))->setOpacity(128);
    // Counting down makes level 0 the last child added. Positions and tags go by the level and
    // don't depend on this order.
    for (int level = AppConst::LevelsPerPlanet - 1; level >= 0; --level)
        place(*page, createLevelButton(planet, level, progress),
              at(layout.levels.at(level)).tagged(levelTag(level)));
    return page;
}

Node* createClosingPage()
{
    Node* page = Node::create();
    addLocalizedText(*page, FontId::Title, "COMING SOON", at(PageSize.center()));
    return page;
}
