#include "game/rules/AppConst.h"
#include "records/remote/RemoteBindResultCode.h"
#include "services/remote/RemoteBind.h"
#include "support/GameFixture.h"
#include "support/LogCapture.h"
#include "support/ReplyRelay.h"
#include "support/TestAccounts.h"

using libp::Dynamic;
using libp::DynamicList;
using testing::Contains;
using testing::HasSubstr;
using Record = libp::DynamicMap<std::string>;
using Signal = RemoteBindSignal;

namespace {

constexpr auto Refusal = "An error occured:";

/// Changes the text of the maze in the reply's "local".
using MazeChange = std::function<void(std::string& maze)>;

struct Case {
    std::string name;
    MazeChange change;
};

libp::shared_buf bufferOf(std::string_view bytes)
{
    libp::shared_buf buffer;
    buffer.print(bytes);
    return buffer;
}

ReplyRelay::Damage changingLocal(const std::function<void(Record& local)>& change)
{
    return [change](Dynamic& reply) {
        Record& record = reply.cast<Record>();
        Record local =
            record.contains("local") && record.get("local") ? record.get<Record>("local") : Record();
        change(local);
        record.insert_override("local", std::move(local));
    };
}

ReplyRelay::Damage changingMaze(const MazeChange& change)
{
    return changingLocal([change](Record& local) {
        std::string maze = local.contains("map") ? local.get<libp::shared_buf>("map").make_str() : "";
        change(maze);
        local.insert_override("map", bufferOf(maze));
    });
}

/// Flips one bit of the character that follows the mark in `near`, where `near` stands in the maze.
MazeChange flipping(const std::string& near, int bit)
{
    const std::size_t mark = near.find('^');
    std::string unmarked = near;
    unmarked.erase(mark, 1);
    return [unmarked, mark, bit](std::string& maze) {
        const std::size_t at = maze.find(unmarked);
        ASSERT_NE(at, std::string::npos) << unmarked;
        maze[at + mark] = static_cast<char>(maze[at + mark] ^ (1 << bit));
    };
}

bool isHandshake(RemoteBindPayloadBaseRef<true> request)
{
    return request.signal() == Signal::Handshake;
}

class DamagedMazes : public GameFixture {
protected:
    DamagedMazes()
    {
        serverRoute = relay.endpoint();
        useEmptySceneFor({Route::Level, Route::Play});
    }

    /// Launches the game behind a handshake that `damage` changed, and steps until the lobby is built or the
    /// sign-in has failed. Tells whether it failed.
    bool startBehind(const ReplyRelay::Damage& damage)
    {
        relay.damageNext(isHandshake, damage);
        launch(player);
        waitUntil([this] { return showsText(Refusal) || route() == Route::Lobby; },
                  "the lobby or the refusal");
        settle();
        EXPECT_TRUE(relay.hasDamaged());
        EXPECT_FALSE(hasEnded());
        return showsText(Refusal);
    }

    /// The sign-in failed as a refused one does, and kept nothing of the reply.
    void expectRefused(const LogCapture& log)
    {
        EXPECT_TRUE(showsText("initLocalUser() #1"));
        EXPECT_TRUE(showsText(nameOf(RemoteBindResultCode::MalformedReply).make_str()));
        EXPECT_FALSE(session().localuser_loaded());
        EXPECT_EQ(route(), Route::Startup);
        EXPECT_THAT(log.lines(), Contains(HasSubstr("the reply to Handshake does not fit: local.map")));
    }

