#pragma once

#include "game/board/PlayBoard.h"
#include "scenes/base/BaseSceneEx.h"
#include "scenes/play/effects/EffectStage.h"
#include "scenes/play/effects/StakeEffects.h"

class BoardView;
struct PlaySceneConf;

/// Turns what happens on a board into animations and sounds. It listens to the board for gems, buffs and the
/// monsters' attacks; what begins and ends an attempt is asked for by the scene.
class BoardEffects {
public:
    /// The board is stopped while a starting item is brought or fetched; `resume` is then asked to restart
    /// it.
    BoardEffects(BaseScene& scene, PlayBoard& playBoard, BoardView& boardView, const PlaySceneConf& playConf,
                 BaseSceneEx::Action resume);
    BoardEffects(const BoardEffects&) = delete;
    BoardEffects& operator=(const BoardEffects&) = delete;

    /// Lets all characters appear. Returns how many milliseconds that takes.
    long long playArrival();

    void playDeath();
    void playLifeDrain(int life, int damage);
    void playGoldDrain(int gold);
    /// Moves `step` on to `ClearStep::Ended`; see `playAnimationClear`.
    void playClear(ClearStep& step, int reward);

private:
    void handleGemTaken(PlayBoard::Point gem);
    void handleBuffAttached(const CharacterObject& character, BuffType buff);
    void handleBuffExpired(const CharacterObject& character, BuffType buff);
    void handleTriggeredEvent(const CharacterObject& monster, int phase);

    void callUfo(const BaseSceneEx::Action& onBeam);
    void playRevival();
    void freezeBridgeUnder(const CharacterObject& freezer);

    EffectStage stage;
    PlayBoard& board;
    BoardView& view;
    const PlaySceneConf& conf;
    BaseSceneEx::Action resumeBoard;
};
