/*
 * Translates board events and the scene's requests into animations, sounds and commands to the
 * characters' nodes. The constructor subscribes to the board; each handler looks up the node of
 * the character concerned and picks an effect by buff or by kind of monster. The effects share one
 * `stage`, whose pace follows the board's replay factor. Gear and the shield arrive by way of
 * `callUfo()`, which stops the board and leaves its restart to `resumeBoard`.
 */
#include "scenes/play/board/BoardEffects.h"

#include "builders/board/CharacterNodes.h"
#include "builders/board/OutfitNodes.h"
#include "scenes/play/PlayIds.h"
#include "scenes/play/PlaySceneConf.h"
#include "scenes/play/board/BoardSpace.h"
#include "scenes/play/board/BoardView.h"
#include "scenes/play/effects/AttackEffects.h"
#include "scenes/play/effects/CharacterEffects.h"
#include "scenes/play/effects/Particles.h"
#include "scenes/play/effects/PowerUpEffects.h"
#include "scenes/play/effects/StakeEffects.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Panel.h"

#include <optional>

namespace {

/// The starting items that show on the runner itself.
std::optional<Command<bool>> gearOf(BuffType buff)
{
    // An empty result means that the buff has no gear to show, and the handlers go on to their
    // other cases.
    switch (buff) {
    case BuffType::Cloak: return player_node::ShowCloak;
    case BuffType::Cannon: return player_node::ShowCannon;
    case BuffType::Blade: return player_node::ShowBlade;
    default: return std::nullopt;
    }
}

} // namespace

BoardEffects::BoardEffects(BaseScene& scene, PlayBoard& playBoard, BoardView& boardView,
                           const PlaySceneConf& playConf, BaseSceneEx::Action resume)
    : stage{scene, boardView.layers.underCharacters, boardView.layers.overCharacters,
            Pace([&playBoard] { return playBoard.getReplayFactor(); })},
      board(playBoard), view(boardView), conf(playConf), resumeBoard(std::move(resume))
{
    // The handlers capture `this` and are not removed here, so this object has to live for as long
    // as the board raises events.
    board.on_gem_taken += [this](PlayBoard::Point gem) { handleGemTaken(gem); };
    board.on_triggered += [this](const CharacterObject& monster, const TriggerInfo&, int phase) {
        handleTriggeredEvent(monster, phase);
    };
    board.on_buff_attached += [this](const CharacterObject& character, BuffType buff, bool /*wasOn*/) {
        handleBuffAttached(character, buff);
    };
    board.on_buff_expired +=
        [this](const CharacterObject& character, BuffType buff) { handleBuffExpired(character, buff); };
}

long long BoardEffects::playArrival()
{
    playAnimationBorn(stage, view.characters.player(), conf.outfit);
    for (const CharacterObject& character : board.getCharacters()) {
        // A character may have no node in the view and is then passed over.
        if (engine::Node* node = view.characters.find(character))
            playAnimationSpawn(stage, *node, character.info);
    }
    // Converted by the same pace that the animations run at, so a caller that waits this long
    // stays in step with a sped-up replay.
    return stage.pace.ms(BirthMs);
}

void BoardEffects::playDeath()
{
    playAnimationDead(stage, view.characters.player(), conf.outfit);
    playAnimationShakeScreen(stage.scene);
    BaseScene::playSound(Sound::Dead);
}

void BoardEffects::playLifeDrain(int life, int damage)
{
    playAnimationLifeDrain(stage, *stage.scene.getMarkedNode<Panel>(PlayId::LifeBar),
                           view.characters.player(), life, damage);
}

void BoardEffects::playGoldDrain(int gold)
{
    playAnimationGoldDrain(stage, gold);
}

void BoardEffects::playClear(ClearStep& step, int reward)
{
    // The animation goes on after this call returns and still writes to `step`, so the caller must
    // keep that variable alive until it reads `Ended`; a local variable would not do.
    playAnimationClear(stage, step, view.characters.player(), conf.outfit,
                       *stage.scene.getMarkedNode<Panel>(PlayId::GoldGauge), reward,
                       [this] { view.route.clear(); });
}

void BoardEffects::handleGemTaken(PlayBoard::Point gem)
{
    playAnimationTakeGold(stage, toSpritePos(gem));
    BaseScene::playSound(Sound::TakeGem);
    sendCommand(view.characters.player(), player_node::Chomp);
}

