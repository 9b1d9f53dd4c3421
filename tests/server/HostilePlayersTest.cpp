#include "foundation/serializer/DynamicNetTextSerializer.h"
#include "foundation/time/TimeSpan.h"
#include "game/replay/ReplayData.h"
#include "net/NetContract.h"
#include "net/wire/NetMessageBody.h"
#include "records/RemoteBindRewardPayloadBaseRef.h"
#include "server/ServerFixture.h"
#include "server/invasions/AttackReport.h"
#include "support/TestServer.h"

#include <chrono>
#include <condition_variable>

namespace {

using libp::MillisPerMinute;
using Signal = RemoteBindSignal;
using Claim = RemoteBindRewardPayloadBaseRef<false>;

/// A connection that can send without waiting, as an attacker does, and keeps every reply by its key.
class Line {
public:
    explicit Line(const libp::IPEndPoint& server, const std::array<unsigned char, 4>& from = {127, 0, 0, 1})
        : server(server),
          contract(NetContract::create({.connective = true,
                                        .bind_addr = {from, 0},
                                        .message_callback = [this](const NetContractResponse& heard) {
                                            receive(heard.payload.cast<Record>());
                                        }}))
    {
    }

    void send(const Record& request) { contract->send(server, request); }

    /// Sends again every second until the reply comes, as the game does; throws after a minute.
    Record exchange(const Record& request)
    {
        const long long key = keyOf(request);
        std::unique_lock lock(mutex);
        for (int tries = 0; tries < 60; ++tries) {
            contract->send(server, request);
            if (arrived.wait_for(lock, std::chrono::seconds(1), [&] { return replies.contains(key); }))
                return replies.at(key);
        }
        throw std::runtime_error("the server does not answer");
    }

    ProtocolClient player(const std::string& nativeId)
    {
        return {[this](const Record& request) { return exchange(request); }, nativeId};
    }

    bool hasReply(const Record& request)
    {
        const std::scoped_lock lock(mutex);
        return replies.contains(keyOf(request));
    }

    std::size_t replyCount()
    {
        const std::scoped_lock lock(mutex);
        return replies.size();
    }

    /// Those to requests that came by `exchange` count too.
    void awaitReplies(std::size_t count)
    {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(arrived.wait_for(lock, std::chrono::minutes(1), [&] { return replies.size() >= count; }));
    }

private:
    static long long keyOf(const Record& request) { return RemoteBindPayloadBaseRef<true>(request).msgkey(); }

    void receive(const Record& reply)
    {
        const std::scoped_lock lock(mutex);
        replies[RemoteBindResultBaseRef<true>(reply).msgkey()] = reply;
        arrived.notify_all();
    }