    ReplyRelay relay{server.endpoint()};
};

struct Flip {
    std::string name;
    /// Where it is, as `flipping` takes it.
    std::string near;
    int bit;
    /// What the log names as the fault; empty if the maze still fits, and the lobby shows it.
    std::string fault;
};

// One bit of the maze flipped makes text that is no maze, a maze that the board refuses or one that does not
// fit its roster; or it changes no more than what the board builds, and the lobby shows that.
TEST_F(DamagedMazes, AHandshakeMazeWithABitFlippedOpensTheLobbyOrFailsTheSignIn)
{
    const std::string stored = server.maze(player.id);
    const std::vector<Flip> flips{
        {"a board of one row", "rows=\"^9\"", 3, "the player faces a dead end"},
        {"no path under the player", "<Path pos=\"6#2\" ori=\"0\" type=\"^1\"", 0, "matching segment"},
        {"a bridge half made a warp", "<Path pos=\"8#3\" ori=\"0\" type=\"^2\"", 0, "a bridge lacks"},
        {"the player made something else", "type=\"^256\"", 0, "the map has no player"},
        {"a monster past the roster", "index=\"^0\"", 1, "a slot that the roster does not have"},
        {"the player in a roster slot", "index=\"-^1\"", 1, "the map has no player"},
        {"a zero byte", "^ rows", 5, "make_xmlbuf"},
        {"a broken tag", "^<MapData", 0, "expected <"},
        {"a version of its own", "version=\"^6\"", 0, "version is not matches"},
        {"the root named otherwise", "<^MapData", 0, ""},
        {"a monster heading the other way", "type=\"512\" dir=\"^1\"", 0, ""},
    };
    for (const Flip& flip : flips) {
        SCOPED_TRACE(flip.name);
        const LogCapture log;
        bool failed = false;
        EXPECT_NO_THROW(failed = startBehind(changingMaze(flipping(flip.near, flip.bit))));
        EXPECT_EQ(failed, !flip.fault.empty());
        if (failed) {
            expectRefused(log);
            EXPECT_THAT(log.lines(), Contains(HasSubstr(flip.fault)));
        } else {
            EXPECT_EQ(route(), Route::Lobby);
        }
        EXPECT_EQ(server.maze(player.id), stored);
    }
}

// What a damaged reply brings is not the player's maze, so nothing takes the place of what the server holds.
TEST_F(DamagedMazes, AnUnreadableMazeOrOneThatDoesNotFitItsRosterFailsTheSignInAndIsKept)
{
    server.setMaze(player.id, simpleMaze({0, 1}));
    server.edit(player.id, [](server::User account) {
        account.monster_info(
            DynamicList{libp::IntTupleRef<int, true>::create(AppConst::ListMonsterOrder()[0], 0),
                        libp::IntTupleRef<int, true>::create(AppConst::ListMonsterOrder()[1], 0)});
    });
    const std::string stored = server.maze(player.id);
    const auto cutTo = [](double share) {
        return [share](std::string& maze) { maze.resize(static_cast<std::size_t>(maze.size() * share)); };
    };
    const std::vector<std::pair<std::string, ReplyRelay::Damage>> cases{
        {"a maze cut short", changingMaze(cutTo(0.5))},
        {"a maze cut before its end tag", changingMaze(cutTo(0.99))},
        {"a maze that is no XML", changingMaze([](std::string& maze) { maze = "maze"; })},
        {"an emptied roster",
         changingLocal([](Record& local) { local.insert_override("monster_info", DynamicList{}); })},
        {"a roster one short", changingLocal([](Record& local) {
             local.insert_override("monster_info",
                                   DynamicList{local.get<DynamicList>("monster_info").get(0)});
         })},
    };
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name);
        const LogCapture log;
        EXPECT_TRUE(startBehind(damage));
        expectRefused(log);
        snap("damaged-maze-at-the-start");
        EXPECT_EQ(server.maze(player.id), stored);

        // The next start, with an honest reply, goes on as ever and keeps the maze as it is.
        EXPECT_FALSE(startBehind([](Dynamic&) {}));
        EXPECT_EQ(route(), Route::Lobby);
        EXPECT_EQ(server.maze(player.id), stored);
    }
}

// After a transaction the game merges what changed; a maze that is none would end the game in the lobby.
TEST_F(DamagedMazes, AMazeThatIsNoneInTheUploadsReplyIsRefusedAndTheSessionKeepsItsOwn)
{
    start();
    settle();
    while (dialogCount() > 0)
        scene().popDialog();
    const std::vector<Case> cases{
        {"text that is no XML", [](std::string& maze) { maze = "libp"; }},
        {"XML that is no maze", [](std::string& maze) { maze = "<Quantiver/>"; }},
        {"a maze without a player",
         [](std::string& maze) { maze = "<MapData rows=\"9\" cols=\"17\" version=\"6\">\n</MapData>"; }},
        {"a maze whose monster is past the roster", flipping("index=\"^0\"", 1)},
        {"no maze", [](std::string& maze) { maze.clear(); }},
    };
    const libp::shared_buf maze = bufferOf(server.maze(player.id));
    for (const Case& damage : cases) {
        SCOPED_TRACE(damage.name);
        const LogCapture log;
        relay.damageNext(
            [](RemoteBindPayloadBaseRef<true> request) {
                return request.signal() == Signal::Upload &&
                       request.category() == static_cast<int>(RemoteBindUploadCategory::Map);
            },
            changingMaze(damage.change));
        bool succeeded = false;
        scene().request(RemoteBind::instance()->upload(RemoteBindUploadCategory::Map, maze),
                        [&succeeded](ServerResult result) { succeeded = isOkay(result); });
        settle();

        EXPECT_TRUE(relay.hasDamaged());
        EXPECT_FALSE(succeeded);
        EXPECT_TRUE(showsText(Refusal));
        EXPECT_TRUE(showsText("MalformedReply"));
        EXPECT_EQ(session().localmap().make_str(), maze.make_str());
        EXPECT_THAT(log.lines(), Contains(HasSubstr("the reply to Upload does not fit: local.map")));
        while (dialogCount() > 0)
            scene().popDialog();

        // The lobby is built again from the session's maze.
        EXPECT_NO_THROW(goTo(Route::Lobby));
        settle();
        EXPECT_FALSE(hasEnded());
        while (dialogCount() > 0)
            scene().popDialog();
    }
}

} // namespace
