#pragma once

#include "foundation/containers/Bag.h"
#include "scenes/base/BaseSceneEx.h"

#include <functional>

/// The first scene, and the one that every restart returns to. The first time, it loads the package behind
/// two splashes and the loading screen. Then it signs the player in, sees to it that there is a maze, and
/// leaves for wherever the tutorial stands.
class InitScene : public BaseSceneEx {
public:
    static constexpr long long SplashMs = 2500;
    /// How long the game services may take to sign in, and then to name the player.
    static constexpr long long SignInPatienceMs = 15'000;
    static constexpr long long PlayerIdPatienceMs = 6000;

    // Marked labels of the loading screen
    static constexpr int NowLoadingLabel = 1100;
    static constexpr int PercentLabel = 1101;

    static InitScene* create();

    bool init() override;
    void update(float seconds) override;
    bool onEscaped() override;

private:
    /// In the order they are gone through.
    enum class LoadingState {
        Starting = 1000,
        Splashes = 1001,
        ScreenShown = 1100,
        FinishingFiles = 1101,
        FilesDone = 1200,
        Textures = 1201,
        TexturesDone = 1300,
        FontsDone = 2000,
        Finished = 2001,
    };

    void initEnvironment();
    void initReload();

    // Loading

    /// Runs `load`. If that throws, loading stops for good behind the error overlay, which names `file`.
    bool tryLoad(const std::string& file, const Action& load);
    void advanceLoading();
    void initSoundCache();
    void beginLoadingText();
    void beginLoadingSheet();
    /// One batch of files, or of textures, from the bag; the call that finds the bag empty ends the phase.
    void repeatLoadingText();
    void repeatLoadingSheet();
    /// Takes up to a batch of names from the bag and loads each; an empty bag ends the phase in `whenEmpty`.
    void loadBatch(LoadingState whenEmpty, const std::function<void(const std::string&)>& load);
    void initFonts();
    void finishLoadingStep();
    void applyLoading(int left);

    // Screens

    void initSplashScreen0();
    void initSplashScreen1();
    /// Returns the logo, or null if it could not be loaded.
    engine::Node* showSplash(engine::Rgb background, const std::string& logoFile, const Action& next);
    void initInterface();

    // Sign-in

    void initLocalUser();
    void chooseLoginMode();
    /// Ends the waits and time-outs of the attempt so far.
    void resetSignInWaits();
    void awaitGameService();
    void onPlayerIdKnown();
    void showSignInAlert();
    void continueAsGuest();
    /// `logIdRequest` where the game services named nobody.
    void signInAsGuest(bool logIdRequest = false);
    /// In place of a new guest, who would silently leave behind the one in the damaged settings.
    void showLostGuest();
    void sendHandshake();
    void showNewVersionAlert();
    void onSignedIn();
    void settleNickname();
    /// A guest is named by its id.
    void uploadGuestNickname();
    void uploadNickname(const std::string& nickname, const Action& then);
    void finishSignIn();

    // The first map and the first scene

    void initLocalMap();
    void createStarterMap();
    void uploadMap(const std::string& place, const libp::shared_buf& map);
    void onLoadingFinished();
    void openFirstScene();
    void resumeTutorial();

    LoadingState loading_state = LoadingState::Starting;
    /// Frames for which the state stays as it is, so that the screen keeps moving.
    int wait_frames = 0;
    int loading_left = 0;
    int loading_total = 0;
    libp::Bag<std::string> loading_bag;
    /// Which phase the bag's names belong to; textures come after the files.
    bool text_loading = false;
    bool sheet_loading = false;
    bool reloading = false;

    bool use_game_service = false;
    bool login_mode_chosen = false;
    bool new_version_required = false;
    bool login_finished = false;
    /// The parent of the current attempt's waits.
    engine::Ref<engine::Node> signInWaits;
    engine::Ref<Panel> signInAlert;
};
