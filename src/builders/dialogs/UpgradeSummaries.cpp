/*
 * Words and pictures for what an upgrade brings, for mines and monsters. Mine texts combine a
 * fixed table row, picked by kind, with values from AppConst; monster content compares the damage
 * of two neighbouring levels. Levels come in counted from 0 and are shown from 1.
 */
#include "builders/dialogs/UpgradeSummaries.h"

#include "builders/dialogs/TextNodes.h"
#include "foundation/error.h"
#include "foundation/text/make_str.h"
#include "game/rules/AppConst.h"
#include "records/MineKind.h"

#include <array>

using engine::Node;

namespace {

struct MineLine {
    const char* titleKey;
    const char* effectKey;
    const char* unit;
    int baseValue; ///< Before any upgrade.
};

// Indexed by kind, so the rows must keep the order of MineKind. The array takes its size from
// Count: a kind added there without a row here would get null keys.
constexpr std::array<MineLine, MineKind::Count> MineLines{{
    {"gemmine_capacity", "max_capacity", "", 500},
    {"gemmine_speed", "mining_speed", "%", 50},
    {"skull_gem_bonus", "acquiring_gem", "", 0},
}};

// Checks the range before the lookup, so that a bad kind fails with the caller's own message.
const MineLine& mineLine(int kind, const char* failure)
{
    if (kind < 0 || kind >= MineKind::Count)
        throw libp::error(failure);
    return MineLines.at(kind);
}

// Here a bad kind fails in at(), with the standard out-of-range exception.
std::string mineGain(int kind, int level)
{
    return libp::make_str("+%0%1", AppConst::ValueMineUpgrade(kind, level), MineLines.at(kind).unit);
}

} // namespace

std::string NodeBuilder::createMineUpgradeTitle(int kind, int level)
{
    const MineLine& line = mineLine(kind, "AppConst::TextMineUpgradeTitle() index is not valid.");
    return libp::make_str("%0 LV%1", localized(line.titleKey), level + 1);
}

std::string NodeBuilder::createMineUpgradeDesc(int kind, int level)
{
    const MineLine& line = mineLine(kind, "AppConst::TextMineUpgradeDescription() index is not valid.");
    // The first level's gain times the upgrades made, on top of the base. With a gain of 500,
    // capacity at level 2 comes to 500 * 3 + 500 = 2000.
    const int total = AppConst::ValueMineUpgrade(kind, 1) * (level + 1) + line.baseValue;
    return libp::make_str("%0 %1 (%2%3)", localized(line.effectKey), mineGain(kind, level), total, line.unit);
}

Node* NodeBuilder::createUpgradeCompleteMineContent(int kind, int level)
{
    Node* content = Node::create();
    addLocalizedText(*content, FontId::Body, MineLines.at(kind).effectKey, at(-50, 20).scaled(0.7F));
    addText(*content, FontId::Body, mineGain(kind, level), at(-50, -20).scaled(0.7F));
    return content;
}

Node* NodeBuilder::createUpgradeCompleteMonsterContent(int kind, int level)
{
    Node* content = Node::create();
    addSprite(*content, "lobby_icon_invade.png", at(-170, 0));
    addSprite(*content, "dlg_upgp_arrow.png", at(10, 0));
    addNumber(*content, AppConst::ValueMonsterDamage(kind, level), at(-50, 0));
    addNumber(*content, AppConst::ValueMonsterDamage(kind, level + 1), at(70, 0));
    return content;
}
