#pragma once

#include "game/board/PlayBoard.h"
#include "game/map/MapData.h"
#include "scenes/base/BaseSceneEx.h"

/// Shows the maze that the payload's `map` holds for the planet `category`. If that planet is the one after
/// the player's home, it can be bought here. Nothing on the board is ever stepped.
class PreviewScene : public BaseSceneEx {
public:
    static PreviewScene* create() { return engine::create<PreviewScene>(); }

    bool init() override;
    bool onEscaped() override;
    void initLoadingScreen() override {}
    BaseSceneEx* create_inst() override { return create(); }

    /// Where on the screen a point of the board is drawn.
    static engine::Vec2 toSpritePos(libp::Point<float> point);

private:
    void initInterface();
    void initBackground(Node& layer);
    void initUserInterface(Node& layer);
    /// A maze that cannot be shown ends in an alert, and is not for sale.
    void initMap();
    void initMapPost();
    void addBridgeNode(int index, const BridgeObject* bridge);
    void addItemNode(const ItemObject& item);
    void addCharacterNode(const CharacterObject& character);

    void onTouchUnlock();
    void onTouchPurchase();

    std::shared_ptr<MapData> map_data;
    PlayBoard play_board;
};
