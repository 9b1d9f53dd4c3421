#pragma once

#include "foundation/ObservableProperty.h"
#include "scenes/base/BaseSceneEx.h"
#include "scenes/level/LevelIds.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Pivot.h"

#include <vector>

struct TutorialContext;

/// The carousel of planets, from which the player starts a level, looks at a planet or searches for someone
/// to invade. It opens on the page that the payload's `category` names, and shows the record as it was then.
class LevelScene : public BaseSceneEx {
public:
    static LevelScene* create() { return engine::create<LevelScene>(); }

    bool init() override;
    void update(float seconds) override;
    bool onEscaped() override;
    void initLoadingScreen() override {}
    BaseSceneEx* create_inst() override { return create(); }

    /// Assigned when the page changes.
    libp::ObservableProperty<int> current_page;
    /// From 0 on the first page to 1 on the last; assigned every frame.
    libp::ObservableProperty<float> scroll_ratio;

protected:
    virtual void initInterface();

private:
    /// What the buttons do that the tutorial's screen has too.
    struct ButtonActions {
        Action search;
        Action achievements;
        Action leaderboard;
    };

    static TutorialContext& tutorial();

    void askForRatingWhenDue();
    void updatePlanetAnimation();

    // LevelSceneBackground.cpp
    void initBackground(Node& layer);
    void scrollBackground();

    // LevelSceneInterface.cpp
    void initUserInterface(Node& layer);
    std::vector<Node*> createLevelList();
    void addCarousel(Node& layer);
    /// Lets the page move and its first `levels` levels take touches.
    void activatePage(int planet, int levels);
    void activatePlanetButton(int planet);
    Button& getLevelButton(int planet, int level) const;
    void addButtons(Node& layer, const ButtonActions& actions);
    void addPageIndicator(Node& layer);
    void addNextButton(Node& layer, const Action& onClicked);
    void pointAtSearchButton(Node& layer);
    void showNextPage();

    // LevelSceneExits.cpp
    void onClickLevel(int planet, int level);
    void onTouchLevel(int planet, int level);
    void onTouchPlanet(int planet);
    void onTouchSearch();
    /// Alerts and returns false if the planet's maze cannot be had.
    bool openPreview(int planet);
    void startInvadeTutorial();
    void leaveForPlay();

    // LevelSceneTutorial.cpp
    void initUserInterfaceForTutorial(Node& layer);
    void continueFirstLevels();
    void showClosingPages();
    /// Points at the next of the first levels.
    void showPlanetFocusDialog1();
    /// Points at the home planet, and leads to the lobby.
    void showPlanetFocusDialog2();
    /// Leads to the second planet's page and on to its preview.
    void showPlanetFocusDialog10();
    void hintAtSecondPlanetWhenDue();
    /// Opens an input surface on which only the returned, invisible button reacts, as soon as it is pressed.
    Button& openGuide(Node& parent, engine::Size size, const std::function<void(Button*)>& onPressed);

    int page_index = 0;
    float pivot_x = 0;
    Pivot* carousel = nullptr;
    Button* next_button = nullptr;
    /// During the first levels of the tutorial, only the first.
    std::vector<InteractiveNode*> planet_pages;
    std::vector<bool> planet_unlocked;
};
