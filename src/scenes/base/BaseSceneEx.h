#pragma once

#include "builders/dialogs/DialogId.h"
#include "builders/dialogs/Popups.h"
#include "foundation/threads/AsyncTaskBuilder.h"
#include "records/remote/RemoteBindSignal.h"
#include "scenes/base/AniParam.h"
#include "scenes/base/BaseScene.h"
#include "scenes/base/PushDialogParams.h"
#include "scenes/base/Routes.h"
#include "scenes/base/ServerResult.h"
#include "services/shell/IPluginReceivable.h"
#include "ui/widgets/Panel.h"

#include <deque>
#include <string>

/// The counters of the upper bar.
enum class UpperTextType { Gold, Rubies, Fuel };

// The shell's answers. A `key` or `code` of `NoAnswer` means none yet.

constexpr int NoAnswer = 0;

struct AdvertisementResult {
    int key = NoAnswer;
    bool watched = false;
};

struct IabPurchaseResult {
    int code = NoAnswer;
    std::string key;
};

struct IabRestoreResult {
    int code = NoAnswer;
    std::vector<std::string> items;
};

/// The base of the six game scenes: dialogs, the queue of server calls, the session's timers and the ways
/// out. Each topic below has a source file of its own. Whatever a scene is given to call later dies with the
/// scene, so it may capture the scene freely.
///
/// A scene that overrides `init`, `update` or `onEscaped` calls this class's first.
class BaseSceneEx : public BaseScene, public IPluginReceivable {
public:
    using Action = std::function<void()>;
    using Condition = std::function<bool()>;
    using SceneFactory = std::function<BaseSceneEx*()>;
    using PanelFactory = std::function<Panel*()>;

    static constexpr long long FadeMs = 200;
    static constexpr long long HeartbeatPeriodMs = 225'000;
    static constexpr int UpperBarId = 1221000;
    /// A dialog's key on its input surface.
    static constexpr int DialogKey = 1230035;
    /// The id under which a scene may mark its lowest dialog, the next id for the one above, and so on.
    /// `popDialog` forgets them.
    static constexpr int FirstDialogMark = 1230010;
    static constexpr int ErrorOverlayKey = 1530000;

    bool init() override;
    void update(float seconds) override;
    /// Handles the key during the tutorial and the loading, under the error overlay, and for
    /// `backClosesDialog`.
    bool onEscaped() override;
    bool canAcceptInput() const override;
    /// A new scene of the same class, for rebuilding the screen; null unless overridden.
    virtual BaseSceneEx* create_inst() { return nullptr; }

    /// Refuses input until that time of the wall clock has passed.
    void setBlockInput(long long until) { blockInputUntil = until; }
    /// While it is set, the back key clicks the top dialog's close button.
    void backClosesDialog(bool value) { backClicksClose = value; }

    /// Acts on the first frame on which no blocking animation runs and, for the second, no dialog is open.
    void whenIdle(const Action& action);
    void whenNoDialog(const Action& action);

    /// Loads the track sheet and the background of a set, from 0 to 2, in place of the loaded ones.
    static void setSheetSet(int set);
    static void setSheetSetOfPlanet(int planet);

    // Navigation

    /// Blocks input for good, fades to black and changes to the factory's scene.
    void fadeInAndNavigate(long long duration, const SceneFactory& factory);
    /// The same with the usual duration.
    void navigate(Route route);
    /// Lets a closing dialog finish first.
    void navigateWhenIdle(Route route);
    bool isLeaving() const { return leaving; }

    /// Asks the server for an opponent and, if it grants one, leaves for the invasion. A search passes
    /// `NoReplay`; a revenge passes the attack that it answers.
    void beginInvadeTransaction(long long target, long long replay, bool revenge);
    static constexpr long long NoReplay = -1;

    // Tweens

    /// Blocks input until it has finished or its node has left the scene.
    void playAnimation(const AniParam& params);
    void playAnimation(engine::Node* node, Tween type, int duration, const AniParam::Finish& onFinished = {});

    // Dialogs. They may open and close in any order and at any moment: each removes only what is its own.

    /// Refuses an animation outside `DialogAnimation` once the shadow and the panel are on the layer; it adds
    /// no surface and no entry then.
    void pushDialog(const PushDialogParams& params);
    void pushDialog(Panel* panel) { pushDialog(PushDialogParams::standard(panel)); }
    /// Closes the top dialog; throws if there is none. It stops counting at once, though its tween runs on.
    void popDialog();
    /// What the back key does last in most scenes: closes the top dialog, or does `otherwise` if there is
    /// none. Returns true, for `onEscaped`.
    bool popDialogOr(const Action& otherwise);
    /// Closes that dialog wherever it lies in the stack, if it is still open.
    void closeDialog(const Panel* panel);
    /// Makes a button of the dialog close it. Returns the dialog, for `pushDialog(closeOnClick(panel))`.
    Panel* closeOnClick(Panel* panel, int button = DialogId::Close);
    /// Closes the top dialog and, once idle, opens the factory's over the same shadow. With no dialog open it
    /// throws, and leaves a placeholder on the shadows, behind which no shadow is added.
    void swapDialog(const PanelFactory& factory,
                    const PushDialogParams& params = PushDialogParams::standard());