    const libp::IPEndPoint server;
    std::mutex mutex;
    std::condition_variable arrived;
    std::map<long long, Record> replies;
    const libp::counted_ptr<NetContract> contract;
};

std::string guestId(int number)
{
    return std::to_string(500'000'000'000 + number);
}

/// The replay text of the opponent's maze with these attempts, each a list of event lines.
libp::shared_buf replayOf(const Record& opponent, const libp::DynamicList& attempts)
{
    const OpponentView target(opponent);
    libp::DynamicList items{target.monster_info().get_rawdata(), target.monster_upgrade().get_rawdata(),
                            target.map()};
    for (const libp::Dynamic& attempt : attempts)
        items.push_back(attempt);
    libp::shared_buf text;
    DynamicNetTextSerializer::instance()->serialize(std::move(items), text);
    text.print('\0');
    return text;
}

Record withReplay(Record report, libp::shared_buf replay)
{
    report.insert_override("replay", std::move(replay));
    return report;
}

/// Some 2 MiB of text that unpacks to a few kB on the wire: tens of thousands of one-event attempts.
Record costlyReport(const Record& opponent)
{
    const libp::DynamicList attempt{std::string("102#0#")};
    libp::DynamicList attempts;
    for (int count = 0; count < 90'000; ++count)
        attempts.push_back(attempt);
    const libp::shared_buf replay = replayOf(opponent, attempts);
    EXPECT_LE(replay.length(), server::AttackReport::MaxReplayBytes);
    return withReplay(attackReport(opponent, 0, 1), replay);
}

/// Nearly 2 MiB of snapshots, which are the costliest events to read.
Record longReport(const Record& opponent)
{
    libp::DynamicList attempt;
    for (int event = 0; event < 45'000; ++event)
        attempt.push_back(std::string("300#1#0#1.00#1.00#1.00#1.00#1.00#1.00#"));
    const libp::shared_buf replay = replayOf(opponent, libp::DynamicList{attempt});
    EXPECT_LE(replay.length(), server::AttackReport::MaxReplayBytes);
    return withReplay(attackReport(opponent, 0, 1), replay);
}

/// A signed-in player whose uploads are due, so that each of them is read.
struct Invader {
    Invader(const TestServer& server, const std::string& nativeId)
        : line(server.endpoint()), player(line.player(nativeId))
    {
        EXPECT_EQ(player.signIn().code(), Okay);
        opponent = player.search().ret<Record>();
    }

    Line line;
    ProtocolClient player;
    Record opponent;
};

TEST(HostilePlayers, AFloodOfCostlyUploadsKeepsNobodyElseWaiting)
{
    constexpr int Uploads = 40;
    const TestServer server;
    Invader attacker(server, "mallory");
    const Record costly = costlyReport(attacker.opponent);
    const std::size_t before = attacker.line.replyCount();
    for (int upload = 0; upload < Uploads; ++upload)
        attacker.line.send(
            attacker.player.request(Signal::Upload, costly, static_cast<int>(Upload::InvadeReplay)));
    attacker.line.awaitReplies(before + 1);

    Line bystanderLine(server.endpoint());
    ProtocolClient bystander = bystanderLine.player("bystander");
    EXPECT_EQ(bystander.signIn().code(), Okay);
    EXPECT_EQ(bystander.heartbeat().code(), Okay);
    EXPECT_LT(attacker.line.replyCount() - before, Uploads / 4);
}

TEST(HostilePlayers, StoppingUnderAFloodTakesUnderTwoSeconds)
{
    TestServer server;
    std::vector<std::unique_ptr<Invader>> attackers;
    for (int attacker = 0; attacker < 16; ++attacker)
        attackers.push_back(std::make_unique<Invader>(server, "attacker " + std::to_string(attacker)));
    const Record costly = longReport(attackers[0]->opponent);
    for (int upload = 0; upload < 100; ++upload) {
        for (const auto& attacker : attackers)
            attacker->line.send(
                attacker->player.request(Signal::Upload, costly, static_cast<int>(Upload::InvadeReplay)));
    }
    for (const auto& attacker : attackers)
        attacker->line.awaitReplies(3);

    const auto start = std::chrono::steady_clock::now();
    server.stop();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST(HostilePlayers, TheTutorialInvasionPaysOnce)
{
    const TestServer server;
    ProtocolClient newcomer(ProtocolClient::overUdp(server.endpoint()), "newcomer");
    newcomer.signIn();
    const Record claim = Claim::create_single(Claim::NoLevel, Claim::NoLevel, 3, 0, 0);
    for (int claims = 0; claims < 3; ++claims)
        EXPECT_EQ(newcomer.take(Take::TutorialClear, claim).code(), Okay);

    EXPECT_EQ(newcomer.user().gold(),
              5000 + AppConst::ValueRewardFinal(AppConst::ValueRewardTutorialEx(), 3));
    EXPECT_EQ(newcomer.user().trophy(), AppConst::ValueTrophyChangedTutorialEx(3));
}

TEST(HostilePlayers, AReservationEndsWithinTheLongestInvasionHoweverOftenItIsRenewed)
{
    ManualClock clock;
    TestServer server;
    const UserId defender = server.addPlayer("defender");
    ProtocolClient shield(ProtocolClient::overUdp(server.endpoint()), "second account");
    shield.signIn();
    ASSERT_EQ(OpponentView(shield.search().ret<Record>()).idx_user(), defender);

    ProtocolClient newcomer(ProtocolClient::overUdp(server.endpoint()), "newcomer");
    newcomer.signIn();
    for (int renewal = 0; renewal < 10; ++renewal) {
        clock.advance(4 * MillisPerMinute);
        EXPECT_EQ(shield.upload(Upload::LoginBlocker, defender).code(), Okay);
        EXPECT_EQ(OpponentView(shield.search().ret<Record>()).idx_user(), defender);
    }
    EXPECT_EQ(OpponentView(newcomer.search().ret<Record>()).idx_user(), defender);
}

/// Sends a request of one chunk from a socket that acknowledges nothing, as a sender with a forged address
/// does: it has echoed no cookie. True if the first chunk of a reply comes within the time.
bool isAnsweredWithoutAcknowledging(const libp::IPEndPoint& server, const std::array<unsigned char, 4>& from,
                                    const Record& request, int waitMs = 300)
{
    const auto socket = libp::UdpSocket::create(libp::IPEndPoint(from, 0));
    const NetMessageBody body{libp::Dynamic(request)};
    NetMessageHeader header;
    header.type(NetMessageType::Chunk);
    header.msg_index(1);
    header.chunk_count(body.chunk_count());
    const std::string datagram = std::string(header.bytes()).append(body.bytes());
    socket->send(server, datagram.data(), static_cast<int>(datagram.size()));

    std::array<char, libp::UdpSocket::Mtu> buffer;
    libp::IPEndPoint sender;
    while (socket->wait(waitMs)) {
        const int length = socket->receive_nonblock(sender, buffer.data(), buffer.size());
        const auto heard = NetMessageHeader::read({buffer.data(), static_cast<std::size_t>(length)});
        if (heard && heard->type() == NetMessageType::Chunk)
            return true;
    }
    return false;
}

/// Sends the request and then a request that is never limited, and says whether the first went unanswered.
bool isDropped(Line& line, const Record& request)
{
    line.send(request);
    line.exchange(line.player("").request(Signal::ServerChk));
    return !line.hasReply(request);
}

Record handshakeOf(Line& line, const std::string& nativeId)
{
    return line.player(nativeId).request(Signal::Handshake, ProtocolVersion);
}

TEST(HostilePlayers, NewAccountsAndFailedSignInsAreLimitedWhereTheyAreMade)
{
    ManualClock clock;
    TestServer server;
    server.limitLoopback();
    Line line(server.endpoint());

    for (int guest = 0; guest < server::RequestHandler::NewAccountsAtOnce; ++guest)
        ASSERT_EQ(ServerReply{line.exchange(handshakeOf(line, guestId(guest)))}.code(), Okay);
    EXPECT_TRUE(isDropped(line, handshakeOf(line, guestId(1000))));
    EXPECT_FALSE(server.exists(std::stoll(guestId(1000))));
    EXPECT_FALSE(isDropped(line, handshakeOf(line, guestId(0))));
    Line elsewhere(server.endpoint(), {127, 0, 0, 2});
    EXPECT_EQ(elsewhere.player("neighbour").signIn().code(), Okay);

    // The refused new account was one failure of this connection.
    ProtocolClient guesser = line.player(guestId(1));
    guesser.signIn();
    guesser.token().ctr_login(guesser.token().ctr_login() + 1);
    for (int guess = 1; guess < server::RequestHandler::FailedSignInsAtOnce; ++guess)
        ASSERT_EQ(guesser.heartbeat().code(), LoginBlocked);
    EXPECT_TRUE(isDropped(line, handshakeOf(line, guestId(2))));
    Line neighbour(server.endpoint());
    EXPECT_FALSE(isDropped(neighbour, handshakeOf(neighbour, guestId(2))));

    clock.advance(server::RequestHandler::FailedSignInEveryMs);
    EXPECT_FALSE(isDropped(line, handshakeOf(line, guestId(2))));
    EXPECT_FALSE(isDropped(line, guesser.request(Signal::Heartbeat, 0LL)));
    EXPECT_TRUE(isDropped(line, handshakeOf(line, guestId(3))));
}

TEST(HostilePlayers, ABadMemberOfAHouseholdShutsOutNobodyButItself)
{
    TestServer server;
    server.limitLoopback();
    const server::UserId returning = server.addPlayer("returning");
    constexpr std::array<unsigned char, 4> Household{127, 0, 0, 9};
    Line residentLine(server.endpoint(), Household);
    ProtocolClient resident = residentLine.player("resident");
    ASSERT_EQ(resident.signIn().code(), Okay);

    Line badLine(server.endpoint(), Household);
    ProtocolClient bad = badLine.player("bad");
    ASSERT_EQ(bad.signIn().code(), Okay);
    bad.token().ctr_login(bad.token().ctr_login() + 1);
    for (int guess = 0; guess < server::RequestHandler::FailedSignInsAtOnce; ++guess)
        ASSERT_EQ(bad.heartbeat().code(), LoginBlocked);
    EXPECT_TRUE(isDropped(badLine, bad.request(Signal::Heartbeat, 0LL)));

    EXPECT_FALSE(isDropped(residentLine, resident.request(Signal::Heartbeat, 0LL)));
    Line returningLine(server.endpoint(), Household);
    const Record comingBack = handshakeOf(returningLine, "returning");
    ASSERT_FALSE(isDropped(returningLine, comingBack));
    EXPECT_EQ(ServerReply{returningLine.exchange(comingBack)}.fields().token().idx_user(), returning);
    Line newcomerLine(server.endpoint(), Household);
    EXPECT_FALSE(isDropped(newcomerLine, handshakeOf(newcomerLine, "newcomer")));
}

TEST(HostilePlayers, ABusyHouseholdThatMayMakeNoMoreAccountsStillSignsIn)
{
    TestServer server;
    server.limitLoopback();
    server.addPlayer("returning");
    constexpr std::array<unsigned char, 4> Household{127, 0, 0, 10};
    Line line(server.endpoint(), Household);
    ProtocolClient resident = line.player("resident");
    ASSERT_EQ(resident.signIn().code(), Okay);
    for (int guest = 1; guest < server::RequestHandler::NewAccountsAtOnce; ++guest)
        ASSERT_EQ(ServerReply{line.exchange(handshakeOf(line, guestId(guest)))}.code(), Okay);

    // Newcomers, each of its own connection, try again and again.
    std::vector<std::unique_ptr<Line>> newcomers;
    for (int newcomer = 0; newcomer < 4; ++newcomer) {
        newcomers.push_back(std::make_unique<Line>(server.endpoint(), Household));
        for (int attempt = 0; attempt < server::RequestHandler::FailedSignInsAtOnce / 4 + 1; ++attempt)
            ASSERT_TRUE(
                isDropped(*newcomers.back(), handshakeOf(*newcomers.back(), guestId(100 + newcomer))));
    }

    EXPECT_FALSE(isDropped(line, resident.request(Signal::Heartbeat, 0LL)));
    Line returningLine(server.endpoint(), Household);
    EXPECT_FALSE(isDropped(returningLine, handshakeOf(returningLine, "returning")));
}

TEST(HostilePlayers, WrongTokensForAnAccountFromEverywhereAreAnsweredAFewTimes)
{
    TestServer server;
    server.limitLoopback();
    Line ownLine(server.endpoint(), {127, 0, 0, 11});
    ProtocolClient owner = ownLine.player("owner");
    ASSERT_EQ(owner.signIn().code(), Okay);

    // A guesser of the owner's credentials, from a new address each time.
    ProtocolClient guesser = owner;
    guesser.token().native_id("guess");
    const auto answeredFrom = [&](int host) {
        Line from(server.endpoint(), {127, 0, 1, static_cast<unsigned char>(host)});
        return !isDropped(from, guesser.request(Signal::Heartbeat, 0LL));
    };
    for (int guess = 0; guess < server::RequestHandler::FailedSignInsAtOnce; ++guess)
        ASSERT_TRUE(answeredFrom(guess));
    Line another(server.endpoint(), {127, 0, 2, 1});
    EXPECT_TRUE(isDropped(another, guesser.request(Signal::Heartbeat, 0LL)));

    EXPECT_EQ(owner.heartbeat().code(), Okay);
    Line ownerElsewhere(server.endpoint(), {127, 0, 2, 2});
    ProtocolClient restarted = ownerElsewhere.player("owner");
    EXPECT_EQ(restarted.signIn().code(), Okay);
    EXPECT_EQ(restarted.heartbeat().code(), Okay);
}

TEST(HostilePlayers, FailedSignInsFromAForgedAddressDoNotLockOutThePlayersThere)
{
    TestServer server;
    server.limitLoopback();
    constexpr std::array<unsigned char, 4> Household{127, 0, 0, 5};
    Line line(server.endpoint(), Household);
    ProtocolClient player = line.player("resident");
    ASSERT_EQ(player.signIn().code(), Okay);

    // Requests with a wrong token from the household's address, by someone who never receives the replies:
    // none is carried out.
    player.token().ctr_login(player.token().ctr_login() + 1);
    for (int forged = 0; forged < server::RequestHandler::FailedSignInsAtOnce; ++forged)
        ASSERT_FALSE(isAnsweredWithoutAcknowledging(server.endpoint(), Household,
                                                    player.request(Signal::Heartbeat, 0LL)));
    player.token().ctr_login(player.token().ctr_login() - 1);

    const Record heartbeat = player.request(Signal::Heartbeat, 0LL);
    line.send(heartbeat);
    line.exchange(line.player("").request(Signal::ServerChk));
    EXPECT_TRUE(line.hasReply(heartbeat));
}

/// Sends requests of one chunk each from `from`, and again and again the acknowledgements of their replies,
/// which follow from the requests: all that a sender who forges the address can write. Counts the reply
/// chunks that arrive there meanwhile.
int chunksForForgedAcknowledgements(const libp::IPEndPoint& server, const std::array<unsigned char, 4>& from,
                                    const std::vector<Record>& requests, std::chrono::milliseconds listening)
{
    const auto socket = libp::UdpSocket::create(libp::IPEndPoint(from, 0));
    const auto transmit = [&](std::string_view datagram) {
        socket->send(server, datagram.data(), static_cast<int>(datagram.size()));
    };
    for (std::uint32_t index = 1; index <= requests.size(); ++index) {
        const NetMessageBody body{libp::Dynamic(requests[index - 1])};
        NetMessageHeader header;
        header.type(NetMessageType::Chunk);
        header.msg_index(index);
        header.chunk_count(body.chunk_count());
        transmit(std::string(header.bytes()).append(body.bytes()));
    }

    int chunks = 0;
    std::array<char, libp::UdpSocket::Mtu> buffer;
    libp::IPEndPoint sender;
    const auto end = std::chrono::steady_clock::now() + listening;
    while (std::chrono::steady_clock::now() < end) {
        for (std::uint32_t index = 1; index <= requests.size(); ++index) {
            transmit(NetMessageHeader(NetMessageSignal::ChunkReceived, index, 0).bytes());
            transmit(NetMessageHeader(NetMessageSignal::MessageReceived, index).bytes());
        }
        while (socket->wait(20)) {
            const int length = socket->receive_nonblock(sender, buffer.data(), buffer.size());
            const auto heard = NetMessageHeader::read({buffer.data(), static_cast<std::size_t>(length)});
            chunks += heard && heard->type() == NetMessageType::Chunk ? 1 : 0;
        }
    }
    return chunks;
}

TEST(HostilePlayers, ForgedAcknowledgementsProveNoAddress)
{
    TestServer server;
    Line line(server.endpoint());
    std::vector<Record> requests;
    for (int request = 0; request < 6; ++request)
        requests.push_back(line.player("").request(Signal::ServerChk));

    // The first reply's first pass and its resend a second later, and nothing more until it is given up.
    EXPECT_LE(chunksForForgedAcknowledgements(server.endpoint(), {127, 0, 0, 9}, requests,
                                              std::chrono::milliseconds(1500)),
              2);
}

TEST(HostilePlayers, AForgerOfAHouseholdsAddressFromNewPortsKeepsNobodyFromSigningIn)
{
    TestServer server;
    server.limitLoopback();
    server.addPlayer("returning");
    constexpr std::array<unsigned char, 4> Household{127, 0, 0, 12};
    ProtocolClient victim(ProtocolClient::overUdp(server.endpoint()), "victim");
    ASSERT_EQ(victim.signIn().code(), Okay);
    victim.token().ctr_login(victim.token().ctr_login() + 1);
    for (int forged = 0; forged < server::RequestHandler::FailedSignInsAtOnce; ++forged)
        ASSERT_FALSE(isAnsweredWithoutAcknowledging(server.endpoint(), Household,
                                                    victim.request(Signal::Heartbeat, 0LL)));

    Line newcomerLine(server.endpoint(), Household);
    EXPECT_FALSE(isDropped(newcomerLine, handshakeOf(newcomerLine, "newcomer")));
    Line returningLine(server.endpoint(), Household);
    EXPECT_FALSE(isDropped(returningLine, handshakeOf(returningLine, "returning")));
}

TEST(HostilePlayers, RequestsFromAddressesThatEchoedNoCookieMakeNoAccountAndBringNoReply)
{
    TestServer server;
    server.limitLoopback();
    // New guests and new ids from a hundred forged addresses, each sent three times.
    Line line(server.endpoint());
    for (int host = 0; host < 100; ++host) {
        const std::array<unsigned char, 4> forged{127, 0, 3, static_cast<unsigned char>(host)};
        for (const Record& request :
             {handshakeOf(line, guestId(host)), line.player("").request(Signal::MakeId)})
            EXPECT_FALSE(isAnsweredWithoutAcknowledging(server.endpoint(), forged, request, 20));
    }
    for (int host = 0; host < 100; ++host)
        EXPECT_FALSE(server.exists(std::stoll(guestId(host))));

    Line newcomer(server.endpoint(), {127, 0, 3, 200});
    EXPECT_EQ(newcomer.player(guestId(7)).signIn().code(), Okay);
}

TEST(HostilePlayers, AStoredReplayStaysWithinItsSizeAndShowsTheMazeOfItsMatch)
{
    TestServer server;
    server.addPlayer("defender");
    ProtocolClient invader(ProtocolClient::overUdp(server.endpoint()), "invader");
    invader.signIn();
    const Record opponent = invader.search().ret<Record>();

    Record elsewhere = opponent;
    elsewhere.insert_override("map", toBuffer(simpleMaze({0, 0})));
    EXPECT_EQ(invader.upload(Upload::InvadeReplay, attackReport(elsewhere, 0, 1)).code(),
              ConditionNotMatched);

    // Written again, every number of a snapshot gets its two decimals.
    libp::DynamicList attempt;
    for (int event = 0; event < 55'000; ++event)
        attempt.push_back(std::string("300#1#0#1.5#1.5#1.5#1.5#1.5#1.5#"));
    const libp::shared_buf growing = replayOf(opponent, libp::DynamicList{attempt});
    ASSERT_LE(growing.length(), server::AttackReport::MaxReplayBytes);
    const Record report = withReplay(attackReport(opponent, 0, 1), growing);
    EXPECT_EQ(invader.upload(Upload::InvadeReplay, report).code(), ConditionNotMatched);

    EXPECT_EQ(invader.upload(Upload::InvadeReplay, attackReport(opponent, 0, 1)).code(), Okay);
}

} // namespace
