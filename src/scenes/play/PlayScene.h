#pragma once

#include "game/board/PlayBoard.h"
#include "records/remote/RemoteBindCategory.h"
#include "scenes/base/BaseSceneEx.h"
#include "scenes/play/PlaySceneConf.h"
#include "scenes/play/Steering.h"
#include "scenes/play/effects/StakeEffects.h"

#include <memory>
#include <optional>

class BoardEffects;
class BoardView;
class ReadyScreen;
class TutorialScript;
struct InvasionResult;

/// One phase of a play, in any `PlayMode`: an entry screen, or one attempt with the ready screen before it.
/// The next phase is a new scene, and whatever must last until then is in the payload or the session.
///
/// The scene decides when the board runs and what follows from its end. Drawing it is left to `BoardView` and
/// `BoardEffects`, and each screen and dialog has a file of its own.
class PlayScene final : public BaseSceneEx {
public:
    /// Throws if the payload does not describe a play. Another player's maze or replay that cannot be played
    /// only gives an alert, which leads to the lobby.
    static PlayScene* create();

    PlayScene();
    ~PlayScene() override;

    bool init() override;
    void update(float seconds) override;
    bool onEscaped() override;
    void onInactivated() override;
    void initLoadingScreen() override;
    BaseSceneEx* create_inst() override { return create(); }

    /// Where a touch would steer the runner in that way right now. Nothing while it would not: before the
    /// start, under a dialog, in a replay, or after the end. For shells that steer with keys.
    std::optional<engine::Vec2> findSteeringPoint(Steering steering);

    const PlaySceneConf& getConfiguration() const { return conf; }
    const PlayBoard& getBoard() const { return board; }

private:
    /// How many clears in a row prove that an edited maze can be won.
    static constexpr int TestClearsNeeded = 2;

    // Set-up and the frame: PlayScene.cpp
    void initConfiguration();
    void initInterface();
    void initBackground(engine::Node& layer);
    void initMap();
    void initMapPost();
    void initEventHandlers();
    void initReplay();
    void showFirstScreen();
    /// The tutorial's map: its tips, its script and the first stop.
    void initTutorial();
    void showReplayCaption();
    void stepBoard(float seconds);
    /// The frame's hook outside the tutorial, which has nothing to do.
    void updateElapsedTime();
    void guardForeign(const Action& action);

    // Starting, steering and pausing: PlaySceneControls.cpp
    void showReadyScreen();
    void beginPlayTransaction();
    void startPlay();
    void startPlayAfterBorn(bool enable);
    void flipPlayInterface();
    void initUserInterface();
    /// The lobby's tutorial shows its replay to the end and at one speed: no pause button, and the zones and
    /// the speed button hidden.
    void initUserInterfaceForTutorial();
    void addSteeringZones();
    void handleTouchReverse();
    void handleTouchRotate();
    /// Puts the outfit's portrait on the runner and, outside a replay, keeps it as the choice for the next
    /// play. One that the player does not own is neither worn nor kept: the choice becomes the starter.
    void applyOutfitNode(int outfit);
    /// Unless the play is paused or over.
    void runBoard();
    bool isDecided() const;
    /// Not a second time, nor once the attempt is decided: a pause menu over a death or a clear could give
    /// up an attempt that is already recorded, and record it twice.
    bool canPause() const;
    /// False, and does nothing, if there is no running play to pause.
    bool pause();
    void resume();

    // The end of an attempt: PlaySceneOutcome.cpp
    void handlePlayBoardDead(const CharacterObject& killer);
    void loseLife(const CharacterObject& killer);
    void restartAfterDeath();
    void retryAtFullLife();
    void restartLostPlay();
    void handlePlayBoardFinished();
    void handleTestCleared();
    void handleReplayCleared();
    void handleReplayNext();
    void celebrateClear();
    /// True only the first time: an attempt is recorded, or followed by the next, once.
    bool closeAttempt();

    // Rewards: PlaySceneRewards.cpp
    void beginClearTransaction(int stars, int gold);
    void claimLevel(int stars, int gold);
    void claimTutorialInvasion(int stars, int gold);
    void claimInvasion(int stars, int gold);
    void settleInvasion(const InvasionResult& result, int rouletteSector, bool promoted);
    void claim(RemoteBindTakeCategory category, const libp::DynamicMap<std::string>& record,
               const ResultHandler& onPaid);
    /// `then` also runs if the server refuses and the player stops trying.
    void uploadInvadeReplay(const InvasionResult& result, const Action& then);
    /// For an invasion left from its ready screen, which stays after a refusal: `then` runs only once the
    /// server has taken the upload.
    void uploadAbandonedInvasion(const Action& then);

    // Leaving: PlaySceneLeaving.cpp
    void goBackFromScreen();
    void goBackFromReadyScreen();
    void goBackFromPause();
    void showQuitDialog();
    void quit();
    /// Closes the top dialog, which is the fail dialog or lies over it, and leaves. Once only.
    void giveUp();
    void leave();

    PlaySceneConf conf;
    PlayBoard board;
    /// The roster index of the monster that sits the play out, because its owner is upgrading it.
    int skipIndex = PlayBoard::SkipNobody;

    /// May be null if the maze is unplayable.
    std::unique_ptr<BoardView> view;
    std::unique_ptr<BoardEffects> effects;
    /// Each only in the modes that have it.
    std::unique_ptr<ReadyScreen> readyScreen;
    std::unique_ptr<TutorialScript> tutorial;

    /// The claim of a cleared play waits for the clear effect to end.
    ClearStep clearStep = ClearStep::Ended;
    bool unplayable = false;
    bool paused = false;
    /// The fail dialog has opened. The back key gives up then, whatever lies over the dialog.
    bool failed = false;
    bool attemptClosed = false;
};
