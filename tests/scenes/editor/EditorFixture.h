/*
 * Sets up a player with a known maze for the editor's tests and reads back what the editor did to
 * it. `signIn` starts the game and `enter` also opens the editor, through `hands`, which makes the
 * taps. The maze can then be read in three ways: as the open editor holds it, as the server's
 * account has it, and as figures drawn on the board.
 */
#pragma once

#include "game/map/MapData.h"
#include "game/rules/AppConst.h"
#include "maps/MapFiles.h"
#include "scenes/editor/EditorTutorial.h"
#include "services/files/TextData.h"
#include "support/EditorHands.h"
#include "support/GameFixture.h"

/// A player with a starter maze and two walkers: the first stands on `Home`, the second is in store.
class EditorFixture : public GameFixture {
protected:
    using Point = EditBoard::Point;
    using RosterEntry = libp::IntTupleRef<int, false>;

    static constexpr Point Home = editor_tutorial::FirstMonsterPlace;
    // Free on every starter
    static constexpr Point UpperTrack = editor_tutorial::NewMonsterPlace;
    static constexpr Point MiddleTrack = EditBoard::TutorialTarget;
    // On the first
    static constexpr Point Runner{14, 4.5F};
    static constexpr Point OffTrack{1.5F, 4};

    EditorFixture() { server.setMaze(player.id, maps::readMap("basic0")); }

    // The account is edited before the game starts, so that the client signs in to the changed
    // one.
    void signIn(const std::function<void(server::User)>& prepare = {})
    {
        if (prepare)
            server.edit(player.id, prepare);
        useEmptySceneFor({Route::Lobby});
        startEmpty(player);
    }

    void enter(const std::function<void(server::User)>& prepare = {})
    {
        signIn(prepare);
        hands.openEditor();
    }

    server::Account account() const { return server.account(player.id); }

    // Loads the maze into a board of its own, so it works for any maze text, the server's
    // included, and leaves the open editor alone.
    static std::optional<PlacedChar> characterAt(const std::string& maze, Point place)
    {
        const auto map = MapData::create();
        map->parse(maze.c_str());
        EditBoard board;
        board.load(map.get());
        // Picking goes by the focused layer, so this must come before it.
        board.setFocusedLayer(EditLayer::Characters);
        const int key = board.pickObject(place);
        return key == EditBoard::NoKey ? std::nullopt : std::optional(board.getCharacter(key));
    }

    // Includes changes that have not been uploaded, and needs the editor to be the current scene.
    std::string editedMaze() const
    {
        libp::shared_buf text;
        scene<EditScene>().getBoard().build(text);
        return text.make_str();
    }

    std::optional<PlacedChar> characterAt(Point place) const { return characterAt(editedMaze(), place); }

    /// Null if nothing is drawn there.
    const engine::Node* figureAt(Point place) const
    {
        // Positions must match exactly: a figure that is being dragged or is off its place is not
        // found.
        for (const engine::Node* figure : node(EditId::Board).getChildren()) {
            if (figure->getPosition() == EditBoardView::toNodePoint(place))
                return figure;
        }
        return nullptr;
    }

    std::vector<std::string> textsOf(int id) const { return visibleTexts(node(id)); }
    bool menuIsOpen() const { return find(EditId::Menu) != nullptr; }
    CheckBox& placingMark() const { return *scene<EditScene>().getView().placingMark(); }

    // Takes the character off the board through its menu, and confirms the question that follows.
    void store(Point place)
    {
        hands.select(place);
        hands.choose(ContextMenu::RemoveButton);
        hands.choose(DialogId::Yes);
    }

    /// Expects the alert with the text of this key, and closes it.
    void dismiss(const std::string& key)
    {
        EXPECT_TRUE(showsText(localized(key))) << key;
        hands.choose(DialogId::Close);
    }

    /// The server refuses every upload from now on.
    void spoilUploads()
    {
        // Other requests pass unchanged, so the game stays signed in while its uploads fail.
        tamper = [](RemoteBindPayloadBaseRef<false> request) {
            if (request.signal() == RemoteBindSignal::Upload)
                request.extra(std::string("nonsense"));
        };
    }

    EditorHands hands{*this};
};
