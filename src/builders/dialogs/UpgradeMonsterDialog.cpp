/*
 * Builds the dialog that sells a monster's next level, or the finish of an upgrade under way. The
 * builder lays out empty marked holders and registers commands, then sends those commands to fill
 * the holders. Refresh redraws stages, price and damage from one State; a running upgrade also
 * gets a countdown, which reports the time left through the same commands and ends in a Refresh
 * with `running` off. The handlers keep only a reference to the panel and look its nodes up by id,
 * so the nodes must exist before the first command is sent. The tutorial stage in the session
 * alters price and time throughout.
 */
#include "builders/dialogs/UpgradeMonsterDialog.h"

#include "builders/dialogs/Dialog.h"
#include "builders/dialogs/PurchaseButtons.h"
#include "builders/dialogs/UpgradeButton.h"
#include "builders/gauges/UpgradingCapsule.h"
#include "foundation/text/make_str.h"
#include "game/rules/AppConst.h"
#include "services/session/VolatileData.h"

using engine::Node;
using libp::make_str;
using namespace upgrade_monster;

namespace {

constexpr int Stages = 3;
constexpr int LevelsPerStage = 10;
constexpr const char* Arrow = "dlg_upgp_arrow.png";

// True at the MonsterUpgrade step and at every later one, whereas isTimeHeld() is true at that
// step alone. After that step the time is therefore shown again, while price and time are still
// asked for on tutorial terms.
bool hasTutorialTerms()
{
    return VolatileData::instance()->tutorial().stage >= TutorialStage::MonsterUpgrade;
}

/// While the tutorial teaches upgrading, no time is shown and none runs out.
bool isTimeHeld()
{
    return VolatileData::instance()->tutorial().stage == TutorialStage::MonsterUpgrade;
}

// Finds the button by the id under which the builder added it. The wrapper is made anew for each
// use, so no handler holds on to one.
UpgradeButton buttonOf(Panel& panel)
{
    auto& button = marked<Button>(panel, PriceButton);
    return {button, button};
}

Node* createCapsule()
{
    Panel* capsule = NodeBuilder::createUpgradingCapsule();
    sendCommand(*capsule, upgrading_capsule::HideProgress);
    return capsule;
}

// Makes one of the three stage pictures. The stage that the level falls in gets the lit frame, and
// while an upgrade runs it holds the capsule in place of the monster. The label gives the stage's
// first level as players count it: stage 1 starts at level 10 and reads "LV 11".
Node* createStage(const State& state, int stage)
{
    const int firstLevel = stage * LevelsPerStage;
    const bool current = stage == AppConst::ValueSpriteIndex(state.kind, state.level);
    Node* frame = createSprite(current ? "dlg_upgm_frame1_on.png" : "dlg_upgm_frame1_off.png");
    if (current && state.running)
        place(*frame, createCapsule(), centered().scaled(1));
    else
        addSprite(*frame, AppConst::IconMonster(state.kind, firstLevel));
    addText(*frame, FontId::Small, make_str("LV %0", firstLevel + 1), at(frame->getContentCenter().x, 25));
    return frame;
}

// Swaps the holder's content under one tag, so repeated refreshes don't pile nodes up. The holder
// itself stays, and with it the position, scale and visibility that were set on it.
void fill(Panel& panel, int holder, Node* content)
{
    replaceChild(marked(panel, holder), DisplayTag::Value, content);
}

void refresh(Panel& panel, const State& state)
{
    const auto [kind, level, running] = state;
    for (int stage = 0; stage < Stages; ++stage)
        fill(panel, FirstStageSlot + stage, createStage(state, stage));
    buttonOf(panel).showPrice(AppConst::CostMonsterUpgrade(kind, level, running, hasTutorialTerms()),
                              running);
    // Only an idle dialog drops the countdown and shows the full time of the upgrade. With
    // `running` set, a countdown already there is left alone and the time shown is its business.
    if (!running) {
        panel.removeChildByTag(CountdownTag);
        if (!isTimeHeld())
            sendCommand(panel, ShowDuration,
                        {AppConst::TimeMonsterUpgrade(kind, level, hasTutorialTerms()), true});
        // Comes after the price and the time, so the button's top-level look is the last one
        // applied.
        if (level == AppConst::MaxMonsterLevel)
            sendCommand(panel, ShowTopLevel);
    }
    sendCommand(panel, ShowInfo, state);
}

// Does nothing at the tutorial step that holds the time, so no countdown can finish there.
// Otherwise each tick updates the time and, outside the tutorial's terms, the finishing price.
void startCountdown(Panel& panel, const Countdown& countdown)
{
    if (isTimeHeld())
        return;
    const auto tick = [&panel](long long left) {
        sendCommand(panel, ShowDuration, {left, false});
        // The server charges the tutorial's fixed finishing price, already shown: the price by the time left
        // would ask for more than is paid.
        if (!hasTutorialTerms())
            sendCommand(panel, ShowFinishingPrice, left);
    };
    // The countdown is captured by copy, because this runs long after the command's argument is
    // gone. The Refresh it sends clears `running` but keeps the level, so the dialog offers the
    // same upgrade again as idle.
    const auto finish = [&panel, countdown] {
        sendCommand(panel, Refresh, {countdown.kind, countdown.level, false});
    };
    startUpgradeCountdown(panel, CountdownTag, countdown.remaining, tick, finish);
}

void showInfo(Panel& panel, const State& state)
{
    // Levels are stored from 0. At level 4 the next is 5, which the text gives as 6, while the
    // damage lookups take the stored 4 and 5.
    const int next = state.level + 1;
    // Players count levels from 1.
    const std::string text = make_str(localized(state.running ? "upgrading_to" : "upgrade_to"), next + 1);
    fill(panel, UpgradeText, NodeBuilder::buildTextNode(FontId::Body, text));
    fill(panel, DamageNow, createNumber(AppConst::ValueMonsterDamage(state.kind, state.level)));
    fill(panel, DamageNext, createNumber(AppConst::ValueMonsterDamage(state.kind, next)));
}

// Leaves only the icon and the current damage, 80 to either side of the frame's centre. The
// positions are set outright and not shifted, so a second call changes nothing; an idle dialog
// opened at the top level does get two.
void showTopLevel(Panel& panel)
{
    buttonOf(panel).showTopLevel();
    const engine::Vec2 middle = marked(panel, InfoFrame).getContentCenter();
    marked(panel, DamageIcon).setPosition({middle.x - 80, middle.y});
    marked(panel, DamageNow).setPosition({middle.x + 80, middle.y});
    for (const int id : {DamageArrow, UpgradeText, DamageNext})
        marked(panel, id).setVisible(false);
}

void addCommands(Panel& panel)
{
    addCommand(panel, Refresh, [&panel](const State& state) { refresh(panel, state); });
    // The tutorial check sits in the handler, so it holds for every sender of ShowDuration,
    // whether refresh, builder or countdown.
    addCommand(panel, ShowDuration, [&panel](const Duration& duration) {
        if (isTimeHeld())
            buttonOf(panel).hideDuration();
        else
            buttonOf(panel).showDuration(duration.time, duration.shortForm);
    });
    addCommand(panel, StartCountdown,
               [&panel](const Countdown& countdown) { startCountdown(panel, countdown); });
    addCommand(panel, ShowFinishingPrice,
               [&panel](long long left) { buttonOf(panel).setPrice(AppConst::CostFinishUpgrade(left)); });
    addCommand(panel, ShowInfo, [&panel](const State& state) { showInfo(panel, state); });
    addCommand(panel, ShowTopLevel, [&panel] { showTopLevel(panel); });
}

// The slots stand at -160, 0 and 160, which puts the arrows at -80 and 80 midway between them. The
// slots are empty groups until refresh fills them.
void addStageSlots(const Dialog& dialog)
{
    for (const float x : {-80.F, 80.F})
        addSprite(dialog.frame, Arrow, centered(x, 100).layered(1));
    for (int stage = 0; stage < Stages; ++stage) {
        const float x = 160 * static_cast<float>(stage - 1);
        dialog.panel.addMarkedNode(FirstStageSlot + stage, addGroup(dialog.frame, centered(x, 100)));
    }
}

void addInfoFrame(const Dialog& dialog)
{
    Panel& panel = dialog.panel;
    Node* frame = addSprite(dialog.frame, "dlg_upgm_frame0.png", centered(0, -75));
    panel.addMarkedNode(InfoFrame, frame);
    panel.addMarkedNode(DamageIcon, addSprite(*frame, "lobby_icon_invade.png", centered(-120, -20)));
    panel.addMarkedNode(DamageArrow, addSprite(*frame, Arrow, centered(60, -20)));
    // The scale is on the group, so each text that showInfo puts in is drawn at half size without
    // asking for it.
    panel.addMarkedNode(UpgradeText, addGroup(*frame, centered(0, 30).scaled(0.5F)));
    panel.addMarkedNode(DamageNow, addGroup(*frame, centered(0, -20)));
    panel.addMarkedNode(DamageNext, addGroup(*frame, centered(120, -20)));
}

} // namespace

