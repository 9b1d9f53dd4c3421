/*
 * Builds the drawn parts of a board and keeps them in step with it. Events handle what changes at
 * a moment, such as a gem taken, a bridge turned or a missile fired, while `update()` carries the
 * continuous movement. The handlers capture `this`, so the view must outlive the board's events.
 */
#include "scenes/play/board/BoardView.h"

#include "scenes/play/PlaySceneConf.h"
#include "scenes/play/board/BoardSpace.h"
#include "ui/Layout.h"
#include "ui/widgets/InteractiveNode.h"

namespace {

/// The tutorial's first map does not speak of bridges yet, so nothing points at them.
bool showsGuides(const PlaySceneConf& conf)
{
    // Both conditions must fail to hide the guides: index 0 in another mode still shows them.
    return conf.mode != PlayMode::Tutorial || conf.index != 0;
}

} // namespace

BoardView::BoardView(BaseScene& scene, PlayBoard& board, const PlaySceneConf& conf, int skipIndex)
    : layers(scene), characters(layers, board, conf, skipIndex), bridges(layers, board, showsGuides(conf)),
      pickups(layers, board), missiles(layers, board), route(layers.paths)
{
    characters.addPlayerAnchors(layers);
    place(layers.paths, NodeBuilder::createPathNode(board));
    board.on_gem_taken += [this](PlayBoard::Point gem) { pickups.removeGem(gem); };
    followBridges(board);
    followMovers(board);
    // Without this subscription `updatePlayerRoute()` is not called from here, so no route is
    // drawn on a map without guides.
    if (showsGuides(conf))
        followRoute(board);
}

void BoardView::followBridges(PlayBoard& board)
{
    const auto onPassage = [this, &board](const CharacterObject& character, const BridgeObject*) {
        // Monsters cross bridges too, but only the player's passage refreshes the focus effect.
        if (character.index == board.getPlayerIdx())
            bridges.setFocusedBridgeEffect();
    };
    board.on_bridge_entered += onPassage;
    board.on_bridge_left += onPassage;
    board.on_refocus += [this] { bridges.setFocusedBridgeEffect(); };
    board.on_bridge_rotated += [this](int bridge) { bridges.beginTurn(bridge); };
    board.on_focus_changed += [this, &board](int bridge) {
        // The event may name a bridge other than the one in focus; only the focused one needs a
        // refresh.
        if (bridge == board.getFocusedBridge())
            bridges.setFocusedBridgeEffect();
    };
}

void BoardView::followMovers(PlayBoard& board)
{
    board.on_direction_changed +=
        [this](const CharacterObject& character) { characters.setCharacterDirection(character); };
    board.on_missile_created += [this](const CharacterObject& shooter, const MissileObject& missile) {
        missiles.handlePlayBoardCreateMissile(shooter, missile);
    };
    board.on_missile_removed +=
        [this](const CharacterObject&, const MissileObject& missile) { missiles.remove(missile); };
}

void BoardView::followRoute(PlayBoard& board)
{
    board.on_route_changed +=
        [this](const std::vector<PathSpriteInfo>& tiles) { route.updatePlayerRoute(tiles); };
}

void BoardView::update()
{
    characters.update();
    missiles.update();
    bridges.update();
    pickups.update();
    // Comes after `characters.update()` because it reads the player's new position; run earlier,
    // the route would trail the runner by one update.
    route.follow(characters.player().getPosition());
}
