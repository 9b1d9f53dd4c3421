#pragma once

#include "engine/input/EventDispatcher.h"
#include "scenes/editor/EditScene.h"
#include "support/GameDriver.h"
#include "ui/widgets/ScrollView.h"

/// The taps and drags of someone who uses the maze editor, for its tests and the gallery.
class EditorHands {
public:
    using Point = EditBoard::Point;

    explicit EditorHands(GameDriver& driver) : game(driver) {}

    /// Opens the stored maze, as the lobby's button does.
    void openEditor() { openEditor(game.session().localmap().make_str()); }
    void openEditor(const std::string& maze)
    {
        game.session()
            .localmap_test(libp::shared_buf::create_from_string(maze.c_str()))
            .localmap_changed(false);
        BaseSceneEx::setSheetSetOfPlanet(game.user().planet_level());
        game.goTo(Route::Editor);
        game.settle();
    }

    engine::Vec2 onScreen(Point place) const { return game.scene<EditScene>().getView().toWorldPoint(place); }

    /// The middle of a cell in the open tab.
    engine::Vec2 cell(MonsterTab tab, int position) const
    {
        const engine::Node* row = game.node<ScrollView>(MonsterPanel::rowId(tab)).getContentNode();
        const engine::Node& found = *row->getChildren().at(position);
        return found.toWorldSpace(found.getContentCenter());
    }

    // Each of these also waits for what follows from it.
    void choose(int id)
    {
        game.tap(id);
        rest();
    }
    void select(Point place)
    {
        game.tapAt(onScreen(place));
        rest();
    }
    void move(Point from, Point to)
    {
        game.drag(onScreen(from), onScreen(to));
        rest();
    }
    void openPanel(MonsterTab tab) { choose(MonsterPanel::iconId(tab)); }
    void dragFromPanel(MonsterTab tab, int position, Point to)
    {
        game.drag(cell(tab, position), onScreen(to));
        rest();
    }
    void touchSellStrip(int position)
    {
        game.tapAt(cell(MonsterTab::Inventory, position) - engine::Vec2{0, 53});
        rest();
    }

    /// A drag that is still under way.
    void hold(engine::Vec2 from, engine::Vec2 to)
    {
        game.input().touchBegan(from);
        game.input().touchMoved(to);
        rest();
    }

private:
    /// What a reply sets off waits for the wait popup to close, hence the second round.
    void rest()
    {
        for (int round = 0; round < 2; ++round) {
            game.step(2);
            game.settle();
        }
    }

    GameDriver& game;
};