Panel* NodeBuilder::createUpgradeMonsterDialog(int kind, int level, bool running)
{
    const Dialog dialog(Dialog::PlayFrame);
    addCommands(dialog.panel);
    addLocalizedText(dialog.frame, FontId::Title, make_str("monster%0_name", kind), centered(0, 220));
    dialog.addCloseButton(-20, -20);
    // The button is created for the currency of the opening state: rubies to finish a running
    // upgrade, gold to start one. Refresh later hands `running` to showPrice along with the price.
    const int price = AppConst::CostMonsterUpgrade(kind, level, running, hasTutorialTerms());
    dialog.add(PriceButton, running ? createPurchaseButtonRuby(price) : createPurchaseButtonGold(price),
               docked(Dock::Bottom, 0, 40));
    addStageSlots(dialog);
    addInfoFrame(dialog);

    const State state{kind, level, running};
    // Must follow the price button, the stage slots and the info frame, since the handlers look
    // all of these up.
    sendCommand(dialog.panel, Refresh, state);
    sendCommand(dialog.panel, ShowInfo, state);
    if (level == AppConst::MaxMonsterLevel) {
        sendCommand(dialog.panel, ShowTopLevel);
    } else if (isTimeHeld()) {
        // The tutorial's upgrade shows no time.
    } else if (running) {
        VolatileData& session = *VolatileData::instance();
        // The record holds the moment of the end, so the wait is that less the estimated time now:
        // an end at 90000 seen at 30000 leaves 60000 ms.
        const long long remaining =
            session.localuser().monster_upgrade().time_to() - session.time_estimated();
        sendCommand(dialog.panel, StartCountdown, {kind, level, remaining});
    } else {
        sendCommand(dialog.panel, ShowDuration,
                    {AppConst::TimeMonsterUpgrade(kind, level, hasTutorialTerms()), true});
    }
    return &dialog.panel;
}