void BoardEffects::handleBuffAttached(const CharacterObject& character, BuffType buff)
{
    InteractiveNode* node = view.characters.find(character);
    if (!node)
        return;

    if (const auto gear = gearOf(buff)) {
        // The gear appears in the callback, at the moment of the beam, and not when the buff
        // begins. Node and command are captured by value because this handler has returned by
        // then.
        callUfo([node, gear] { sendCommand(*node, *gear, true); });
    } else if (buff == BuffType::Shield) {
        // The shield is drawn on the player's anchor and not on `node`, so expiry has to take it
        // off the same anchor.
        callUfo([this] { playAnimationShieldOn(view.characters.playerAnchor()); });
    } else if (buff == BuffType::Banished) {
        playAnimationBanishOn(stage, *node, character.info);
        BaseScene::playSound(Sound::Dead);
    } else if (buff == BuffType::BladeRush) {
        sendCommand(*node, player_node::Strike);
    } else if (buff == BuffType::Reviving) {
        playRevival();
    }
}

void BoardEffects::handleBuffExpired(const CharacterObject& character, BuffType buff)
{
    InteractiveNode* node = view.characters.find(character);
    if (!node)
        return;

    // Gear is fetched as it was brought, with the board stopped, while shield and banishment end
    // without a halt. `BladeRush` and `Reviving` have no case here, so their expiry shows nothing.
    if (const auto gear = gearOf(buff))
        callUfo([node, gear] { sendCommand(*node, *gear, false); });
    else if (buff == BuffType::Shield)
        playAnimationShieldOff(view.characters.playerAnchor());
    else if (buff == BuffType::Banished)
        playAnimationBanishOff(stage, *node, character.info);
}

void BoardEffects::callUfo(const BaseSceneEx::Action& onBeam)
{
    // Stopped before the animation starts, so that play does not run on beneath it. Nothing else
    // in this class enables the board again, so `resumeBoard` must be handed on with each call.
    board.setEnabled(false);
    playAnimationUfo(stage, view.characters.player(), onBeam, resumeBoard);
}

void BoardEffects::playRevival()
{
    InteractiveNode& player = view.characters.player();
    // Makes the runner visible again and puts ashes on the portrait. The portrait is looked up
    // only now, and if there is none, the runner still reappears.
    const auto reappear = [&player] {
        player.setVisible(true);
        if (engine::Node* portrait = marked(player, player_node::Face).getChildByTag(player_node::Portrait))
            outfit_node::showAshes(*portrait, true);
    };
    // The first callback hides the runner and the second brings it back, so both are needed:
    // without `reappear` the player would stay invisible.
    playAnimationNinja(
        stage, player, [&player] { player.setVisible(false); }, reappear);
}

void BoardEffects::handleTriggeredEvent(const CharacterObject& monster, int phase)
{
    InteractiveNode* node = view.characters.find(monster);
    if (!node)
        return;

    // Only `Beamer` and `Hopper` look at the phase. The others play the same effect for each
    // trigger, and kinds not listed show nothing.
    switch (monster.info.monster_type()) {
    case MonsterKind::Beamer: playAnimationAttackLinear(stage, *node, phase); break;
    case MonsterKind::Turner: playAnimationAlert(stage, *node, monster); break;
    case MonsterKind::Freezer: freezeBridgeUnder(monster); break;
    case MonsterKind::Charger:
        playAnimationAlert(stage, *node, monster);
        sendCommand(*node, monster_node::FlashEyes);
        sendCommand(*node, monster_node::FlashSteam);
        break;
    case MonsterKind::Hopper:
        // The beginning of the action hides the monster, and any other phase shows it again.
        sendCommand(*node, phase == PlayBoard::ActionBegins ? monster_node::Vanish : monster_node::Appear);
        break;
    default: break;
    }
}

void BoardEffects::freezeBridgeUnder(const CharacterObject& freezer)
{
    // The bridge is found by the segment the monster is on. Off a bridge the key is `NoBridge`,
    // and neither the node nor the bridge may be asked for with it.
    if (const int bridge = board.getBridgeKey(freezer.segment); bridge != NoBridge)
        playAnimationFreezeBridge(stage, view.bridges.node(bridge),
                                  board.getBridge(bridge)->getEntryDirection(freezer));
}
