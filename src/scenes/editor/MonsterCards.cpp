/*
 * Composes the cards on one base, `createCard`, which lays picture, level and supply on a frame;
 * the two offers then add a price or a planet's name.
 */
#include "scenes/editor/MonsterCards.h"

#include "builders/dialogs/TextNodes.h"
#include "foundation/text/make_str.h"
#include "game/rules/AppConst.h"

using namespace engine;

namespace {

// `level` counts from 0 and is shown from 1, so a stored level 2 reads 3, while the supply is
// looked up by the raw value.
Node* createCard(const std::string& frame, int kind, int level, int pictureOpacity = Opaque)
{
    Sprite* card = createSprite(frame);
    addSprite(*card, AppConst::IconMonster(kind, 0), centered().scaled(monster_card::PictureScale))
        ->setOpacity(pictureOpacity);
    addNumber(*card, level + 1, at(78, 135).scaled(0.5F));
    addNumber(*card, AppConst::ValueMonsterSupply(kind, level), at(138, 135).scaled(0.5F));
    return card;
}

} // namespace

Node* monster_card::createOffer(int kind)
{
    Node* card = createCard("edit_item_buy.png", kind, 0);
    addNumber(*card, AppConst::CostMonsterNew(kind), at(84, 40).scaled(0.45F));
    return card;
}

Node* monster_card::createLockedOffer(int kind, int planet)
{
    // The 160 goes to the picture alone, not to the frame or the numbers.
    Node* card = createCard("edit_item_buy_disabled.png", kind, 0, 160);
    addLocalizedText(*card, FontId::SmallRed, libp::make_str("planet%0_name", planet),
                     at(92, 40).scaled(0.8F))
        ->setColor(colors::Red);
    return card;
}

Node* monster_card::createStored(int kind, int level)
{
    return createCard("edit_item_sell.png", kind, level);
}
