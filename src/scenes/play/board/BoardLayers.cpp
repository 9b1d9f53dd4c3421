/*
 * Adds the board's layers to the scene with the same size and position, so that a board point has
 * the same coordinates in each of them.
 */
#include "scenes/play/board/BoardLayers.h"

#include "scenes/play/PlayIds.h"
#include "scenes/play/board/BoardSpace.h"

namespace {

/// Leaves more room above the board, for the bars.
constexpr engine::Vec2 OffCentre{0, -20};

engine::Node& addBoardLayer(BaseScene& scene, int z)
{
    engine::Node& layer = *scene.addLayer(z);
    layer.setContentSize(BoardSize);
    // Centre less centre puts the board in the middle: 500 - 400 gives x = 100 for widths of 1000
    // and 800. The offset then moves it down by 20.
    layer.setPosition(BaseScene::getVisibleSize().center() - BoardSize.center() + OffCentre);
    return layer;
}

} // namespace

BoardLayers::BoardLayers(BaseScene& scene)
    : paths(addBoardLayer(scene, PlayZ::Paths)), bridges(addBoardLayer(scene, PlayZ::Bridges)),
      pickups(addBoardLayer(scene, PlayZ::Pickups)),
      underCharacters(addBoardLayer(scene, PlayZ::UnderCharacters)),
      characters(addBoardLayer(scene, PlayZ::Characters)),
      overCharacters(addBoardLayer(scene, PlayZ::OverCharacters))
{
}
