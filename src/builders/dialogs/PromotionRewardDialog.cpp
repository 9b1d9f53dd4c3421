#include "builders/dialogs/PromotionRewardDialog.h"

#include "builders/dialogs/Dialog.h"
#include "foundation/error.h"
#include "game/rules/AppConst.h"

namespace {

struct Prize {
    const char* icon;
    float iconScale;
    /// From the frame's middle to the icon, and from the icon to the end of the amount.
    float x;
    float width;
};

constexpr Prize Gold{"icon_gold.png", 1, -320, 140};
constexpr Prize Rubies{"icon_ruby.png", 0.5F, -110, 120};
constexpr Prize Blades{"icon_starting_blade.png", 0.9F, 90, 90};
constexpr Prize Shields{"icon_starting_shield.png", 0.9F, 250, 80};
constexpr Prize RubiesAlone{"icon_ruby.png", 0.5F, -40, 130};

/// Each prize stands in a row of its own, its icon at the row's origin.
void addPrize(engine::Node& frame, float shift, const Prize& prize, int amount)
{
    engine::Node& row = *addGroup(frame, centered(shift + prize.x, -30));
    ::addPrize(row, prize.icon, at(0, 0).scaled(prize.iconScale), prize.width, amount);
}

void addPrizes(engine::Node& frame, const AppConst::PromotionReward& reward)
{
    if (reward.gold == 0) {
        addPrize(frame, 0, RubiesAlone, reward.rubies);
        return;
    }
    const float shift = reward.shields > 0 ? 0 : 80;
    addPrize(frame, shift, Gold, reward.gold);
    addPrize(frame, shift, Rubies, reward.rubies);
    addPrize(frame, shift, Blades, reward.blades);
    if (reward.shields > 0)
        addPrize(frame, shift, Shields, reward.shields);
}

} // namespace

Panel* NodeBuilder::createPromotionCodeRewardDialog(int type)
{
    // The type is checked only once the frame, title and cross stand, so a package that lacks them says so
    // first; the panel that is dropped then goes with the release pool.
    const Dialog dialog(Dialog::AlertFrame);
    addLocalizedText(dialog.frame, FontId::Title, "reward", centered(0, 110));
    dialog.addCloseButton(-30, -30);
    const auto reward = AppConst::ValuePromotionReward(type);
    if (!reward)
        throw libp::error("createPromotionCodeRewardDialog() type is unexpected.");
    addPrizes(dialog.frame, *reward);
    return &dialog.panel;
}
