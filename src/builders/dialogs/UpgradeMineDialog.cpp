/*
 * Builds the mine dialog with a line for each kind of upgrade and keeps the lines up to date
 * through commands sent to the panel. A line is shown as idle, running or refused, according to
 * its level, the session's planet and the upgrade under way. While one runs, its countdown sends
 * the time left and the finishing price, and at the end refreshes the line as idle. Prices and
 * times come from `AppConst`; nothing here buys an upgrade or raises a level.
 */
#include "builders/dialogs/UpgradeMineDialog.h"

#include "builders/dialogs/Dialog.h"
#include "builders/dialogs/PurchaseButtons.h"
#include "builders/dialogs/UpgradeButton.h"
#include "builders/dialogs/UpgradeSummaries.h"
#include "builders/effects/Effects.h"
#include "builders/effects/RewardEffects.h"
#include "game/rules/AppConst.h"
#include "services/session/VolatileData.h"

using engine::Node;
using namespace upgrade_mine;

namespace {

// The line serves as the index too, so the button, its icon and its figure must all be marked on
// the panel under their first id plus the line.
UpgradeButton buttonOf(Panel& panel, int line)
{
    return {marked<Button>(panel, FirstPriceButton + line), panel, line};
}

/// Shows why the line cannot rise from its level, if it cannot.
bool showRefusal(Panel& panel, const State& state)
{
    // The top level is checked first, so a line that is finished for good never asks for a further
    // planet.
    if (state.level >= AppConst::MaxMineLevel) {
        sendCommand(panel, ShowTopLevel, state.line);
        return true;
    }
    const int planet = VolatileData::instance()->localuser().planet_level();
    if (state.level >= AppConst::LimitMineUpgrade(planet)) {
        // The next planet is named: a player at planet 2 whose line has reached the limit is shown
        // planet 3.
        sendCommand(panel, ShowPlanetRequired, {state.line, planet + 1});
        return true;
    }
    return false;
}

/// The texts, the price and the glow of the running line.
void showLine(Panel& panel, const State& state)
{
    const auto [line, level, running] = state;
    marked<IFontLabel>(panel, FirstTitle + line)
        .setTextFromUtf8(NodeBuilder::createMineUpgradeTitle(line, level));
    marked<IFontLabel>(panel, FirstDescription + line)
        .setTextFromUtf8(NodeBuilder::createMineUpgradeDesc(line, level));
    // `showPrice` also clears a refusal, so callers must run `showLine` before `showRefusal`, or
    // the refusal would vanish at once.
    buttonOf(panel, line).showPrice(AppConst::CostMineUpgrade(line, level, running), running);
    sendCommand(panel, ShowRunning + line, running);
}

/// As the line is found on opening, with `remaining` left of its upgrade if that runs.
void showFirstState(Panel& panel, const State& state, long long remaining)
{
    showLine(panel, state);
    if (showRefusal(panel, state))
        return;
    // A running line shows the time it has left in full, an idle one the whole time of its next
    // upgrade in the short form.
    if (state.running)
        sendCommand(panel, StartCountdown, {state.line, state.level, remaining});
    else
        sendCommand(panel, ShowDuration,
                    {state.line, AppConst::TimeMineUpgrade(state.line, state.level), true});
}

void refresh(Panel& panel, const State& state)
{
    const auto [line, level, running] = state;
    showLine(panel, state);
    const long long time = AppConst::TimeMineUpgrade(line, level);
    // An upgrade that has just begun counts down whatever its level: why the line cannot rise further is
    // shown once it has ended.
    if (running) {
        sendCommand(panel, StartCountdown, {line, level, time});
        return;
    }
    // A countdown left in place would write its time and ruby price over the idle line on the next
    // frame.
    panel.removeChildByTag(FirstCountdownTag + line);
    if (!showRefusal(panel, state))
        sendCommand(panel, ShowDuration, {line, time, true});
}

void startCountdown(Panel& panel, const Countdown& countdown)
{
    // The callbacks may hold the panel by reference because the countdown is the panel's child.
    // The finishing price is worked out anew from the time left on every tick.
    const auto tick = [&panel, line = countdown.line](long long left) {
        sendCommand(panel, ShowDuration, {line, left, false});
        sendCommand(panel, ShowFinishingPrice, {line, left});
    };
    // The level is carried along only to be handed back here.
    const auto finish = [&panel, countdown] {
        sendCommand(panel, Refresh, {countdown.line, countdown.level, false});
    };
    startUpgradeCountdown(panel, FirstCountdownTag + countdown.line, countdown.remaining, tick, finish);
}

void addCommands(Panel& panel)
{
    addCommand(panel, Refresh, [&panel](const State& state) { refresh(panel, state); });
    addCommand(panel, ShowDuration, [&panel](const Duration& duration) {
        buttonOf(panel, duration.line).showDuration(duration.time, duration.shortForm);
    });
    addCommand(panel, StartCountdown,
               [&panel](const Countdown& countdown) { startCountdown(panel, countdown); });
    addCommand(panel, ShowFinishingPrice, [&panel](const TimeLeft& left) {
        buttonOf(panel, left.line).setPrice(AppConst::CostFinishUpgrade(left.remaining));
    });
    addCommand(panel, ShowTopLevel, [&panel](int line) { buttonOf(panel, line).showTopLevel(); });
    addCommand(panel, ShowPlanetRequired, [&panel](const Requirement& requirement) {
        buttonOf(panel, requirement.line).showPlanetRequired(requirement.planet);
    });
}

/// Returns the icon's frame, which carries the rest of the line.
Node& addIcon(const Dialog& dialog, int line)
{
    // Lines are 140 apart, at 100, -40, -180 and so on.
    const float y = 100 - 140 * static_cast<float>(line);
    Node* frame = addSprite(dialog.frame, "dlg_mine_icon_frame.png", docked(Dock::Left, 100, y).layered(1));
    // The glow is a sibling of the icon's frame, not its child; layer 1 keeps the frame above it
    // although the glow is added later.
    Node* glow = addSprite(dialog.frame, "dlg_mine_icon_frame_brel.png", at(frame->getPosition()));
    AniBuilder::playAnimationBlink(glow, 0, 1000);
    Node* rim = addSprite(*frame, "dlg_mine_icon_frame_ex.png");
    AniBuilder::playAnimationRotatingParticle(rim, rim->getContentCenter() + engine::Vec2{0, -2}, 69, 55);
    // Each line has a command number of its own, so the handler needs only the flag.
    addCommand(dialog.panel, ShowRunning + line, [glow, rim](bool running) {
        glow->setVisible(running);
        rim->setVisible(running);
    });
    addSprite(*frame, AppConst::IconMineUpgrade(line).make_str());
    return *frame;
}

/// Its texts are left for `showLine`.
void addLine(const Dialog& dialog, const State& state)
{
    const auto [line, level, running] = state;
    Node& frame = addIcon(dialog, line);
    const float middle = frame.getContentCenter().y;
    // Each label is marked while still empty, so that `showLine` can find it by its first id plus
    // the line.
    const auto addLabel = [&](int firstId, int font, float dy, float scale) {
        const Place where = at(170, middle + dy).anchored(engine::anchor::Left).scaled(scale);
        dialog.panel.addMarkedNode(firstId + line, addText(frame, font, "", where));
    };
    addLabel(FirstTitle, FontId::Title, 20, 0.5F);
    addLabel(FirstDescription, FontId::Small, -24, 0.85F);

    const int price = AppConst::CostMineUpgrade(line, level, running);
    // The button is built for the currency the line opens with, which also settles the size of its
    // figure for later price changes.
    Button* button = dialog.add(FirstPriceButton + line, frame,
                                running ? NodeBuilder::createPurchaseButtonRuby(price)
                                        : NodeBuilder::createPurchaseButtonGold(price),
                                at(670, middle));
    // Every button marks its parts under the same two ids. They move to the panel with the line
    // added, so that the lines do not collide there. The part has to be looked up on the button
    // before its mark is removed.
    for (const int part : {DialogId::CurrencyIcon, DialogId::PriceLabel}) {
        dialog.panel.addMarkedNode(part + line, &marked(*button, part));
        button->removeMarkedNode(part);
    }
}

} // namespace

Panel* NodeBuilder::createUpgradeMineDialog(LocalUserDataBaseRef<true> user)
{
    const Dialog dialog("dlg_frame_mine.png");
    // The handlers must be registered before the loop, because `showFirstState` already sends
    // commands.
    addCommands(dialog.panel);

    const auto upgrade = user.mine_upgrade();
    // This is 0 or negative once the recorded upgrade is over. `user` is read only during
    // building; later changes arrive through `Refresh`.
    const long long remaining = upgrade.time_to() - VolatileData::instance()->time_estimated();
    for (int line = 0; line < MineKind::Count; ++line) {
        const State state{line, user.mine_level().get(line), upgrade.index() == line && remaining > 0};
        addLine(dialog, state);
        showFirstState(dialog.panel, state, remaining);
    }

    addLocalizedText(dialog.frame, FontId::Title, "gemmine_upgrade", centered(0, 220).scaled(0.9F));
    dialog.addCloseButton(-60, -70);
    return &dialog.panel;
}