    /// The dialog of the top input surface, which is a closing one's until its tween ends; null if an input
    /// surface of something else covers it. Throws if none is open.
    InteractiveNode* getDialog();
    int getDialogStack() const { return static_cast<int>(dialogStack.size()); }

    /// An open dialog. Its entry is off the stack by the time `close` runs, so that a dialog that the closing
    /// opens keeps an entry of its own.
    struct DialogFinalizer {
        Action close;
        /// May be null for a dialog that a scene has put up by hand.
        engine::Ref<Panel> panel;
    };
    /// For dialogs put up by hand: push an entry that does all the closing, and leave through `popDialog`.
    std::vector<DialogFinalizer>& getDialogFinalizer() { return dialogStack; }

    /// A shadow that does not dim is an empty node. Null, and nothing added, behind a refused swap's
    /// placeholder.
    engine::Node* pushShadow(bool dim);
    void popShadow();
    /// The top shadow, or null while it waits for a swap. Throws if there is none.
    engine::Node* getShadow() const;

    // Popups. They take finished text, not keys.

    Panel* makeAlertDialog(const std::string& text, int size = NodeBuilder::PopupTextSize,
                           engine::Vec2 offset = {});
    /// `onYes` runs as soon as the popup starts to close.
    Panel* makeConfirmDialog(const std::string& text, const Action& onYes,
                             int size = NodeBuilder::PopupTextSize, engine::Vec2 offset = {});
    void pushAlertDialog(const std::string& text, int size = NodeBuilder::PopupTextSize,
                         engine::Vec2 offset = {});
    void pushConfirmDialog(const std::string& text, const Action& onYes,
                           int size = NodeBuilder::PopupTextSize, engine::Vec2 offset = {});
    void swapAlertDialog(const std::string& text);
    void swapConfirmDialog(const std::string& text, const Action& onYes);

    /// The wait popup: it takes every touch at once, but shows only after half a second.
    Panel* pushPendingDialog();
    /// Pops the top dialog once the scene is idle and `ready`; `then` follows on a later frame on which it is
    /// idle.
    void pushPendingDialog(const Condition& ready, const Action& then = {});

    /// Opens a popup whose `DialogId::Yes` quits the game and whose `DialogId::No` closes it.
    void pushQuitDialog(Panel* popup);

    /// Covers the screen with a text from which the only way leads out of the game. Only the first call
    /// counts.
    void showErrorMessage(const std::string& message);
    bool isErrorShown() const { return errorShown; }

    // The upper bar: the marked node `UpperBarId`. Without one, these do nothing.

    void setUpperText(UpperTextType type, int value);
    void setUpperTextFuel(long long milliseconds);
    void setUpperTextTrophy(int league, int trophy);
    /// Shows the gold and the rubies of the user's record.
    void refreshUpperBar();
    /// Keeps the fuel counter up to date for as long as `host` lives.
    void initFuelUpdator(engine::Node* host);

    // Server calls. They run one at a time, in order, and a successful reply is merged into the session
    // before its callback runs.

    /// A modal call refuses input from now on and shows the wait popup while it is in flight. If the server
    /// cannot be reached, all queued calls are dropped without their callbacks. A call whose transaction
    /// counter is refused is sent once more with the counter that the server names; a second refusal
    /// reaches the callback.
    void invokeRemoteBind(libp::AsyncTaskBuilder builder, const ResultHandler& callback, bool modal);
    /// Modal calls whose refusals go to `showRefusal`, and to `showOrLogRefusal`.
    void request(libp::AsyncTaskBuilder builder, const ResultHandler& onOkay, const RefusalTexts& texts = {});
    void requestQuietly(libp::AsyncTaskBuilder builder, const ResultHandler& onOkay,
                        const RefusalTexts& texts = {});
    /// A call that nobody waits for; a refusal is logged, and a reply that does not fit is shown.
    void requestInBackground(libp::AsyncTaskBuilder builder);
    /// A call that the scene cannot go on without, though input stays open; a refusal is fatal.
    void requestOrFail(const std::string& place, libp::AsyncTaskBuilder builder,
                       const ResultHandler& onOkay = {});

