/*
 * Drives the account side of the server through protocol clients and checks both the reply codes
 * and what is stored afterwards: sign-in, deletion of guests, flags, nicknames and mazes. Tests
 * act through the fixture's ada or through clients they sign in themselves, and write to
 * accounts.storage directly where a state calls for it. The table in references() serves two
 * tests: one deletes a guest per entry and counts the rows left, the other reads the foreign keys
 * from the database and demands an entry for each that points at accounts.
 */
#include "foundation/time/Clock.h"
#include "server/ServerFixture.h"

#include <algorithm>
#include <functional>

namespace {

using Accounts = ServerFixture;
using Signal = RemoteBindSignal;
using testing::AllOf;
using testing::Ge;
using testing::Lt;

// Changes the first occurrence only. If from does not occur, find() gives npos and replace()
// throws std::out_of_range, so a case built on text that the maze no longer contains fails loudly
// instead of uploading an unchanged maze.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    return text.replace(text.find(from), from.size(), to);
}

TEST_F(Accounts, ANewOneHasAllThatTheGameReads)
{
    const ProtocolClient client = signIn("new");
    const auto user = client.user();

    EXPECT_EQ(user.get_rawdata().size(), 33);
    EXPECT_THAT(user.idx_user(), AllOf(Ge(100'000'000'000), Lt(1'000'000'000'000)));
    EXPECT_EQ(
        std::tuple(user.idx_league(), user.trophy(), user.gold(), user.ruby(), user.fuel(), user.fuel_max()),
        std::tuple(1, 0, 5000, 50, 7, 7));
    EXPECT_EQ(std::tuple(user.monster_supply(), user.monster_info().size(), user.monster_upgrade().index(),
                         user.mine_upgrade().index()),
              std::tuple(8, 2, -1, -1));
    EXPECT_EQ(std::tuple(user.outfit().get(0), user.outfit().get(12), user.starting_item().get(4)),
              std::tuple(0, -1, 0));
    // The mine of a new account is already full: the time since mine_last is enough to charge it
    // to its capacity.
    EXPECT_EQ(AppConst::ValueMineCharged(0, libp::now() - user.mine_last()), AppConst::ValueMineCapacity(0));
    EXPECT_EQ(user.map().length(), 0);
    EXPECT_EQ(user.nickname(), "");

    // A set, so that a repeated entry shows: nine distinct values must remain out of the 2 * 18 =
    // 36 pairs that the two ranges allow.
    std::set<long long> templates;
    for (const libp::Dynamic& entry : user.map_indices()) {
        const libp::IntTupleRef<int, true> pair(entry.cast<long long>());
        EXPECT_THAT(pair.get(0), AllOf(Ge(0), Lt(2)));
        EXPECT_THAT(pair.get(1), AllOf(Ge(0), Lt(18)));
        templates.insert(entry.cast<long long>());
    }
    EXPECT_EQ(templates.size(), 9);
}

TEST_F(Accounts, AnotherVersionIsTurnedAway)
{
    EXPECT_EQ(ada.send(ada.request(Signal::Handshake, 19)).code(), VersionIsNotCompatible);
    // The refused handshake must not cost ada the session she already has.
    EXPECT_EQ(ada.heartbeat().code(), Okay);
}

TEST_F(Accounts, ARepeatedHandshakeKeepsTheTimeOfThePreviousSignIn)
{
    clock.advance(1000);
    // The same record goes in twice, 1000 and 10,000 ms after the start. login_last must still
    // name the sign-in before it, at DefaultStart; if the repeat counted as a sign-in of its own,
    // it would read DefaultStart + 1000.
    const Record handshake = ada.request(Signal::Handshake, 20);
    answer(handshake);
    clock.advance(9000);
    ada.send(handshake);

    EXPECT_EQ(ada.user().login_last(), ManualClock::DefaultStart);
    EXPECT_EQ(ada.heartbeat().code(), Okay);
}

TEST_F(Accounts, ADecimalIdOpensOnlyTheGuestOfThatIndex)
{
    const auto index = ada.send(ada.request(Signal::MakeId)).ret<long long>();
    EXPECT_EQ(signIn(std::to_string(index)).id(), index);
    EXPECT_TRUE(accounts.account(index).isGuest());

    // The negative number and the one with a leading zero are both 12 characters long, so length
    // alone does not admit an id. Thirty nines do not fit in 64 bits and must be refused like the
    // rest. ada's own number is refused although her account exists.
    for (const std::string& id :
         {std::to_string(ada.id()), std::string(), std::string("13"), std::string("-12345678901"),
          std::string("012345678901"), std::string(30, '9'), std::string(300, 'x')})
        EXPECT_EQ(connect(id).signIn().code(), ConditionNotMatched) << id;
}

TEST_F(Accounts, OnlyTheOwnGuestAccountCanBeDeleted)
{
    ProtocolClient guest = signIn("111111111111");
    const ProtocolClient other = signIn("222222222222");
    guest.upload(Upload::Map, toBuffer(simpleMaze()));
    // The copy keeps the rest of the guest's token and changes only the user index. That must
    // count as a bad login, LoginBlocked, whereas an unchanged token that asks for someone else's
    // account gets ConditionNotMatched.
    ProtocolClient forged = guest;
    forged.token().idx_user(other.id());

    EXPECT_EQ(ada.send(ada.request(Signal::DeleteID, ada.id())).code(), ConditionNotMatched);
    EXPECT_EQ(guest.send(guest.request(Signal::DeleteID, other.id())).code(), ConditionNotMatched);
    EXPECT_EQ(forged.send(forged.request(Signal::DeleteID, other.id())).code(), LoginBlocked);
    EXPECT_TRUE(accounts.exists(ada.id()) && accounts.exists(other.id()));

    // Deleting again after the account is gone is still Okay, so a client may repeat the request.
    // The heartbeat below is blocked all the same.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_EQ(guest.send(guest.request(Signal::DeleteID, guest.id())).code(), Okay);
    EXPECT_EQ(guest.heartbeat().code(), LoginBlocked);
    // The number can be used again, but it opens an empty account: the maze uploaded above is
    // gone.
    EXPECT_EQ(signIn("111111111111").user().map().length(), 0);
}

/// A row that refers to a guest's account, and whether it outlives the account: what is the guest's own goes
/// with it, what another player still needs stays.
struct Reference {
    std::string table;
    std::string column;
    // Must leave at least one row that count finds. other is an existing account for the opposite
    // side of a row with two players.
    std::function<void(server::Storage&, ProtocolClient& guest, UserId other)> make;
    /// Counts the rows that refer to the guest, `?1`.
    const char* count;
    // Compared with count() > 0 after the deletion: false demands that no row is left, true is met
    // by a single one.
    bool kept;
};

// Lets a failed expectation name its entry, for example matches.defender.
std::ostream& operator<<(std::ostream& out, const Reference& reference)
{
    return out << reference.table << "." << reference.column;
}

const std::vector<Reference>& references()
{
    using server::Match;
    using server::Storage;
    using server::Victory;
    // Built once, on first use. table and column must be spelled as in the schema, because they
    // are compared with what SQLite reports about its foreign keys. A table with two references to
    // accounts has one entry per column, as the two may end differently: a match goes with its
    // attacker but outlives its defender.
    static const std::vector<Reference> all{
        {"mazes", "account",
         [](Storage&, ProtocolClient& guest, UserId) { guest.upload(Upload::Map, toBuffer(simpleMaze())); },
         "SELECT count(*) FROM mazes WHERE account = ?1", false},
        {"redeemed_codes", "account",
         [](Storage&, ProtocolClient& guest, UserId) { guest.take(Take::PromotionCode, "A1"); },
         "SELECT count(*) FROM redeemed_codes WHERE account = ?1", false},
        {"replies", "account", [](Storage&, ProtocolClient& guest, UserId) { guest.heartbeat(); },
         "SELECT count(*) FROM replies WHERE account = ?1", false},
        {"ladder", "account",
         [](Storage& storage, ProtocolClient& guest, UserId) {
             storage.ladder.place({.id = guest.id(), .league = 1, .nickname = "guest"});
         },
         "SELECT count(*) FROM ladder WHERE account = ?1", false},
        {"matches", "attacker",
         [](Storage& storage, ProtocolClient& guest, UserId other) {
             storage.matches.save(Match{.attacker = guest.id(), .defender = other});
         },
         "SELECT count(*) FROM matches WHERE attacker = ?1", false},
        {"matches", "defender",
         [](Storage& storage, ProtocolClient& guest, UserId other) {
             storage.matches.save(Match{.attacker = other, .defender = guest.id()});
         },
         "SELECT count(*) FROM matches WHERE defender = ?1", true},
        {"victories", "attacker",
         [](Storage& storage, ProtocolClient& guest, UserId other) {
             storage.matches.save(Victory{.attacker = guest.id(), .outcome = {.defender = other}});
         },
         "SELECT count(*) FROM victories WHERE attacker = ?1", false},
        {"victories", "defender",
         [](Storage& storage, ProtocolClient& guest, UserId other) {
             // The row is made with a spin still due, so its survival is shown for that state
             // only.
             storage.matches.save(
                 Victory{.attacker = other, .outcome = {.defender = guest.id()}, .spinDue = true});
         },
         "SELECT count(*) FROM victories WHERE defender = ?1", true},
        {"attacks", "defender",
         [](Storage& storage, ProtocolClient& guest, UserId other) {
             // The first argument ends up in the defender column; the next entry swaps the two
             // players and expects the row to stay.
             storage.attacks.add(guest.id(), {.attacker = other, .canRevenge = true}, "replay");
         },
         "SELECT count(*) FROM attacks WHERE defender = ?1", false},
        {"attacks", "attacker",
         [](Storage& storage, ProtocolClient& guest, UserId other) {
             storage.attacks.add(other, {.attacker = guest.id(), .canRevenge = true}, "replay");
         },
         "SELECT count(*) FROM attacks WHERE attacker = ?1", true},
        {"reservations", "defender",
         [](Storage& storage, ProtocolClient& guest, UserId) {
             storage.matches.continueReservations(guest.id(), libp::now(), 1000);
         },
         "SELECT count(*) FROM reservations WHERE defender = ?1", false},
    };
    return all;
}

TEST_F(Accounts, AGuestGivesUpItsAccountWithAllThatIsItsOwnAndNothingThatOthersNeed)
{
    // Each entry gets a guest of its own, since the deletion ends the account. Counting up from
    // here keeps the ids at 12 digits.
    long long nextGuest = 111'111'111'111;
    for (const Reference& reference : references()) {
        ProtocolClient guest = signIn(std::to_string(nextGuest++));
        reference.make(accounts.storage, guest, ada.id());
        // Queries afresh on each call, so the same lambda sees the rows before and after the
        // deletion.
        const auto count = [&] {
            server::Query rows = accounts.storage.database.query(reference.count, guest.id());
            rows.next();
            return rows.value<int>();
        };
        // Without this, an entry whose make wrote nothing would pass as deleted.
        ASSERT_GT(count(), 0) << reference;

        EXPECT_EQ(guest.send(guest.request(Signal::DeleteID, guest.id())).code(), Okay) << reference;
        EXPECT_FALSE(accounts.exists(guest.id())) << reference;
        // For replies this includes the answer to the deletion itself, which must leave no row for
        // the guest.
        EXPECT_EQ(count() > 0, reference.kept) << reference;
    }
}

TEST_F(Accounts, EveryTableThatRefersToAnAccountIsWeighedWhenAGuestGoes)
{
    // Joins each table of the schema with its own foreign key list and keeps the columns that
    // point at accounts. from and table are SQL keywords, hence the quotes.
    server::Query keys = accounts.storage.database.query(
        "SELECT m.name, k.\"from\" FROM sqlite_schema m JOIN pragma_foreign_key_list(m.name) k "
        "WHERE m.type = 'table' AND k.\"table\" = 'accounts'");
    // A query that finds nothing would skip the loop and pass, so the keys are counted.
    int found = 0;
    while (keys.next()) {
        std::string table;
        std::string column;
        keys.read(table, column);
        ++found;
        // A new column that refers to accounts fails here until references() has an entry for it,
        // and that entry makes the deletion test cover it too.
        EXPECT_TRUE(std::ranges::any_of(references(),
                                        [&](const Reference& reference) {
                                            return reference.table == table && reference.column == column;
                                        }))
            << table << "." << column << " refers to an account; say what becomes of it when a guest goes";
    }
    EXPECT_GT(found, 0);
}

TEST_F(Accounts, TheClientOwnsOnlyTwoFlags)
{
    // -1 sets every bit, yet only 1 + 2 + 1024 = 1027 is stored; 0 then clears 2 and 1024 and
    // leaves 1. The client moves those two bits and no other.
    ada.upload(Upload::Flags, -1LL);
    EXPECT_EQ(ada.user().flags().get_rawdata(), 1 + 2 + 1024);
    ada.upload(Upload::Flags, 0LL);
    EXPECT_EQ(ada.user().flags().get_rawdata(), 1);
}

TEST_F(Accounts, ANicknameIsCleanedAndNeverRefused)
{
    // The second name needs its explicit length of 17 bytes because of the embedded NUL, and its
    // literal is split so that a hex escape does not swallow the letter after it. It loses control
    // characters, an invalid byte, a text direction mark, an emoji and a cut-off sequence. The
    // Japanese name shrinks from 18 characters to 16 without splitting one, and a name with
    // nothing left becomes Runner.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"  Ada [%0] ", "Ada [%0]"},
        {std::string("a\n\0b\xFF"
                     "c\xE2\x80\xAE"
                     "d\xF0\x9F\x98\x80"
                     "e\xE3\x81",
                     17),
         "abcde"},
        {"日本語のとても長い名前をつけましたよ", "日本語のとても長い名前をつけまし"},
        {" \t", "Runner"},
    };
    for (const auto& [sent, stored] : cases) {
        EXPECT_EQ(ada.upload(Upload::Nickname, sent).code(), Okay);
        EXPECT_EQ(ada.user().nickname(), stored);
    }
}

TEST_F(Accounts, AMazeMustBePlayableAndAgreeWithRosterAndSupply)
{
    give([](User user) { user.gold(10'000); });
    ada.buy(Buy::MonsterNew, MonsterKind::Walker);
    const std::string maze = simpleMaze({0, 0});

    // Two monsters fit the supply and three do not. The other refusals each break one thing, such
    // as a monster's kind or index, a position, the column count or the length of the text.
    const std::vector<std::pair<std::string, RemoteBindResultCode>> cases{
        {maze + '\0', Okay},
        {maze, Okay},
        {simpleMaze({0, 0, 0}), SupplyNotEnough},
        {simpleMaze({MonsterKind::Hopper}), ConditionNotMatched},
        {replaced(maze, "index=\"1\"", "index=\"0\""), ConditionNotMatched},
        {replaced(maze, "index=\"1\"", "index=\"3\""), ConditionNotMatched},
        {replaced(maze, "type=\"512\"", "type=\"256\""), ConditionNotMatched},
        {replaced(maze, "pos=\"6#5\"", "pos=\"1#1\""), ConditionNotMatched},
        {replaced(maze, "cols=\"17\"", "cols=\"18\""), ConditionNotMatched},
        {maze.substr(0, 100), ConditionNotMatched},
        {maze + std::string(70'000, ' '), ConditionNotMatched},
        {"", ConditionNotMatched},
    };
    for (const auto& [text, code] : cases)
        EXPECT_EQ(ada.upload(Upload::Map, toBuffer(text)).code(), code) << text.substr(0, 3000);
    // The accepted uploads come first in the list, so a refused one that still replaced the stored
    // maze would show here.
    EXPECT_EQ(accounts.maze(ada.id()), maze);

    // With one monster sold, the three-monster maze that lacked supply before is accepted.
    ada.sellMonster(1);
    EXPECT_EQ(ada.upload(Upload::Map, toBuffer(simpleMaze({0, 0, 0}))).code(), Okay);
}

} // namespace
