/*
 * Gives the tests of the level scene a player with a chosen record, a way in at a chosen page, and
 * access to pages and buttons by planet and level. A test first writes the record on the server,
 * then enters, since the game reads it at the start.
 */
#pragma once

#include "scenes/level/LevelScene.h"
#include "scenes/level/planets/Planet.h"
#include "scenes/level/planets/PlanetPage.h"
#include "services/files/ResourceBank.h"
#include "support/GameFixture.h"

/// The level scene and the preview, with empty scenes at the other ends of their ways out.
class LevelFixture : public GameFixture {
protected:
    LevelFixture()
    {
        useEmptySceneFor({Route::Lobby, Route::Play});
        // Marks the rating request as already made, so that its dialog cannot come up in the
        // middle of an unrelated test.
        server.setFlag(player.id, UserFlag::Feedback0);
    }

    /// On the server, for the next start.
    void clearPlanet(int planet, int levels = AppConst::LevelsPerPlanet)
    {
        // The stars run 1, 2, 3 and then again from 1, so neighbouring levels differ and a mix-up
        // would show.
        for (int level = 0; level < levels; ++level)
            server.setStars(player.id, planet, level, 1 + level % 3);
    }

    void enter(TestPlayer& who, int page = 0)
    {
        startEmpty(who);
        // The page has to be in the payload before the route changes, because the scene takes its
        // first page from there.
        payload().category(page);
        goTo(Route::Level);
    }
    void enter(int page = 0) { enter(player, page); }

    Pivot& carousel() const { return node<Pivot>(level_scene::Carousel); }
    int shownPage() const { return scene<LevelScene>().current_page; }
    InteractiveNode& pageOf(int planet) const
    {
        // The cast to a reference throws if the page is of another type, so a wrong index or page
        // fails here.
        return dynamic_cast<InteractiveNode&>(*carousel().getPivotNode(planet));
    }
    Button& levelOf(int planet, int level) const
    {
        return *pageOf(planet).getChildByTag<Button>(planet_page::levelTag(level));
    }
    void tapPlanet(int planet) { tap(*pageOf(planet).getMarkedNode(planet_page::PlanetButton)); }

    /// Fails if the game leaves the scene within a second.
    void expectToStay()
    {
        const BaseSceneEx* before = &scene();
        stepFor(1000);
        // Only the addresses are compared, so it does no harm if the old scene is gone by then.
        EXPECT_EQ(&scene(), before);
    }

    void expectAlert(const std::string& textKey)
    {
        waitForDialog();
        EXPECT_TRUE(showsText(localized(textKey))) << textKey;
        tap(DialogId::Close);
        expectToStay();
    }

    static std::string packageFile(const std::string& name)
    {
        return ResourceBank::instance()->load(name).make_str();
    }
};