    /// The calls in flight: 0 or 1.
    int getPendingStack() const { return pendingStack; }
    void pushPendingStack() { ++pendingStack; }
    void popPendingStack();
    /// Also those that wait their turn.
    bool hasQueuedCalls() const { return !scheduledTasks.empty(); }
    /// Shows the error overlay, as soon as the resources are loaded.
    virtual void onNetworkDisconnected();

    // Refusals. Each also logs the server's own explanation.

    /// An alert with the text for the code, or else with the code's name.
    void showRefusal(ServerResult result, const RefusalTexts& texts = {});
    /// An alert with the text for the code, or else only a line in the log; a reply that did not fit
    /// (`MalformedReply`) and a counter refused twice (`TransactionCounterError`) always get their alert.
    void showOrLogRefusal(ServerResult result, const RefusalTexts& texts);
    static void logRefusal(ServerResult result);
    /// The error overlay, naming `place` and the code.
    void showFatalRefusal(const std::string& place, ServerResult result);
    /// What `showRefusal` shows, for an alert that must wait.
    static std::string refusalText(ServerResult result, const RefusalTexts& texts = {});

    // The session

    /// Keeps the login alive, and goes back to the start-up scene after too long an absence.
    void initHeartbeat();
    /// Keeps telling the server that the maze of `target` is being played.
    void initLoginBlocker(long long target);
    /// Ends the tutorial here at once, and on the server; `then` runs whatever the server answers, after
    /// the alert of a reply that does not fit.
    void finalizeTutorial(const Action& then);

    // The shell's services. A scene waits for one video and one purchase at most: asking again ends the
    // earlier wait, so that one answer never pays twice.

    /// `onWatched` runs on the first frame after the answer or, with `untilIdle`, on the first one after it
    /// on which no blocking animation runs. A video that was broken off ends in an alert.
    void showRewardedVideo(int placement, const Action& onWatched, bool untilIdle = false);
    /// Refuses input until the store has answered. Anything but a purchase ends in an alert.
    void purchase(const std::string& product, const Action& onPurchased);

    void onAdvertisementWatched(int key, bool watched) override;
    void onPurchaseFinished(int code, std::string key) override;
    void onRestoreFinished(int code, std::vector<std::string> items) override;
    AdvertisementResult* getAdvertisementResult() { return &advertisementResult; }
    IabPurchaseResult* getIabPurchaseResult() { return &iabPurchaseResult; }
    IabRestoreResult* getIabRestoreResult() { return &iabRestoreResult; }
    void resetAdvertisementResult() { advertisementResult.key = NoAnswer; }
    void resetIabPurchaseResult() { iabPurchaseResult.code = NoAnswer; }
    void resetIabRestoreResult() { iabRestoreResult.code = NoAnswer; }

private:
    struct Shadow {
        engine::Ref<engine::Node> node;
        /// The dialog that removes it on closing.
        const Panel* owner = nullptr;
        bool awaitsSwap = false;
    };

    struct RemoteBindScheduledTask {
        libp::AsyncTaskBuilder builder;
        ResultHandler callback;
        RemoteBindSignal signal{};
        bool modal = false;
        int failedSends = 0;
        /// Whether it has been sent again with the counter that the server named.
        bool counterRefreshed = false;
        /// A modal call holds the input until it ends for good, however often it is sent.
        InputGate::Hold inputHold;
        /// Of a modal call's send in flight.
        engine::Ref<Panel> waitPopup;
    };

    engine::Node& getDialogLayer();
    /// `keptShadow` is null unless a swap hands one on.
    void openDialog(const PushDialogParams& params, engine::Node* keptShadow);
    void removeDialog(const PushDialogParams& params, BaseSceneSurface::Id surface);
    void closeDialogAt(int position);
    void reuseShadow(engine::Node* shadow);

    void sendFrontCall();
    void handleResult(ServerResult result);
    /// Takes the call off the queue, reopens the input and returns the callback.
    ResultHandler endFrontCall();
    void giveUpCalls();

    void updateFuel();
    void replaceWait(engine::Ref<engine::Node>& wait, const Condition& condition, const Action& action);

    std::deque<RemoteBindScheduledTask> scheduledTasks;
    int pendingStack = 0;
    bool callsDropped = false;

    std::vector<DialogFinalizer> dialogStack;
    std::vector<Shadow> shadowStack;

    bool backClicksClose = false;
    bool errorShown = false;
    bool leaving = false;
    long long blockInputUntil = 0;

    AdvertisementResult advertisementResult;
    IabPurchaseResult iabPurchaseResult;
    IabRestoreResult iabRestoreResult;
    engine::Ref<engine::Node> videoWait;
    engine::Ref<engine::Node> purchaseWait;
    InputGate::Hold purchaseHold;
};
