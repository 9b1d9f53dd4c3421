#pragma once

#include "engine/core/Ref.h"
#include "scenes/base/BaseSceneEx.h"
#include "scenes/play/screens/StartingItemPicker.h"
#include "ui/widgets/Button.h"

#include <optional>

struct PlaySceneConf;

/// The screen before each attempt, on which a tap starts the board. In a play with stakes it also offers the
/// starting items and the outfits, and writes what is chosen into the configuration.
class ReadyScreen {
public:
    struct Handlers {
        BaseSceneEx::Action onStart;
        BaseSceneEx::Action onBack;
        BaseSceneEx::Action onOutfitChanged;
    };

    /// Shows the screen.
    ReadyScreen(BaseSceneEx& owner, PlaySceneConf& playConf, Handlers playHandlers);

    /// Takes down everything but the life bar, which stays for the play.
    void hideInvadeReadyInterface();

    bool isShown() const { return shown; }

private:
    /// The same screen as an invasion's.
    void showSingleReadyInterface();
    void showInvadeReadyInterface();
    void showTestReadyInterface();
    void addStartArea();
    void addOutfitButton();
    void lockForTutorial();
    void showLifeBar();
    void wear(int outfit);

    BaseSceneEx& scene;
    PlaySceneConf& conf;
    Handlers handlers;
    std::optional<StartingItemPicker> items;
    engine::Ref<Button> startArea;
    /// By the earlier attempts. It stays the same however often the outfit is changed.
    int lifeLost = 0;
    bool shown = true;
};
