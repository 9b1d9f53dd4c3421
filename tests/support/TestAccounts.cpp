/*
 * Prepares accounts directly in the server's storage, so that tests need not play their way to a
 * state. Most setters go through edit, which loads an account, changes it and saves it in one
 * transaction; the maze has its own path, since it is saved by a separate call. simpleMaze builds
 * the small map that new players get.
 */
#include "support/TestAccounts.h"

#include "game/edit/EditBoard.h"
#include "server/accounts/Logins.h"
#include "server/leagues/Leagues.h"

using server::User;
using server::UserId;

UserId TestAccounts::open(const std::string& nativeId)
{
    UserId id = server::NoUser;
    storage.database.transaction([&] { id = server::Logins(storage.accounts).open(nativeId).id(); });
    return id;
}

UserId TestAccounts::addPlayer(const std::string& nativeId)
{
    // The account must exist before the steps below, each of which loads and saves it in a
    // transaction of its own.
    const UserId id = open(nativeId);
    edit(id, [&](User user) { user.nickname(nativeId); });
    setFlag(id, UserFlag::Tutorial);
    setMaze(id, simpleMaze());
    return id;
}

// The change works on the loaded account through the view it is given, and is stored by the save
// that follows.
void TestAccounts::edit(UserId id, const std::function<void(User)>& change)
{
    storage.database.transaction([&] {
        server::Account edited = account(id);
        change(edited.user());
        storage.accounts.save(edited);
    });
}

void TestAccounts::setFlag(UserId id, int flag, bool value)
{
    edit(id, [=](User user) { user.flags().cast_mutable().set(flag, value); });
}

void TestAccounts::setStars(UserId id, int planet, int level, int stars)
{
    edit(id, [=](User user) {
        // Changes one level's entry and writes the whole record back, so the other levels keep
        // their stars. An earlier result is replaced, even by a lower one.
        libp::DynamicMap<long long> record = user.single_record();
        record.insert_override(levelKey(planet, level), stars);
        user.single_record(record);
    });
}

void TestAccounts::setTrophies(UserId id, int trophies)
{
    edit(id, [=](User user) {
        user.trophy(trophies);
        // The league is derived from the trophies, so the two always agree after this call.
        user.idx_league(server::leagues::leagueOf(trophies));
    });
}

void TestAccounts::setMaze(UserId id, const std::string& text)
{
    storage.database.transaction([&] {
        server::Account owner = account(id);
        // The account is saved after its maze, in the same transaction, so the two are stored
        // together.
        storage.accounts.saveMaze(owner, text);
        storage.accounts.save(owner);
    });
}

// Two flat loops, one above the other, joined by a bridge in the middle. The rows y = 3 and 4 form
// one loop, y = 5 and 6 the other, both from x = 5 to 12. The monsters stand on y = 3 and the
// other character on y = 6.
std::string simpleMaze(const std::vector<int>& monsterKinds, const std::vector<int>& slots)
{
    constexpr EditBoard::Point Bridge{8.5F, 4.5F};
    EditBoard board;
    for (int y = 3; y <= 6; ++y) {
        for (int x = 5; x <= 11; ++x) {
            const EditBoard::Point edge{static_cast<float>(x) + 0.5F, static_cast<float>(y)};
            // Leaves out the middle piece of the two inner rows, where the bridge goes. Halves are
            // exact in a float, so comparing with != works.
            if (edge.x != Bridge.x || y == 3 || y == 6)
                board.addPath(edge);
        }
    }
    for (const EditBoard::Point side : {EditBoard::Point{5, 3.5F}, {5, 5.5F}, {12, 3.5F}, {12, 5.5F}})
        board.addPath(side);
    board.addBridge(Bridge, libp::Orientation::Horizontal);
    board.addCharacter({6.5F, 6}, CharacterInfo());

    int slot = 0;
    for (const int kind : monsterKinds) {
        // Monsters stand one unit apart from x = 6.5, so six fit before the row ends at 12. Given
        // slots {3, 1}, the first gets 3 and the second 1; a list shorter than the kinds makes
        // at() throw.
        board.addCharacter({6.5F + static_cast<float>(slot), 3},
                           {monsterType(kind), libp::QuadDirection::Right,
                            slots.empty() ? slot : slots.at(static_cast<std::size_t>(slot))});
        ++slot;
    }
    libp::shared_buf text;
    board.build(text);
    return text.make_str();
}
