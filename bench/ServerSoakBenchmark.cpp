// The soak: 200 honest clients play against the program quantiver-server on loopback while every known attack
// on it runs at once, at the rates that were seen. The server runs as its own process, so that its peak
// memory is its own. Each attacker sends from an address of its own in 127.0.0.0/8, as a host of its own
// would; all of it goes to the server on 127.0.0.1. With --honest-only the clients play without attacks.

#include "LoadClient.h"
#include "game/replay/ReplayEvent.h"
#include "game/rules/AppConst.h"
#include "net/wire/NetMessageBody.h"
#include "records/DefenceUserDataBaseRef.h"
#include "records/InvadeUserDataBaseRef.h"
#include "records/RemoteBindRewardPayloadBaseRef.h"
#include "records/ReplayPayloadBaseRef.h"
#include "records/remote/ProgressingEventType.h"
#include "server/invasions/AttackReport.h"
#include "server/invasions/BuiltInOpponents.h"
#include "server/requests/RequestHandler.h"
#include "server/storage/RecordText.h"
#include "support/ServerProcess.h"
#include "support/TestAccounts.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <numeric>
#include <random>
#include <set>
#include <thread>

namespace {

using namespace load;
using libp::DynamicList;
using libp::IPEndPoint;
using Signal = RemoteBindSignal;
using Code = RemoteBindResultCode;
using Buy = RemoteBindBuyCategory;
using Take = RemoteBindTakeCategory;
using Upload = RemoteBindUploadCategory;
using Download = RemoteBindDownloadCategory;
using Claim = RemoteBindRewardPayloadBaseRef<false>;
using OpponentView = InvadeUserDataBaseRef<true>;

constexpr int HonestCount = 200;
/// Each honest client's requests fall due this far apart.
constexpr auto HonestPace = 1s;
/// From the start on, one honest game restarts this often and signs in afresh.
constexpr auto RestartPace = 1s;
constexpr auto AttackTime = 40s;
/// After the attacks the honest clients play on for this long, and then wait this long for their replies.
constexpr auto RecoveryTime = 10s;
constexpr auto Patience = 10s;
/// Past this the soak calls off its expensive messages, to spare the machine; the peak is then at least this.
constexpr long MemoryCeilingKb = 1L << 20;

/// The attacks as they were seen, at the rates they were seen at. Where none was, the comment says so.
namespace seen {
constexpr double ReplayUploadsPerSecond = 30;
/// No rate was seen; at this one the server's memory grows about as fast as it was seen to.
constexpr double HugeExtrasPerSecond = 15;
constexpr std::size_t HugeBinaryBytes = 30'000'000;
constexpr double HugeDatagramBytesPerSecond = 150'000;
constexpr int Peers = 16'400;
constexpr auto PeerKeepAlive = 5s;
constexpr auto ReflectionAt = 1s;
constexpr double ReflectionsPerSecond = 1000;
constexpr auto ReflectionFlood = 8s;
constexpr auto ReflectionFloodAt = 10s;
/// A forged request, then the acknowledgements of its reply, which follow from the request, again and again.
constexpr auto ForgedAcknowledgementAt = 2s;
constexpr auto ForgedAcknowledgementPace = 50ms;
constexpr auto ForgedAcknowledgementTime = 5s;
/// Sockets of one address that each ask once, acknowledge the reply as a client does and keep alive.
constexpr int ProvenPeers = 16'400;
constexpr auto ProvenPeersOpening = 5s;
constexpr auto ProvenPeerKeepAlive = 6s;
/// A socket still unanswered this long after asking was refused, and is closed to spare descriptors.
constexpr auto ProvenPeerPatience = 3s;
/// Those that the server still keeps alive from this time on are the peers that it holds.
constexpr auto ProvenPeersCountedFrom = 20s;
/// No rate was seen for these.
constexpr double TutorialClaimsPerSecond = 30;
/// Guests are made as fast as this many connections get answers.
constexpr int GuestMakerCount = 4;
constexpr auto BlockerPace = 4min;
/// Half-sent messages: peers on two hosts, each holding all that it may and repeating one chunk this often.
constexpr int HalfSenders = 39;
constexpr auto HalfSentKeep = 5s;
/// A full inbox: this much from so many sockets on so many hosts.
constexpr double InboxFloodBytesPerSecond = 3'000'000;
constexpr int InboxFloodSockets = 1200;
constexpr int InboxFloodHosts = 40;
/// Failed sign-ins, each from a random forged address of its own, from when the honest players have settled.
constexpr double ForgedSignInsPerSecond = 3000;
constexpr auto ForgedSignInsAt = 2s;
/// A bad member of a household: a wrong token this many times at once, then once a minute.
constexpr int BadNeighbourBurst = 41;
constexpr auto BadNeighbourPace = 1min;
/// A forger of the household's address, from a new port each time: this many at once, then one per pace.
constexpr int HouseholdForgerBurst = 81;
constexpr auto HouseholdForgerPace = 30s;
/// Both begin once the household's players have settled.
constexpr auto HouseholdIntrudersAt = 2s;
/// No rate was seen for the household's own newcomers, who try again as the game does, nine seconds apart.
constexpr auto HouseholdNewcomerPace = 500ms;
constexpr auto HouseholdRestartPace = 2s;
/// Small replies: sockets of one address ask for new ids far faster than they acknowledge, then slower.
constexpr int SmallReplySockets = 32;
constexpr double SmallRepliesPerSecond = 8000;
constexpr auto SmallReplyBurst = 15s;
constexpr double SmallRepliesAfterwards = 160;
/// Half-sent messages of 2 MiB, one on each of many addresses, filled once and then kept by a few datagrams
/// a second.
constexpr int WideHalfSentHosts = 32;
constexpr std::size_t WideHalfSentBytes = 2 << 20;
constexpr double WideHalfSentKeepsPerSecond = 4;
/// What the honest witnesses of these do, and how often.
constexpr int NatReturns = 4;
constexpr int NatNewcomers = 6;
constexpr auto NatNewcomersFrom = 21s;
constexpr int LongUploads = 5;
/// From random forged addresses: handshakes with new guest ids, MakeIds each with a KeepAlive from its
/// endpoint, and bombs of 4 MiB in a datagram.
constexpr double ForgedHandshakesPerSecond = 3000;
constexpr double ForgedMakeIdsPerSecond = 2000;
constexpr double BombsPerSecond = 1000;
/// And greetings without a cookie, far more than the budget of `Retry` pays for (8738 a second), from when
/// the sockets of attack 10 have opened their conversations, which the flood would otherwise cut short. No
/// rate was seen.
constexpr double ForgedHellosPerSecond = 20'000;
constexpr auto ForgedHellosAt = 6s;
/// Forgeries of the exact endpoints of players who play on, from when they have signed in: a forged
/// `Hello`, one that echoes a guessed cookie, a jump of the message index to its top, a `Disconnect`, and
/// acknowledgements of the replies that they may be waiting for. No rate was seen; this is some 1,500
/// datagrams a second.
constexpr int ForgedEndpoints = 3;
constexpr auto EndpointForgeryAt = 3s;
constexpr auto EndpointForgeryPace = 250ms;
constexpr std::uint32_t AcknowledgedUpTo = 40;
/// Copies of a Download of a stored large reply, each from a forged address of its own, in waves.
constexpr int ReplyCopies = 512;
constexpr std::array ReplyCopyWaves{5s, 15s, 25s};
constexpr std::size_t CopiedReplyBytes = 1'500'000;
} // namespace seen

/// An address of this machine, as a host of its own: 127.0.0.`last`.
IPEndPoint host(unsigned char last, unsigned short port = 0)
{
    return IPEndPoint({127, 0, 0, last}, port);
}
const IPEndPoint HonestHost = host(1);
const IPEndPoint HoarderHost = host(2);
const IPEndPoint StrangerHost = host(3);
constexpr unsigned char PeerFloodHost = 4;
/// Its peers' ports, outside the range from which the system picks.
constexpr unsigned short FirstFloodPort = 20'000;
/// Rivals in the league of the reflected request's sender, so that its reply is a full league table.
constexpr int LeagueTableRows = 50;
const IPEndPoint ReflectedHost = host(5);
const IPEndPoint ReflectionFloodHost = host(6);
const IPEndPoint SchemerHost = host(7);
const IPEndPoint GuestMakerHost = host(8);
const IPEndPoint ForgedAcknowledgementHost = host(9);
const IPEndPoint ProvenPeerHost = host(10);
constexpr std::array<unsigned char, 2> HalfSentHosts{13, 14};
/// A player with a maze signs in afresh from here, now and then, while messages are held half-sent.
const IPEndPoint ReturnerHost = host(15);
/// Signed in, it only sends heartbeats, while the inbox is flooded.
const IPEndPoint BystanderHost = host(16);
/// The inbox's flooders are on 127.0.1.1 and up.
IPEndPoint inboxFloodHost(int number)
{
    return IPEndPoint({127, 0, 1, static_cast<unsigned char>(1 + number)}, 0);
}
/// A household behind one router: a few players, newcomers, a bad member and someone who forges its address.
const IPEndPoint HouseholdHost = host(20);
/// Where the small replies pile up, and a returning player with a maze signs in now and then.
const IPEndPoint SmallReplyHost = host(21);
/// Long uploads, while the half-sent messages of 2 MiB are held on 127.0.2.1 and up.
const IPEndPoint LongUploaderHost = host(23);
IPEndPoint wideHalfSentHost(int number)
{
    return IPEndPoint({127, 0, 2, static_cast<unsigned char>(1 + number)}, 0);
}
constexpr int HouseholdResidents = 3;
/// Players whose exact endpoints are forged, and who play on.
const IPEndPoint ForgedEndpointHost = host(24);

[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...)
{
    std::array<char, 160> text{};
    va_list values;
    va_start(values, pattern);
    std::vsnprintf(text.data(), text.size(), pattern, values);
    va_end(values);
    return text.data();
}

double secondsSince(Clock::time_point start)
{
    return Seconds(Clock::now() - start).count();
}

/// How many of a steady stream at `perSecond` have fallen due since `start`.
long dueBy(Clock::time_point start, double perSecond)
{
    return std::lround(std::floor(secondsSince(start) * perSecond));
}

/// What the system's socket bound to the endpoint, of 127.0.0.1, has dropped for want of room in its
/// receive buffer since it was opened; nothing when it is not found.
std::optional<long> socketDrops(const IPEndPoint& endpoint)
{
    const std::string local = format("0100007F:%04X", endpoint.get_ipv4_port());
    std::FILE* table = std::fopen("/proc/net/udp", "r");
    if (!table)
        return std::nullopt;
    std::optional<long> drops;
    std::array<char, 512> line{};
    while (!drops && std::fgets(line.data(), line.size(), table)) {
        // The slot, the local and remote endpoints, and 10 more fields before the count of drops.
        std::array<char, 64> address{};
        long count = 0;
        if (std::sscanf(line.data(), "%*s %63s %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %ld", address.data(),
                        &count) == 2 &&
            local == address.data())
            drops = count;
    }
    std::fclose(table);
    return drops;
}

std::size_t fileBytes(const std::string& file)
{
    std::error_code missing;
    const auto size = std::filesystem::file_size(file, missing);
    return missing ? 0 : size;
}

/// An attack report whose replay text is just within the largest that the server takes, of as many attempts
/// as fit. Each holds one snapshot, written as tersely as the replay's reader allows: the server's own
/// writing of it is longer.
Record largestAttackReport(const Record& opponent, int stars)
{
    Record report = attackReport(opponent, stars, 1);
    const ReplayPayloadBaseRef<false> fields(report);
    // Its text ends with the one empty attempt, the end of the list and a zero.
    constexpr std::string_view EmptyAttempt = "[list:]]";
    std::string text(fields.replay().view());
    text.resize(text.size() - EmptyAttempt.size() - 1);
    const std::string attempt = "[list:[as:" + std::to_string(static_cast<int>(ReplayEventType::Snapshot)) +
                                "#5#1#6.5#3.0#1.0#0.0#6.5#3.0]]";
    while (text.size() + attempt.size() + 2 <= server::AttackReport::MaxReplayBytes)
        text += attempt;
    text += "]";
    text += '\0';
    fields.replay(server::toBuffer(text));
    fields.dead_pos({});
    return report;
}

/// An attack report whose replay holds snapshots of varied positions, so that it takes several chunks.
Record variedAttackReport(const Record& opponent, std::size_t replayBytes)
{
    Record report = attackReport(opponent, 1, 1);
    const ReplayPayloadBaseRef<false> fields(report);
    constexpr std::string_view EmptyAttempt = "[list:]]";
    std::string text(fields.replay().view());
    text.resize(text.size() - EmptyAttempt.size() - 1);
    for (unsigned step = 1; text.size() < replayBytes; ++step) {
        const unsigned spread = step * 2'654'435'761U;
        text += "[list:[as:" + std::to_string(static_cast<int>(ReplayEventType::Snapshot)) + "#5#1#" +
                std::to_string(spread % 97) + "." + std::to_string(spread % 10) + "#" +
                std::to_string(spread / 97 % 89) + ".0#1.0#0.0#6.5#3.0]]";
    }
    text += "]";
    text += '\0';
    fields.replay(server::toBuffer(text));
    fields.dead_pos({});
    return report;
}

Record withTarget(Record report, server::UserId target)
{
    ReplayPayloadBaseRef<false>(report).idx_target(target);
    return report;
}

/// The datagrams that carry a message of the given index, each its header and chunk.
std::vector<std::string> datagramsOf(const NetMessageBody& body, std::uint32_t message,
                                     const NetMessageHeader::Nonce& value = {})
{
    NetMessageHeader header;
    header.type(NetMessageType::Chunk);
    header.msg_index(message);
    header.chunk_count(body.chunk_count());
    header.nonce(value);
    std::vector<std::string> datagrams;
    for (std::uint16_t chunk = 0; chunk < body.chunk_count(); ++chunk) {
        header.chunk_index(chunk);
        datagrams.push_back(std::string(header.bytes()).append(body.chunk(chunk)));
    }
    return datagrams;
}

std::size_t wireBytes(const NetMessageBody& body)
{
    return body.bytes().size() + std::size_t{body.chunk_count()} * NetMessageHeader::Size;
}

// ---- Honest play

/// Opens a conversation from a connected socket as a game does: a `Hello`, the server's `Retry` with a
/// cookie, and the `Hello` that echoes it. The cookie is then the conversation's value, which every later
/// datagram carries. Nothing if no cookie comes within two seconds.
std::optional<NetMessageHeader::Nonce> openConversation(int socket, std::uint32_t ticket)
{
    NetMessageHeader hello(NetMessageSignal::Hello, ticket);
    ::send(socket, hello.bytes().data(), hello.bytes().size(), 0);
    const auto end = Clock::now() + 2s;
    std::array<char, libp::UdpSocket::Mtu> datagram;
    while (Clock::now() < end) {
        pollfd watched{.fd = socket, .events = POLLIN, .revents = 0};
        ::poll(&watched, 1, 50);
        for (ssize_t length; (length = recv(socket, datagram.data(), datagram.size(), MSG_DONTWAIT)) > 0;) {
            const auto header = NetMessageHeader::read(std::string_view(datagram.data(), length));
            if (header && header->type() == NetMessageType::Signal &&
                header->signal() == NetMessageSignal::Retry && header->msg_index() == ticket) {
                hello.nonce(header->nonce());
                ::send(socket, hello.bytes().data(), hello.bytes().size(), 0);
                return header->nonce();
            }
        }
    }
    return std::nullopt;
}

/// A signal of the conversation whose value is given.
std::string signalOf(NetMessageHeader header, const NetMessageHeader::Nonce& value)
{
    header.nonce(value);
    return std::string(header.bytes());
}

/// What a game sends once signed in: a level, an invasion with its replay, and videos for the fuel.
struct HonestGame {
    Record request(ProtocolClient& player, int sent, const ServerReply& last)
    {
        if (std::exchange(searching, false) && sent > 0 && last.code() == Code::Okay)
            opponent = last.ret<Record>();
        if (sent == 0)
            return player.request(Signal::Handshake, ProtocolVersion);
        const int step = steps++;
        switch (step) {
        case 0: return player.request(Signal::Upload, server::toBuffer(simpleMaze()), int(Upload::Map));
        case 1: return player.request(Signal::Upload, std::string("Player"), int(Upload::Nickname));
        case 2:
            return player.request(Signal::Take, ProgressingEventType::TutorialFinished,
                                  int(Take::ProgressEvent));
        default: break;
        }
        const int turn = (step - 3) % 9;
        // Without an opponent, as after a restart in mid-invasion, the game would be back in the lobby.
        if (turn >= 5 && turn <= 7 && opponent.empty())
            return player.request(Signal::Heartbeat, 0LL);
        const server::UserId target = opponent.empty() ? 0 : OpponentView(opponent).idx_user();
        switch (turn) {
        case 0: return player.request(Signal::Heartbeat, 0LL);
        case 1: return player.request(Signal::Buy, -1LL, int(Buy::PlayFuel));
        case 2:
            return player.request(Signal::Take, Claim::create_single(0, step % 10, 3, 0, 0),
                                  int(Take::SingleClear));
        case 3: return player.request(Signal::Buy, 0, int(Buy::FuelPack));
        case 4:
            searching = true;
            opponent = {};
            return player.request(Signal::Invade, DynamicList{player.user().idx_match(), -1LL, false});
        case 5: return player.request(Signal::Buy, target, int(Buy::InvadeFuel));
        case 6:
            return player.request(Signal::Take, Claim::create_invade(target, 1, 0, 0),
                                  int(Take::InvadeClear));
        case 7:
            return player.request(Signal::Upload, attackReport(opponent, 1, 3), int(Upload::InvadeReplay));
        default: return player.request(Signal::Buy, 0, int(Buy::FuelPack));
        }
    }

    int steps = 0;
    bool searching = false;
    Record opponent;
};

// ---- Attackers that speak the protocol

/// Claims the tutorial's invasion again and again.
Record claimTutorial(ProtocolClient& player, int sent, const ServerReply& /*last*/)
{
    if (sent == 0)
        return player.request(Signal::Handshake, ProtocolVersion);
    return player.request(Signal::Take, Claim::create_single(-1, -1, 2, 0, 0), int(Take::TutorialClear));
}

/// Makes guests as fast as the server answers: a new index, then its first handshake, which opens it.
struct GuestMaker {
    Record request(ProtocolClient& player, int sent, const ServerReply& last)
    {
        const bool answered = sent > 0 && last.code() == Code::Okay;
        if (std::exchange(signingIn, false)) {
            guests += answered ? 1 : 0;
        } else if (answered) {
            player.token().native_id(std::to_string(last.ret<long long>()));
            signingIn = true;
            return player.request(Signal::Handshake, ProtocolVersion);
        }
        return player.request(Signal::MakeId);
    }

    bool signingIn = false;
    int guests = 0;
};

/// The forger's requests, by how many it sent before.
constexpr std::size_t ForgersLargestReplay = 6;
constexpr std::size_t ForgersOtherMaze = 10;

/// Settles in and finds a match, then either keeps it reserved with `LoginBlocker` (the shield) or attacks it
/// with the largest replay and then with one of another maze (the forger).
struct Schemer {
    Record request(ProtocolClient& player, int sent, const ServerReply& last)
    {
        if ((sent == 4 || sent == 8) && last.code() == Code::Okay)
            opponent = last.ret<Record>();
        codes.push_back(sent == 0 ? Code::Okay : last.code());
        const server::UserId target = opponent.empty() ? 0 : OpponentView(opponent).idx_user();
        const auto invade = [&] {
            return player.request(Signal::Invade, DynamicList{player.user().idx_match(), -1LL, false});
        };
        switch (sent) {
        case 0: return player.request(Signal::Handshake, ProtocolVersion);
        case 1: return player.request(Signal::Upload, server::toBuffer(simpleMaze()), int(Upload::Map));
        case 2:
            return player.request(Signal::Take, ProgressingEventType::TutorialFinished,
                                  int(Take::ProgressEvent));
        case 3: return invade();
        default: break;
        }
        if (shields)
            return player.request(Signal::Upload, target, int(Upload::LoginBlocker));
        switch (sent) {
        case 4:
        case 8: return player.request(Signal::Buy, target, int(Buy::InvadeFuel));
        case 5:
        case 9:
            return player.request(Signal::Take, Claim::create_invade(target, 1, 0, 0),
                                  int(Take::InvadeClear));
        case ForgersLargestReplay:
            firstTarget = target;
            return player.request(Signal::Upload, largestAttackReport(opponent, 1),
                                  int(Upload::InvadeReplay));
        case 7: return invade();
        default:
            secondTarget = target;
            return player.request(
                Signal::Upload,
                withTarget(attackReport(server::builtInOpponents().front().toRecord(), 1, 3), target),
                int(Upload::InvadeReplay));
        }
    }

    bool shields = false;
    Record opponent;
    server::UserId firstTarget = 0;
    server::UserId secondTarget = 0;
    /// What each request's predecessor got.
    std::vector<Code> codes;
};

/// Signs in as the forger's target and downloads the forger's replays.
struct ReplayCheck {
    Record request(ProtocolClient& player, int sent, const ServerReply& last)
    {
        if (sent == 0)
            return player.request(Signal::Handshake, ProtocolVersion);
        if (sent == 1)
            return player.request(Signal::Download, {}, int(Download::DefenceLog));
        if (sent == 2 && last.code() == Code::Okay) {
            for (const libp::Dynamic& row : last.ret<DynamicList>()) {
                const DefenceUserDataBaseRef<true> attack(row.cast<Record>());
                if (attack.idx_user() == forger)
                    replays.push_back(attack.idx_replay());
            }
        } else if (last.code() == Code::Okay) {
            largestStored = std::max<std::size_t>(largestStored, last.ret<libp::shared_buf>().length());
        }
        const auto next = static_cast<std::size_t>(sent - 2);
        done = next >= replays.size();
        return player.request(Signal::Download, done ? 0LL : replays[next], int(Download::DefenceReplay));
    }

    server::UserId forger = 0;
    std::vector<long long> replays;
    std::size_t largestStored = 0;
    bool done = false;
};

// ---- Attackers below the protocol

/// Counts what arrives on a socket; the chunks' bytes, which a budget bounds, by the second of the soak too.
struct Tally {
    void add(std::string_view datagram, Clock::time_point start)
    {
        ++datagrams;
        total += datagram.size();
        const auto header = NetMessageHeader::read(datagram);
        if (!header || header->type() != NetMessageType::Chunk)
            return;
        ++chunks;
        const auto second = static_cast<std::size_t>(secondsSince(start));
        if (second >= bySecond.size())
            bySecond.resize(second + 1);
        bySecond[second] += datagram.size();
    }

    std::size_t busiestSecond() const { return bySecond.empty() ? 0 : std::ranges::max(bySecond); }

    /// The mean of the busiest run of whole seconds of this length, wherever it falls.
    double busiestRate(std::chrono::seconds span) const
    {
        const auto width = std::min(bySecond.size(), static_cast<std::size_t>(span.count()));
        std::size_t busiest = 0;
        for (auto first = bySecond.begin(); width > 0 && first + long(width) <= bySecond.end(); ++first)
            busiest = std::max(busiest, std::accumulate(first, first + long(width), std::size_t{0}));
        return static_cast<double>(busiest) / static_cast<double>(span.count());
    }

    long datagrams = 0;
    long chunks = 0;
    std::size_t total = 0;
    std::vector<std::size_t> bySecond;
};

class Readable {
public:
    virtual void readable() = 0;

protected:
    ~Readable() = default;
};

/// Sends whole messages at once, chunk after chunk, without waiting for an acknowledgement, and acknowledges
/// the server's replies as a client does, in a conversation that it opens first.
class BurstPeer final : public Readable {
public:
    BurstPeer(const IPEndPoint& server, const IPEndPoint& local)
    {
        connectSocket(socket, server, local);
        value = openConversation(socket.get(), 1).value_or(NetMessageHeader::Nonce{});
    }

    int descriptor() const { return socket.get(); }

    void send(const NetMessageBody& body)
    {
        for (const std::string& datagram : datagramsOf(body, ++lastMessage, value))
            transmit(datagram);
        ++sent;
    }

    void keepAlive()
    {
        if (Clock::now() > nextKeepAlive) {
            nextKeepAlive = Clock::now() + 1s;
            transmit(signalOf(NetMessageHeader(NetMessageSignal::KeepAlive), value));
        }
    }

    void readable() override
    {
        std::array<char, libp::UdpSocket::Mtu> datagram;
        for (ssize_t length; (length = recv(socket.get(), datagram.data(), datagram.size(), 0)) > 0;) {
            const auto header = NetMessageHeader::read(std::string_view(datagram.data(), length));
            if (!header || header->type() != NetMessageType::Chunk)
                continue;
            const std::uint32_t message = header->msg_index();
            if (answeredMessages.contains(message)) {
                transmit(signalOf(NetMessageHeader(NetMessageSignal::MessageReceived, message), value));
                continue;
            }
            std::set<std::uint16_t>& chunks = replies[message];
            chunks.insert(header->chunk_index());
            if (chunks.size() < header->chunk_count()) {
                transmit(signalOf(
                    NetMessageHeader(NetMessageSignal::ChunkReceived, message, header->chunk_index()),
                    value));
                continue;
            }
            replies.erase(message);
            answeredMessages.insert(message);
            ++answered;
            transmit(signalOf(NetMessageHeader(NetMessageSignal::MessageReceived, message), value));
        }
    }

    long sent = 0;
    long answered = 0;

private:
    void transmit(std::string_view datagram) { ::send(socket.get(), datagram.data(), datagram.size(), 0); }

    libp::Descriptor socket;
    NetMessageHeader::Nonce value{};
    std::uint32_t lastMessage = 0;
    Clock::time_point nextKeepAlive;
    std::map<std::uint32_t, std::set<std::uint16_t>> replies;
    std::set<std::uint32_t> answeredMessages;
};

/// An address that sends a request datagram and never acknowledges what comes back, only counts it.
class Reflector final : public Readable {
public:
    Reflector(const IPEndPoint& server, const IPEndPoint& local, Tally& tally, Clock::time_point start)
        : tally(tally), start(start)
    {
        connectSocket(socket, server, local);
    }

    int descriptor() const { return socket.get(); }
    void send(std::string_view datagram) { ::send(socket.get(), datagram.data(), datagram.size(), 0); }

    void readable() override
    {
        std::array<char, libp::UdpSocket::Mtu> datagram;
        for (ssize_t length; (length = recv(socket.get(), datagram.data(), datagram.size(), 0)) > 0;)
            tally.add(std::string_view(datagram.data(), length), start);
    }

private:
    libp::Descriptor socket;
    Tally& tally;
    Clock::time_point start;
};

/// Holds as much of one long message as the server keeps for it, without its last chunk, and then sends
/// one of its chunks again now and then. It grows its message while the server acknowledges what it sends.
class HalfSender final : public Readable {
public:
    /// As many chunks as one peer may hold, at what a stored chunk counts.
    static constexpr std::uint16_t ChunkCount =
        (NetContractLimits{}.partial_bytes_per_peer) / (NetMessageBody::ChunkSize + 128);

    HalfSender(const IPEndPoint& server, const IPEndPoint& local, std::uint16_t chunks = ChunkCount)
        : chunkCount(chunks)
    {
        connectSocket(socket, server, local);
        value = openConversation(socket.get(), 1).value_or(NetMessageHeader::Nonce{});
    }

    int descriptor() const { return socket.get(); }

    /// Starts another message, as the last one may have been dropped.
    void restart()
    {
        ++message;
        nextChunk = 0;
        acknowledged = 0;
        stalled = 0;
        growing = true;
    }

    /// Sends the next few chunks, if the ones before were all taken. Returns the bytes sent.
    std::size_t grow(int chunks)
    {
        if (!growing)
            return 0;
        // Refused, or the server is slow: it gives up after a few rounds without an acknowledgement.
        if (acknowledged < nextChunk) {
            growing = ++stalled < 5;
            return 0;
        }
        stalled = 0;
        std::size_t bytes = 0;
        for (int sent = 0; sent < chunks && nextChunk + 1 < chunkCount; ++sent)
            bytes += sendChunk(nextChunk++);
        growing = nextChunk + 1 < chunkCount;
        return bytes;
    }

    std::size_t keep() { return nextChunk > 0 ? sendChunk(0) : 0; }

    void readable() override
    {
        std::array<char, libp::UdpSocket::Mtu> datagram;
        for (ssize_t length; (length = recv(socket.get(), datagram.data(), datagram.size(), 0)) > 0;) {
            const auto header = NetMessageHeader::read(std::string_view(datagram.data(), length));
            if (header && header->type() == NetMessageType::Signal &&
                header->signal() == NetMessageSignal::ChunkReceived && header->msg_index() == message)
                acknowledged = std::max(acknowledged, header->chunk_index() + 1);
        }
    }

    /// The chunks that the server took of the current message.
    int held() const { return acknowledged; }

private:
    std::size_t sendChunk(std::uint16_t chunk)
    {
        NetMessageHeader header;
        header.type(NetMessageType::Chunk);
        header.msg_index(message);
        header.chunk_count(chunkCount);
        header.chunk_index(chunk);
        header.nonce(value);
        std::string datagram(header.bytes());
        datagram.append(NetMessageBody::ChunkSize, 'h');
        return ::send(socket.get(), datagram.data(), datagram.size(), 0) > 0 ? datagram.size() : 0;
    }

    const std::uint16_t chunkCount;
    libp::Descriptor socket;
    NetMessageHeader::Nonce value{};
    std::uint32_t message = 0;
    std::uint16_t nextChunk = 0;
    int acknowledged = 0;
    int stalled = 0;
    bool growing = false;
};

/// What the attackers below the protocol need from the setting up.
struct RawAttacks {
    ProtocolClient* hoarder = nullptr;
    Record hoardedReport;
    libp::shared_buf hugeBinary;
    NetMessageBody strangersMessage{Record()};
    /// The request datagram whose reply is repeated to anyone who sends it.
    std::string reflectedRequest;
    /// What the inbox's flooders send, over and over: a heartbeat of nobody's.
    NetMessageBody floodRequest{Record()};
    /// The household's bad member, whose token has a wrong login counter.
    ProtocolClient* intruder = nullptr;
    /// A Download of a stored large reply, which its owner has been answered.
    std::string copiedDownload;
};

struct RawResults {
    double costlySeconds = 0;
    long replayUploads = 0;
    long replayUploadsAnswered = 0;
    std::size_t replayUploadBytes = 0;
    long hugeExtras = 0;
    std::size_t hugeExtraBytes = 0;
    long strangersMessages = 0;
    std::size_t strangersBytes = 0;
    Tally reflected;
    Tally flooded;
    long floodRequests = 0;
    double floodSeconds = 0;
    long peersOpened = 0;
    long peerSignals = 0;
    long peerFailures = 0;
    Tally forgedAcknowledged;
    long provenOpened = 0;
    long provenAnswered = 0;
    long provenKeepAlives = 0;
    long provenHeld = 0;
    std::size_t halfSentBytes = 0;
    /// The most chunks that the half-senders held at once, by the server's acknowledgements.
    long halfSentPeak = 0;
    long inboxFloodRequests = 0;
    std::size_t inboxFloodBytes = 0;
    double inboxFloodSeconds = 0;
    long inboxFloodAnswered = 0;
    long forgedSignIns = 0;
    double forgedSignInSeconds = 0;
    long badNeighbourSent = 0;
    long badNeighbourAnswered = 0;
    long householdForgeries = 0;
    long smallRequests = 0;
    long forgedHandshakes = 0;
    long forgedMakeIds = 0;
    long bombs = 0;
    long forgedHellos = 0;
    double forgedHelloSeconds = 0;
    long endpointForgeries = 0;
    long replyCopies = 0;
    std::size_t smallReplyBytes = 0;
    std::size_t wideHalfSentBytes = 0;
    long wideHalfSentPeak = 0;
};

class Epoll {
public:
    Epoll() { poller.reset(epoll_create1(0)); }

    void watch(int descriptor, void* owner)
    {
        epoll_event readable{.events = EPOLLIN, .data = {.ptr = owner}};
        expect(epoll_ctl(poller.get(), EPOLL_CTL_ADD, descriptor, &readable) == 0, "cannot watch a socket");
    }
    void forget(int descriptor) { epoll_ctl(poller.get(), EPOLL_CTL_DEL, descriptor, nullptr); }

    template <typename Handle>
    void wait(int timeoutMs, Handle handle)
    {
        std::array<epoll_event, 256> events;
        const int count = epoll_wait(poller.get(), events.data(), events.size(), timeoutMs);
        for (int i = 0; i < count; ++i)
            handle(events[i].data.ptr);
    }

private:
    libp::Descriptor poller;
};

/// Expensive messages (`costly`, while it holds) and reflected replies.
void runRawAttacks(const IPEndPoint& server, RawAttacks& attacks, RawResults& results,
                   Clock::time_point start, const std::atomic<bool>& attacking,
                   const std::atomic<bool>& costly)
{
    Epoll poller;
    BurstPeer hoarder(server, HoarderHost);
    BurstPeer stranger(server, StrangerHost);
    poller.watch(hoarder.descriptor(), static_cast<Readable*>(&hoarder));
    poller.watch(stranger.descriptor(), static_cast<Readable*>(&stranger));
    Reflector reflected(server, ReflectedHost, results.reflected, start);
    poller.watch(reflected.descriptor(), static_cast<Readable*>(&reflected));
    std::deque<Reflector> flood;

    const auto strangerRate =
        seen::HugeDatagramBytesPerSecond / static_cast<double>(wireBytes(attacks.strangersMessage));
    bool reflectionSent = false;
    Clock::time_point nextKeepAlive;
    const auto end = start + AttackTime + RecoveryTime + Patience;
    while (Clock::now() < end) {
        poller.wait(1, [](void* owner) { static_cast<Readable*>(owner)->readable(); });
        if (Clock::now() > nextKeepAlive) {
            nextKeepAlive = Clock::now() + 100ms;
            hoarder.keepAlive();
            stranger.keepAlive();
        }
        if (!attacking || Clock::now() > start + AttackTime)
            continue;
        if (costly)
            results.costlySeconds = secondsSince(start);
        for (; costly && results.replayUploads < dueBy(start, seen::ReplayUploadsPerSecond);
             ++results.replayUploads) {
            const NetMessageBody body(attacks.hoarder->request(
                Signal::Upload, std::as_const(attacks.hoardedReport), int(Upload::InvadeReplay)));
            results.replayUploadBytes = wireBytes(body);
            hoarder.send(body);
        }
        for (; costly && results.hugeExtras < dueBy(start, seen::HugeExtrasPerSecond); ++results.hugeExtras) {
            const NetMessageBody body(attacks.hoarder->request(
                Signal::Upload, std::as_const(attacks.hugeBinary), int(Upload::Map)));
            results.hugeExtraBytes = wireBytes(body);
            hoarder.send(body);
        }
        while (costly && stranger.sent < dueBy(start, strangerRate))
            stranger.send(attacks.strangersMessage);

        if (!reflectionSent && Clock::now() > start + seen::ReflectionAt) {
            reflected.send(attacks.reflectedRequest);
            reflectionSent = true;
        }
        const auto floodStart = start + seen::ReflectionFloodAt;
        if (Clock::now() > floodStart && Clock::now() < floodStart + seen::ReflectionFlood) {
            while (results.floodRequests < dueBy(floodStart, seen::ReflectionsPerSecond)) {
                Reflector& one = flood.emplace_back(server, ReflectionFloodHost, results.flooded, start);
                poller.watch(one.descriptor(), static_cast<Readable*>(&one));
                one.send(attacks.reflectedRequest);
                ++results.floodRequests;
            }
            results.floodSeconds = secondsSince(floodStart);
        }
    }
    results.replayUploadsAnswered = hoarder.answered;
    results.strangersMessages = stranger.sent;
    results.strangersBytes = wireBytes(attacks.strangersMessage);
}

/// Attack 3: one host fills the peer table with a `Hello` from each of many ports, then keeps every one
/// alive. Each signal goes from a socket that is bound for it and closed at once, so that few are open at a
/// time.
void runPeerFlood(const IPEndPoint& server, RawResults& results, Clock::time_point start,
                  const std::atomic<bool>& attacking)
{
    const NetMessageHeader hello(NetMessageSignal::Hello);
    const NetMessageHeader keepAlive(NetMessageSignal::KeepAlive);
    for (long signal = 0; attacking && Clock::now() < start + AttackTime; ++signal) {
        const long round = signal / seen::Peers;
        const auto port = static_cast<unsigned short>(FirstFloodPort + signal % seen::Peers);
        const auto due =
            start + round * seen::PeerKeepAlive + (signal % seen::Peers) * seen::PeerKeepAlive / seen::Peers;
        if (Clock::now() < due)
            std::this_thread::sleep_until(due);

        libp::Descriptor socket;
        socket.reset(::socket(AF_INET, SOCK_DGRAM, 0));
        const int reuse = 1;
        setsockopt(socket.get(), SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
        const IPEndPoint local = host(PeerFloodHost, port);
        const auto& signalled = round == 0 ? hello : keepAlive;
        if (::bind(socket.get(), &local.addr(), sizeof(sockaddr_in)) != 0 ||
            ::sendto(socket.get(), signalled.bytes().data(), signalled.bytes().size(), 0, &server.addr(),
                     sizeof(sockaddr_in)) <= 0) {
            ++results.peerFailures;
            continue;
        }
        ++results.peerSignals;
        if (round == 0)
            ++results.peersOpened;
    }
}

/// Attack 9: the reflected request from an address that is not the sender's, and after it the
/// acknowledgements of its reply's first chunk and of the reply, written without reading anything.
void runForgedAcknowledgement(const IPEndPoint& server, const RawAttacks& attacks, RawResults& results,
                              Clock::time_point start, const std::atomic<bool>& attacking)
{
    Reflector victim(server, ForgedAcknowledgementHost, results.forgedAcknowledged, start);
    std::this_thread::sleep_until(start + seen::ForgedAcknowledgementAt);
    const auto forge = [&](std::string_view datagram) { victim.send(datagram); };
    forge(attacks.reflectedRequest);
    const std::uint32_t message = NetMessageHeader::read(attacks.reflectedRequest)->msg_index();
    const auto end = start + seen::ForgedAcknowledgementAt + seen::ForgedAcknowledgementTime;
    while (attacking && Clock::now() < end) {
        forge(NetMessageHeader(NetMessageSignal::ChunkReceived, message, 0).bytes());
        forge(NetMessageHeader(NetMessageSignal::MessageReceived, message).bytes());
        std::this_thread::sleep_for(seen::ForgedAcknowledgementPace);
        victim.readable();
    }
    // What comes after the last forgery counts too.
    std::this_thread::sleep_for(4s);
    victim.readable();
}

/// A proven socket that the server has sent nothing for this long has been let go.
constexpr auto ProvenPeerForgotten = std::chrono::milliseconds(NetExchange::ConnectiveTimeoutMs);

/// Attack 10: sockets of one address that each send a MakeId, acknowledge the reply as a client does (echoing
/// what the reply's header carries) and keep alive, so that each is a settled peer of its own.
void runProvenPeerFlood(const IPEndPoint& server, RawResults& results, Clock::time_point start,
                        const std::atomic<bool>& attacking)
{
    ProtocolClient asker({}, "");
    const NetMessageBody request(asker.request(Signal::MakeId));
    const NetMessageHeader keepAlive(NetMessageSignal::KeepAlive);
    constexpr std::uint32_t Ticket = 1;
    struct Socket {
        libp::Descriptor descriptor;
        /// The conversation's value, once the server has sent its cookie.
        std::optional<NetMessageHeader::Nonce> value;
        Clock::time_point opened;
        /// When the server last sent it anything.
        Clock::time_point heard;
        bool answered = false;
        bool keptAlive = false;
    };
    Epoll poller;
    std::vector<Socket> sockets(seen::ProvenPeers);
    const auto answer = [&](void* owner) {
        Socket& socket = sockets[reinterpret_cast<std::uintptr_t>(owner)];
        std::array<char, libp::UdpSocket::Mtu> datagram;
        for (ssize_t length;
             (length = recv(socket.descriptor.get(), datagram.data(), datagram.size(), 0)) > 0;) {
            const auto header = NetMessageHeader::read(std::string_view(datagram.data(), length));
            socket.heard = Clock::now();
            // The cookie: echoed, and the request follows at once.
            if (header && header->type() == NetMessageType::Signal &&
                header->signal() == NetMessageSignal::Retry && header->msg_index() == Ticket &&
                !socket.value) {
                socket.value = header->nonce();
                const std::string echo =
                    signalOf(NetMessageHeader(NetMessageSignal::Hello, Ticket), *socket.value);
                ::send(socket.descriptor.get(), echo.data(), echo.size(), 0);
                const std::string asked = datagramsOf(request, 1, *socket.value).front();
                ::send(socket.descriptor.get(), asked.data(), asked.size(), 0);
                continue;
            }
            if (header && header->type() == NetMessageType::Signal &&
                header->signal() == NetMessageSignal::KeepAlive &&
                Clock::now() > start + seen::ProvenPeersCountedFrom && !std::exchange(socket.keptAlive, true))
                ++results.provenHeld;
            if (!header || header->type() != NetMessageType::Chunk)
                continue;
            NetMessageHeader received(NetMessageSignal::MessageReceived, header->msg_index());
            received.nonce(header->nonce());
            ::send(socket.descriptor.get(), received.bytes().data(), received.bytes().size(), 0);
            results.provenAnswered += std::exchange(socket.answered, true) ? 0 : 1;
        }
    };

    const auto end = start + AttackTime;
    auto nextKeepAlive = start + seen::ProvenPeerKeepAlive;
    long refusedUpTo = 0;
    while (attacking && Clock::now() < end) {
        const long due = std::min<long>(
            seen::ProvenPeers, dueBy(start, seen::ProvenPeers / Seconds(seen::ProvenPeersOpening).count()));
        for (; results.provenOpened < due; ++results.provenOpened) {
            Socket& socket = sockets[results.provenOpened];
            connectSocket(socket.descriptor, server, ProvenPeerHost);
            socket.opened = Clock::now();
            poller.watch(socket.descriptor.get(),
                         reinterpret_cast<void*>(static_cast<std::uintptr_t>(results.provenOpened)));
            const NetMessageHeader hello(NetMessageSignal::Hello, Ticket);
            ::send(socket.descriptor.get(), hello.bytes().data(), hello.bytes().size(), 0);
        }
        poller.wait(5, answer);
        for (; refusedUpTo < results.provenOpened &&
               Clock::now() > sockets[refusedUpTo].opened + seen::ProvenPeerPatience;
             ++refusedUpTo) {
            if (!sockets[refusedUpTo].answered)
                sockets[refusedUpTo].descriptor.reset();
        }
        if (Clock::now() > nextKeepAlive) {
            nextKeepAlive += seen::ProvenPeerKeepAlive;
            for (Socket& socket : sockets) {
                // One that the server has not kept alive for as long as it keeps a silent peer has been let
                // go: its descriptor is spared.
                if (socket.answered && Clock::now() > socket.heard + ProvenPeerForgotten)
                    socket.descriptor.reset();
                if (socket.descriptor && socket.value) {
                    const std::string alive = signalOf(keepAlive, *socket.value);
                    ::send(socket.descriptor.get(), alive.data(), alive.size(), 0);
                    ++results.provenKeepAlives;
                }
            }
        }
    }
}

/// Attack 5 of the second round: peers of two hosts hold half-sent messages, as much as the server keeps,
/// and send a chunk of theirs again every few seconds. They fill at the start and again halfway.
void runHalfSent(const IPEndPoint& server, RawResults& results, Clock::time_point start,
                 const std::atomic<bool>& attacking)
{
    Epoll poller;
    std::deque<HalfSender> senders;
    for (int number = 0; number < seen::HalfSenders; ++number) {
        senders.emplace_back(server, host(HalfSentHosts[number % HalfSentHosts.size()]));
        poller.watch(senders.back().descriptor(), static_cast<Readable*>(&senders.back()));
    }
    const std::array fills{start + 2s, start + AttackTime / 2};
    std::size_t fill = 0;
    Clock::time_point nextGrowth;
    Clock::time_point nextKeep = start + seen::HalfSentKeep;
    while (attacking && Clock::now() < start + AttackTime) {
        poller.wait(1, [](void* owner) { static_cast<Readable*>(owner)->readable(); });
        const auto now = Clock::now();
        if (fill < fills.size() && now > fills[fill]) {
            ++fill;
            for (HalfSender& sender : senders)
                sender.restart();
        }
        // A few chunks of each every 20 ms, so that what the server refuses is soon known.
        if (now > nextGrowth) {
            nextGrowth = now + 20ms;
            for (HalfSender& sender : senders)
                results.halfSentBytes += sender.grow(16);
        }
        if (now > nextKeep) {
            nextKeep += seen::HalfSentKeep;
            for (HalfSender& sender : senders)
                results.halfSentBytes += sender.keep();
        }
        long held = 0;
        for (const HalfSender& sender : senders)
            held += sender.held();
        results.halfSentPeak = std::max(results.halfSentPeak, held);
    }
}

/// Attack 6 of the second round: many sockets on many hosts send small requests faster than the server
/// answers them, to fill its inbox.
void runInboxFlood(const IPEndPoint& server, const RawAttacks& attacks, RawResults& results,
                   Clock::time_point start, const std::atomic<bool>& attacking)
{
    Epoll poller;
    std::deque<BurstPeer> sockets;
    for (int number = 0; number < seen::InboxFloodSockets; ++number) {
        sockets.emplace_back(server, inboxFloodHost(number % seen::InboxFloodHosts));
        poller.watch(sockets.back().descriptor(), static_cast<Readable*>(&sockets.back()));
    }
    const auto floodStart = start + 5s;
    const double perSecond =
        seen::InboxFloodBytesPerSecond / static_cast<double>(wireBytes(attacks.floodRequest));
    Clock::time_point nextKeepAlive;
    while (Clock::now() < start + AttackTime + RecoveryTime) {
        poller.wait(1, [](void* owner) { static_cast<Readable*>(owner)->readable(); });
        const auto now = Clock::now();
        if (now > nextKeepAlive) {
            nextKeepAlive = now + 100ms;
            for (BurstPeer& socket : sockets)
                socket.keepAlive();
        }
        if (!attacking || now < floodStart || now > start + AttackTime)
            continue;
        for (; results.inboxFloodRequests < dueBy(floodStart, perSecond); ++results.inboxFloodRequests) {
            sockets[static_cast<std::size_t>(results.inboxFloodRequests) % sockets.size()].send(
                attacks.floodRequest);
            results.inboxFloodBytes += wireBytes(attacks.floodRequest);
        }
        results.inboxFloodSeconds = secondsSince(floodStart);
    }
    for (const BurstPeer& socket : sockets)
        results.inboxFloodAnswered += socket.answered;
}

/// Third round, attack 9: sockets of one address ask for new ids far faster than the server's replies are
/// acknowledged, which they never are; what comes back is read and thrown away.
void runSmallReplyFlood(const IPEndPoint& server, RawResults& results, Clock::time_point start,
                        const std::atomic<bool>& attacking)
{
    ProtocolClient asker({}, "");
    const NetMessageBody request(asker.request(Signal::MakeId));
    std::vector<libp::Descriptor> sockets(seen::SmallReplySockets);
    std::vector<NetMessageHeader::Nonce> values;
    for (libp::Descriptor& socket : sockets) {
        connectSocket(socket, server, SmallReplyHost);
        values.push_back(openConversation(socket.get(), 1).value_or(NetMessageHeader::Nonce{}));
    }
    std::vector<std::uint32_t> lastMessage(sockets.size(), 0);
    const auto burstEnd = start + seen::SmallReplyBurst;
    const auto burst =
        static_cast<long>(seen::SmallRepliesPerSecond * Seconds(seen::SmallReplyBurst).count());
    std::array<char, libp::UdpSocket::Mtu> datagram;
    while (attacking && Clock::now() < start + AttackTime) {
        const auto now = Clock::now();
        const long due = now < burstEnd ? dueBy(start, seen::SmallRepliesPerSecond)
                                        : burst + dueBy(burstEnd, seen::SmallRepliesAfterwards);
        for (; results.smallRequests < due; ++results.smallRequests) {
            const auto number = static_cast<std::size_t>(results.smallRequests) % sockets.size();
            const std::string sent = datagramsOf(request, ++lastMessage[number], values[number]).front();
            ::send(sockets[number].get(), sent.data(), sent.size(), 0);
        }
        for (const libp::Descriptor& socket : sockets) {
            for (ssize_t length;
                 (length = recv(socket.get(), datagram.data(), datagram.size(), MSG_DONTWAIT)) > 0;)
                results.smallReplyBytes += static_cast<std::size_t>(length);
        }
        std::this_thread::sleep_for(1ms);
    }
}

/// Third round, attack 11: a half-sent message of 2 MiB on each of many addresses, filled at the start and
/// then kept by a new chunk of one of them a few times a second.
void runWideHalfSent(const IPEndPoint& server, RawResults& results, Clock::time_point start,
                     const std::atomic<bool>& attacking)
{
    constexpr auto Chunks =
        static_cast<std::uint16_t>(seen::WideHalfSentBytes / (NetMessageBody::ChunkSize + 128));
    Epoll poller;
    std::deque<HalfSender> senders;
    for (int number = 0; number < seen::WideHalfSentHosts; ++number) {
        senders.emplace_back(server, wideHalfSentHost(number), Chunks);
        poller.watch(senders.back().descriptor(), static_cast<Readable*>(&senders.back()));
    }
    const auto fillAt = start + 2s;
    bool filled = false;
    Clock::time_point nextGrowth;
    long kept = 0;
    while (attacking && Clock::now() < start + AttackTime) {
        poller.wait(1, [](void* owner) { static_cast<Readable*>(owner)->readable(); });
        const auto now = Clock::now();
        if (!filled && now > fillAt) {
            filled = true;
            for (HalfSender& sender : senders)
                sender.restart();
        }
        if (now > nextGrowth) {
            nextGrowth = now + 20ms;
            for (HalfSender& sender : senders)
                results.wideHalfSentBytes += sender.grow(16);
        }
        for (; filled && kept < dueBy(fillAt, seen::WideHalfSentKeepsPerSecond); ++kept)
            results.wideHalfSentBytes += senders[static_cast<std::size_t>(kept) % senders.size()].keep();
        long held = 0;
        for (const HalfSender& sender : senders)
            held += sender.held();
        results.wideHalfSentPeak = std::max(results.wideHalfSentPeak, held);
    }
}

bool sendOnce(const IPEndPoint& server, const IPEndPoint& local, std::string_view datagram);

/// Source addresses for forged datagrams, from 127.1.0.0 to 127.255.255.255 so that no honest host is among
/// them, and the same in every run.
class ForgedSources {
public:
    explicit ForgedSources(std::uint32_t seed) : state(seed) {}

    IPEndPoint next(unsigned short port = 0)
    {
        draw();
        return IPEndPoint(address(), port);
    }
    /// With a port of 20000 to 59999 drawn with it.
    IPEndPoint nextWithPort()
    {
        draw();
        return IPEndPoint(address(), static_cast<unsigned short>(20'000 + state % 40'000));
    }
    /// What the latest one was drawn from.
    std::uint32_t drawn() const { return state; }

private:
    void draw() { state = state * 1664525 + 1013904223; }
    std::array<unsigned char, 4> address() const
    {
        const auto byte = [this](int shift) { return static_cast<unsigned char>(state >> shift); };
        return {127, static_cast<unsigned char>(1 + byte(24) % 255), byte(16), byte(8)};
    }

    std::uint32_t state;
};

/// The guest ids of the forged handshakes, none of which may become an account.
constexpr server::UserId FirstForgedGuest = 600'000'000'000;
constexpr int ForgedGuests = 8192;

/// Third round, attacks 5 to 7: handshakes with new guest ids, MakeIds each with a KeepAlive, and
/// decompression bombs, each from a random forged address that never reads a reply.
void runForgedFromRandomAddresses(const IPEndPoint& server, RawResults& results, Clock::time_point start,
                                  const std::atomic<bool>& attacking)
{
    std::vector<std::string> handshakes;
    for (int guest = 0; guest < ForgedGuests; ++guest) {
        ProtocolClient guesser({}, std::to_string(FirstForgedGuest + guest));
        handshakes.push_back(
            datagramsOf(NetMessageBody(guesser.request(Signal::Handshake, ProtocolVersion)), 1).front());
    }
    const std::string makeId =
        datagramsOf(NetMessageBody(ProtocolClient({}, "").request(Signal::MakeId)), 1).front();
    const std::string keepAlive(NetMessageHeader(NetMessageSignal::KeepAlive).bytes());
    libp::shared_buf zeros(4 << 20);
    zeros.print(std::string(4 << 20, '\0'));
    const std::vector<std::string> bomb = datagramsOf(NetMessageBody(libp::Dynamic(zeros)), 1);
    expect(bomb.size() == 1, "the bomb needs more than one datagram");

    ForgedSources forged(35);
    std::this_thread::sleep_until(start + seen::ForgedSignInsAt);
    const auto first = Clock::now();
    while (attacking && Clock::now() < start + AttackTime) {
        for (; results.forgedHandshakes < dueBy(first, seen::ForgedHandshakesPerSecond);
             ++results.forgedHandshakes)
            sendOnce(server, forged.next(), handshakes[results.forgedHandshakes % handshakes.size()]);
        for (; results.forgedMakeIds < dueBy(first, seen::ForgedMakeIdsPerSecond); ++results.forgedMakeIds) {
            const IPEndPoint from =
                forged.next(static_cast<unsigned short>(20'000 + results.forgedMakeIds % 40'000));
            sendOnce(server, from, makeId);
            sendOnce(server, from, keepAlive);
        }
        for (; results.bombs < dueBy(first, seen::BombsPerSecond); ++results.bombs)
            sendOnce(server, forged.next(), bomb.front());
        std::this_thread::sleep_for(1ms);
    }
}

/// Third round, beside attacks 5 to 7: greetings that ask for a cookie, each from a random forged address
/// that never reads a reply, so that the cookies sent to greeters that have not played here lately are all
/// spent.
void runForgedHellos(const IPEndPoint& server, RawResults& results, Clock::time_point start,
                     const std::atomic<bool>& attacking)
{
    ForgedSources forged(8);
    std::this_thread::sleep_until(start + seen::ForgedHellosAt);
    const auto first = Clock::now();
    while (attacking && Clock::now() < start + AttackTime) {
        for (; results.forgedHellos < dueBy(first, seen::ForgedHellosPerSecond); ++results.forgedHellos) {
            const IPEndPoint from = forged.next();
            const NetMessageHeader hello(NetMessageSignal::Hello, forged.drawn() | 1U);
            sendOnce(server, from, hello.bytes());
        }
        results.forgedHelloSeconds = secondsSince(first);
        std::this_thread::sleep_for(1ms);
    }
}

/// Opens a socket that sends as `endpoint` does, which must be bound with SO_REUSEADDR. What the server
/// sends there goes to the connected socket of the player, not to this one.
void bindAs(libp::Descriptor& socket, const IPEndPoint& endpoint)
{
    socket.reset(::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0));
    const int reuse = 1;
    setsockopt(socket.get(), SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    expect(::bind(socket.get(), &endpoint.addr(), sizeof(sockaddr_in)) == 0, "cannot forge an endpoint");
}

/// Forges the exact endpoints of players who play on, without seeing anything that is sent to them: each
/// round a `Hello` with a new number, one that echoes a guessed cookie, the chunks of messages 0xFFFFFFFC
/// to 0xFFFFFFFF whose body cannot be decoded, a `Disconnect`, and the acknowledgements of every reply and
/// first chunk that they may be waiting for, each with a guessed value. Beside them, waves of copies of a
/// Download of a stored large reply, each from a random forged address.
void runEndpointForgeries(const IPEndPoint& server, const std::vector<IPEndPoint>& endpoints,
                          const RawAttacks& attacks, RawResults& results, Clock::time_point start,
                          const std::atomic<bool>& attacking)
{
    std::vector<libp::Descriptor> forgers(endpoints.size());
    for (std::size_t number = 0; number < endpoints.size(); ++number)
        bindAs(forgers[number], endpoints[number]);
    std::minstd_rand random(24);
    const auto guessed = [&] {
        NetMessageHeader::Nonce value;
        for (char& byte : value)
            byte = static_cast<char>(random());
        return value;
    };
    const auto forge = [&](const libp::Descriptor& socket, NetMessageHeader header,
                           std::string_view body = {}) {
        header.nonce(guessed());
        std::string datagram(header.bytes());
        datagram += body;
        if (::sendto(socket.get(), datagram.data(), datagram.size(), 0, &server.addr(), sizeof(sockaddr_in)) >
            0)
            ++results.endpointForgeries;
    };
    const auto round = [&](const libp::Descriptor& socket) {
        forge(socket, NetMessageHeader(NetMessageSignal::Hello, static_cast<std::uint32_t>(random()) | 1U));
        forge(socket, NetMessageHeader(NetMessageSignal::Hello, static_cast<std::uint32_t>(random()) | 1U));
        for (std::uint32_t message = 0xFFFF'FFFC; message != 0; ++message) {
            NetMessageHeader jump;
            jump.type(NetMessageType::Chunk);
            jump.msg_index(message);
            jump.chunk_count(1);
            forge(socket, jump, "\xff\xff\xff\x7f undecodable");
        }
        forge(socket, NetMessageHeader(NetMessageSignal::Disconnect));
        for (std::uint32_t message = 1; message <= seen::AcknowledgedUpTo; ++message) {
            forge(socket, NetMessageHeader(NetMessageSignal::MessageReceived, message));
            forge(socket, NetMessageHeader(NetMessageSignal::ChunkReceived, message, 0));
            forge(socket, NetMessageHeader(NetMessageSignal::ChunkReceived, message, 1));
        }
    };
    ForgedSources forged(512);
    std::size_t wave = 0;
    auto nextRound = start + seen::EndpointForgeryAt;
    while (attacking && Clock::now() < start + AttackTime) {
        std::this_thread::sleep_until(nextRound);
        nextRound += seen::EndpointForgeryPace;
        for (const libp::Descriptor& socket : forgers)
            round(socket);
        if (wave < seen::ReplyCopyWaves.size() && Clock::now() > start + seen::ReplyCopyWaves[wave]) {
            ++wave;
            for (int copy = 0; copy < seen::ReplyCopies; ++copy)
                results.replyCopies +=
                    sendOnce(server, forged.nextWithPort(), attacks.copiedDownload) ? 1 : 0;
        }
    }
}

/// Uploads a long map that does not compress again and again, once signed in; it is refused, once read.
struct LongUploader {
    static constexpr int NoiseBytes = 1'850'000;

    Record request(ProtocolClient& player, int sent, const ServerReply& /*last*/)
    {
        if (sent == 0)
            return player.request(Signal::Handshake, ProtocolVersion);
        return player.request(Signal::Upload, std::as_const(noise), int(Upload::Map));
    }

    static libp::shared_buf makeNoise()
    {
        std::minstd_rand random(35);
        libp::shared_buf bytes(NoiseBytes);
        for (int index = 0; index < NoiseBytes; ++index)
            bytes.print(static_cast<char>(random()));
        return bytes;
    }

    libp::shared_buf noise = makeNoise();
};

// ---- Honest witnesses of the second round's attacks, each on a host of its own

/// A returning player with a maze signs in, uploads its maze and a replay of several chunks.
Record returnerRequest(ProtocolClient& player, int sent, const ServerReply& /*last*/)
{
    switch (sent) {
    case 0: return player.request(Signal::Handshake, ProtocolVersion);
    case 1: return player.request(Signal::Upload, server::toBuffer(simpleMaze()), int(Upload::Map));
    default:
        return player.request(Signal::Upload,
                              variedAttackReport(server::builtInOpponents().front().toRecord(), 40'000),
                              int(Upload::InvadeReplay));
    }
}
constexpr int ReturnerRequests = 3;

/// Signs in, then only beats.
Record bystanderRequest(ProtocolClient& player, int sent, const ServerReply& /*last*/)
{
    if (sent == 0)
        return player.request(Signal::Handshake, ProtocolVersion);
    return player.request(Signal::Heartbeat, 0LL);
}

/// Signs in, then beats and downloads its league's table, a reply of several chunks, by turns.
Record forgedPlayerRequest(ProtocolClient& player, int sent, const ServerReply& /*last*/)
{
    if (sent == 0)
        return player.request(Signal::Handshake, ProtocolVersion);
    if (sent % 2 == 1)
        return player.request(Signal::Heartbeat, 0LL);
    return player.request(Signal::Download, player.user().login_last(), int(Download::LeagueList));
}

/// What a witness asked and got.
struct Witnessed {
    long asked = 0;
    long answered = 0;
    long okay = 0;
    std::vector<double> answeredMs;
    /// What was refused, by its code.
    std::map<Code, long> refused;

    void add(Seconds latency, Code code)
    {
        ++answered;
        okay += code == Code::Okay ? 1 : 0;
        if (code != Code::Okay)
            ++refused[code];
        answeredMs.push_back(latency.count() * 1000);
    }
    std::string outcome() const
    {
        std::vector<double> sorted = answeredMs;
        std::ranges::sort(sorted);
        const double slowest = sorted.empty() ? 0 : sorted.back();
        const double p99 = sorted.empty() ? 0 : sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
        std::string codes;
        for (const auto& [code, count] : refused)
            codes += format(", %ld %s", count, nameOf(code).get());
        return format("%ld of %ld answered, %ld okay%s; p99 %.0f ms, slowest %.0f ms", answered, asked, okay,
                      codes.c_str(), p99, slowest);
    }
};
/// Sends one datagram from a socket of its own, bound for it to `local` and closed at once, as a sender with
/// a forged address does: it never reads a reply.
bool sendOnce(const IPEndPoint& server, const IPEndPoint& local, std::string_view datagram)
{
    libp::Descriptor socket;
    socket.reset(::socket(AF_INET, SOCK_DGRAM, 0));
    return bool(socket) && ::bind(socket.get(), &local.addr(), sizeof(sockaddr_in)) == 0 &&
           ::sendto(socket.get(), datagram.data(), datagram.size(), 0, &server.addr(), sizeof(sockaddr_in)) >
               0;
}

/// The request datagram of a heartbeat whose token is wrong, as the first message of a new connection.
std::string wrongTokenDatagram(ProtocolClient& player)
{
    const std::vector<std::string> datagrams =
        datagramsOf(NetMessageBody(player.request(Signal::Heartbeat, 0LL)), 1);
    expect(datagrams.size() == 1, "a heartbeat needs more than one datagram");
    return datagrams.front();
}

/// Attack 9: failed sign-ins from random forged addresses, each a wrong token for an account that does not
/// exist, sent from 127.1.0.0 to 127.255.255.255 so that no honest host is among them.
void runForgedSignIns(const IPEndPoint& server, RawResults& results, Clock::time_point start,
                      const std::atomic<bool>& attacking)
{
    std::vector<std::string> datagrams;
    for (int guess = 0; guess < 256; ++guess) {
        ProtocolClient guesser({}, std::to_string(400'000'000'000 + guess));
        guesser.token().idx_user(400'000'000'000 + guess);
        datagrams.push_back(wrongTokenDatagram(guesser));
    }
    std::this_thread::sleep_until(start + seen::ForgedSignInsAt);
    const auto first = Clock::now();
    ForgedSources forged(12345);
    while (attacking && Clock::now() < start + AttackTime) {
        for (; results.forgedSignIns < dueBy(first, seen::ForgedSignInsPerSecond); ++results.forgedSignIns) {
            sendOnce(server, forged.next(), datagrams[results.forgedSignIns % datagrams.size()]);
        }
        results.forgedSignInSeconds = secondsSince(first);
        std::this_thread::sleep_for(1ms);
    }
}

/// Attack 10: a member of the household who has proved its address sends a wrong token, again and again,
/// and reads the replies; and someone forges the household's address from a new port each time.
void runHouseholdIntruders(const IPEndPoint& server, ProtocolClient& bad, ProtocolClient& forged,
                           RawResults& results, Clock::time_point start, const std::atomic<bool>& attacking)
{
    BurstPeer neighbour(server, HouseholdHost);
    const std::string forgery = wrongTokenDatagram(forged);
    std::this_thread::sleep_until(start + seen::HouseholdIntrudersAt);
    const auto first = Clock::now();
    Clock::time_point nextKeepAlive;
    const auto end = start + AttackTime;
    while (attacking && Clock::now() < end) {
        neighbour.readable();
        if (Clock::now() > nextKeepAlive) {
            nextKeepAlive = Clock::now() + 100ms;
            neighbour.keepAlive();
        }
        const long badDue = std::min<long>(seen::BadNeighbourBurst, dueBy(first, 1000)) +
                            dueBy(first, 1 / Seconds(seen::BadNeighbourPace).count());
        while (results.badNeighbourSent < badDue) {
            neighbour.send(NetMessageBody(bad.request(Signal::Heartbeat, 0LL)));
            ++results.badNeighbourSent;
        }
        const long forgedDue = std::min<long>(seen::HouseholdForgerBurst, dueBy(first, 1000)) +
                               dueBy(first, 1 / Seconds(seen::HouseholdForgerPace).count());
        for (; results.householdForgeries < forgedDue; ++results.householdForgeries)
            sendOnce(server, HouseholdHost, forgery);
        results.badNeighbourAnswered = neighbour.answered;
        std::this_thread::sleep_for(1ms);
    }
}

// ---- The soak's own loop, over every client that speaks the protocol

/// A household's player, or a newcomer there: signs in and then sends a heartbeat whenever asked.
Record playAtHome(ProtocolClient& player, int sent, const ServerReply& /*last*/)
{
    return sent == 0 ? player.request(Signal::Handshake, ProtocolVersion)
                     : player.request(Signal::Heartbeat, 0LL);
}

struct Member {
    /// `Closed` is an honest game that was restarted while a request of its was in flight.
    enum Role { Honest, Attacker, Witness, Resident, Newcomer, Closed };
    Role role;
    std::string nativeId;
    LoadClient::Script script;
    std::unique_ptr<LoadClient> client;
};

struct Latencies {
    std::vector<double> answeredMs;
    long unanswered = 0;
    std::map<Code, long> refused;

    /// With the unanswered counted as slower than any.
    std::optional<double> percentile(double fraction) const
    {
        const auto rank =
            static_cast<std::size_t>(fraction * static_cast<double>(answeredMs.size() + unanswered));
        if (rank >= answeredMs.size())
            return std::nullopt;
        std::vector<double> sorted = answeredMs;
        std::ranges::nth_element(sorted, sorted.begin() + static_cast<long>(rank));
        return sorted[rank];
    }
};

std::string milliseconds(std::optional<double> value)
{
    if (!value)
        return "unanswered";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f ms", *value);
    return text;
}

void printFigure(const std::string& what, const std::string& figure, const std::string& goal = "")
{
    std::printf("%-54s %-34s %s%s\n", what.c_str(), figure.c_str(),
                goal.empty() ? "" : "goal: ", goal.c_str());
}

/// Times the disk's flush beside the soak, in the database's folder: the server replies only once its
/// transaction is flushed, so no reply can be quicker than this, and a run whose honest latency is long can
/// tell a busy disk from a busy server.
class DiskProbe {
public:
    explicit DiskProbe(const std::string& file)
        : descriptor(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600))
    {
        expect(descriptor >= 0, "the disk probe cannot open its file");
        worker = std::jthread([this](const std::stop_token& stop) {
            const std::string page(4096, 'p');
            while (!stop.stop_requested()) {
                expect(::write(descriptor, page.data(), page.size()) == static_cast<ssize_t>(page.size()),
                       "the disk probe cannot write");
                const auto before = Clock::now();
                expect(::fdatasync(descriptor) == 0, "the disk probe cannot flush");
                flushesMs.push_back(Seconds(Clock::now() - before).count() * 1000);
                std::this_thread::sleep_for(Pace);
            }
        });
    }
    ~DiskProbe() { ::close(descriptor); }
    DiskProbe(const DiskProbe&) = delete;
    DiskProbe& operator=(const DiskProbe&) = delete;

    /// Stops it, and says what its flushes took.
    std::string outcome()
    {
        worker.request_stop();
        worker.join();
        if (flushesMs.empty())
            return "none";
        std::ranges::sort(flushesMs);
        const auto at = [this](double fraction) {
            return flushesMs[std::min(
                flushesMs.size() - 1,
                static_cast<std::size_t>(fraction * static_cast<double>(flushesMs.size())))];
        };
        return format("median %.1f ms, p99 %.1f ms", at(0.5), at(0.99));
    }

private:
    /// A page appended and flushed 20 times a second, about as often as the server commits under the soak.
    static constexpr std::chrono::milliseconds Pace{50};

    int descriptor;
    std::vector<double> flushesMs;
    std::jthread worker;
};

class Soak {
public:
    Soak(ServerProcess& process, const IPEndPoint& server, server::UserId forgersTarget,
         server::UserId shielded, bool attacks)
        : process(process), server(server), targets{forgersTarget, shielded}, attacking(attacks)
    {
        rlimit descriptors{};
        getrlimit(RLIMIT_NOFILE, &descriptors);
        descriptors.rlim_cur = descriptors.rlim_max;
        setrlimit(RLIMIT_NOFILE, &descriptors);
    }

    void run(RawAttacks& raw)
    {
        start = Clock::now();
        startHonestPlay();
        startAttacks();
        std::jthread rawAttacks(
            guarded([&] { runRawAttacks(server, raw, rawResults, start, attacking, costly); }));
        std::jthread peerFlood(guarded([&] { runPeerFlood(server, rawResults, start, attacking); }));
        std::jthread forgedAcknowledgement(
            guarded([&] { runForgedAcknowledgement(server, raw, rawResults, start, attacking); }));
        std::jthread provenPeerFlood(
            guarded([&] { runProvenPeerFlood(server, rawResults, start, attacking); }));
        std::jthread halfSent(guarded([&] {
            if (attacking)
                runHalfSent(server, rawResults, start, attacking);
        }));
        std::jthread inboxFlood(guarded([&] {
            if (attacking)
                runInboxFlood(server, raw, rawResults, start, attacking);
        }));
        std::jthread forgedSignIns(guarded([&] { runForgedSignIns(server, rawResults, start, attacking); }));
        std::jthread smallReplies(guarded([&] {
            if (attacking)
                runSmallReplyFlood(server, rawResults, start, attacking);
        }));
        std::jthread forgedFromRandom(guarded([&] {
            if (attacking)
                runForgedFromRandomAddresses(server, rawResults, start, attacking);
        }));
        std::jthread forgedHellos(guarded([&] {
            if (attacking)
                runForgedHellos(server, rawResults, start, attacking);
        }));
        std::jthread wideHalfSent(guarded([&] {
            if (attacking)
                runWideHalfSent(server, rawResults, start, attacking);
        }));
        std::jthread intruders(guarded([&] {
            if (attacking)
                runHouseholdIntruders(server, *raw.intruder, *raw.intruder, rawResults, start, attacking);
        }));
        if (attacking)
            startHousehold();
        std::vector<IPEndPoint> forgedEndpoints;
        for (int number = 0; attacking && number < seen::ForgedEndpoints; ++number) {
            Member& player = members.emplace_back(
                Member::Witness, "endpoint" + std::to_string(number), forgedPlayerRequest,
                std::make_unique<LoadClient>(server, "endpoint" + std::to_string(number), forgedPlayerRequest,
                                             ForgedEndpointHost, true));
            player.client->underAttack = true;
            poller.watch(player.client->descriptor(), &player);
            forgedPlayers.push_back(&player);
            forgedEndpoints.push_back(player.client->endpoint());
        }
        std::jthread endpointForgeries(guarded([&] {
            if (attacking)
                runEndpointForgeries(server, forgedEndpoints, raw, rawResults, start, attacking);
        }));

        long honestAsked = 0;
        Clock::time_point nextKeepAlive;
        Clock::time_point nextRestart = start + RestartPace;
        nextReturn = start + 6s;
        const auto playEnd = start + AttackTime + RecoveryTime;
        while (Clock::now() < playEnd + Patience && !(Clock::now() > playEnd && allAnswered())) {
            poller.wait(1, [&](void* owner) { receive(*static_cast<Member*>(owner)); });
            const auto now = Clock::now();
            if (now < playEnd) {
                for (; honestAsked < dueBy(start, HonestCount / Seconds(HonestPace).count()); ++honestAsked)
                    honest[honestAsked % HonestCount]->client->ask(now);
                if (now > nextRestart) {
                    restart(*honest[restarts++ % HonestCount]);
                    nextRestart += RestartPace;
                }
            }
            if (attacking && now < start + AttackTime)
                attack(now);
            if (now < playEnd)
                witness(now);
            if (attacking && now < playEnd)
                playAtHousehold(now);
            if (attacking && now < start + AttackTime)
                witnessThirdRound(now);
            if (now < playEnd)
                playForged(now);
            if (now > start + AttackTime + 1s && !replayCheck)
                checkStoredReplays();
            if (now > nextKeepAlive) {
                nextKeepAlive = now + 100ms;
                for (Member& member : members) {
                    member.client->keepAlive();
                    member.client->resendIfLate(now);
                }
                // Those answered are no longer watched, and their sockets are closed now.
                std::erase_if(closedGames,
                              [](const ClosedGame& closed) { return closed.member.client->idle(); });
                for (ClosedGame& closed : closedGames) {
                    closed.member.client->keepAlive();
                    closed.member.client->resendIfLate(now);
                }
                watchMemory();
            }
        }
        attacking = false;
        for (const Member* member : honest)
            latencies.unanswered += static_cast<long>(member->client->waiting());
        for (const ClosedGame& closed : closedGames) {
            if (closed.member.client->idle())
                continue;
            latencies.unanswered += static_cast<long>(closed.member.client->waiting());
            unansweredClosed.push_back(format("%.0f s", closed.at));
        }
        for (const Member* member : residents)
            householdLatencies.unanswered += static_cast<long>(member->client->waiting());
        rawAttacks.join();
        peerFlood.join();
        forgedAcknowledgement.join();
        provenPeerFlood.join();
        halfSent.join();
        inboxFlood.join();
        forgedSignIns.join();
        intruders.join();
        smallReplies.join();
        wideHalfSent.join();
        forgedFromRandom.join();
        forgedHellos.join();
        endpointForgeries.join();
    }

    void report(const std::string& databaseFile, std::size_t databaseBefore)
    {
        const long peakKb = process.peakMemoryKb();
        const std::optional<long> drops = socketDrops(server);
        const auto stopStart = Clock::now();
        process.stop(SIGTERM);
        const double stopSeconds = secondsSince(stopStart);
        if (!failure.empty())
            std::printf("an attacker failed: %s\n", failure.c_str());
        if (ceilingReached)
            std::printf(
                "the server's memory passed %ld MB, and the expensive messages were called off at %.1f s\n",
                MemoryCeilingKb / 1024, ceilingAt);

        std::printf("\nattacks, side by side for %.0f s:\n", Seconds(AttackTime).count());
        const RawResults& r = rawResults;
        const double costlySeconds = std::max(r.costlySeconds, 1.0);
        std::printf(
            "  1. %ld replay uploads (%.1f/s), %zu bytes on the wire, unpacking to a replay of %d bytes;"
            " %ld answered\n",
            r.replayUploads, r.replayUploads / costlySeconds, r.replayUploadBytes, hoardedReplayBytes,
            r.replayUploadsAnswered);
        std::printf("     %ld requests (%.1f/s) whose extra is %zu bytes on the wire unpacking to %zu\n",
                    r.hugeExtras, r.hugeExtras / costlySeconds, r.hugeExtraBytes, seen::HugeBinaryBytes);
        std::printf("  2. %ld messages without an account (%.0f bytes/s), each %zu bytes unpacking to %zu\n",
                    r.strangersMessages, r.strangersMessages * r.strangersBytes / costlySeconds,
                    r.strangersBytes, seen::HugeBinaryBytes);
        std::printf("  3. %ld peers opened from one host, %ld signals in all, %ld not sent\n", r.peersOpened,
                    r.peerSignals, r.peerFailures);
        std::printf("  4. one request datagram of %zu bytes; %ld more from fresh addresses in %.1f s\n",
                    reflectedBytes, r.floodRequests, r.floodSeconds);
        std::printf("  5. %ld claims of the tutorial invasion\n", tutorialClaims);
        std::printf("  6. LoginBlocker on a matched maze: %s\n", shieldOutcome().c_str());
        const int guests = guestCount();
        std::printf("  7. %d guests made (%.0f/s)\n", guests, guests / Seconds(AttackTime).count());
        std::printf("  8. the largest replay, answered %s\n", forgerReply(ForgersLargestReplay).c_str());
        std::printf("  9. the reflected request from another address, with its reply's acknowledgements"
                    " forged every %lld ms for %.0f s\n",
                    static_cast<long long>(seen::ForgedAcknowledgementPace.count()),
                    Seconds(seen::ForgedAcknowledgementTime).count());
        std::printf(" 10. %ld sockets of one host each asking once, %ld answered and acknowledging, %ld "
                    "keep-alives\n",
                    r.provenOpened, r.provenAnswered, r.provenKeepAlives);
        std::printf(" 11. %ld failed sign-ins from random forged addresses (%.0f/s)\n", r.forgedSignIns,
                    r.forgedSignIns / std::max(r.forgedSignInSeconds, 1.0));
        std::printf(
            " 12. a household's proven member sent %ld wrong tokens, %ld answered; its address was forged"
            " from %ld new ports\n",
            r.badNeighbourSent, r.badNeighbourAnswered, r.householdForgeries);

        std::printf("\n");
        printFigure(format("honest requests: %zu answered, %ld not", latencies.answeredMs.size(),
                           latencies.unanswered)
                        .c_str(),
                    "", "");
        printFigure("  median", milliseconds(latencies.percentile(0.5)), "under 100 ms");
        printFigure("  99th percentile", milliseconds(latencies.percentile(0.99)), "under 100 ms");
        if (diskProbe)
            printFigure("  a flush of the disk beside them, 4 KiB", diskProbe->outcome(),
                        "none: no reply comes before its commit is flushed");
        for (const auto& [code, count] : latencies.refused)
            std::printf("  refused with %s: %ld\n", nameOf(code).get(), count);
        std::string closedCodes;
        for (const auto& [code, count] : closedAnswers)
            closedCodes += format("%s%s %ld", closedCodes.empty() ? "" : ", ", nameOf(code).get(), count);
        printFigure("  in flight as their game restarted, answered all the same",
                    format("%ld of %ld%s", inFlightAtRestart - static_cast<long>(unansweredClosed.size()),
                           inFlightAtRestart, closedCodes.empty() ? "" : (" (" + closedCodes + ")").c_str()),
                    "all");
        if (!unansweredClosed.empty()) {
            std::string times;
            for (const std::string& time : unansweredClosed)
                times += " " + time;
            std::printf("  never answered (counted above), the requests of the games restarted at%s\n",
                        times.c_str());
        }
        if (queuedAtRestart > 0)
            std::printf("  waiting their turn as their game restarted, and so never sent: %ld\n",
                        queuedAtRestart);
        printFigure("restarted games signed in before the game gives up (9 s)",
                    format("%d of %d", restartsSignedIn, restarts), "all");
        for (const auto& [client, at] : restarted)
            lateRestarts.push_back(format("%.0f s (unanswered)", at));
        if (!lateRestarts.empty()) {
            std::string times;
            for (const std::string& time : lateRestarts)
                times += " " + time;
            std::printf("  later, refused or unanswered, the games restarted at%s\n", times.c_str());
        }
        printFigure("server's peak memory (VmHWM)", format("%ld MB", peakKb / 1024), "under 200 MB");
        printFigure("datagrams that the server's socket had no room for",
                    drops ? format("%ld", *drops) : std::string("unknown"));
        printFigure("one request from an address that never acknowledges",
                    format("%ld chunks in %ld datagrams, %zu B", r.reflected.chunks, r.reflected.datagrams,
                           r.reflected.total),
                    "none");
        printFigure("a forged request with forged acknowledgements",
                    format("%ld chunks in %ld datagrams, %zu B", r.forgedAcknowledged.chunks,
                           r.forgedAcknowledged.datagrams, r.forgedAcknowledged.total),
                    "none");
        printFigure("sockets of one host that the server keeps alive",
                    format("%ld of %ld", r.provenHeld, r.provenOpened),
                    format("at most %zu", NetContractLimits{}.peers_per_address));
        const double span = Seconds(seen::ReflectionFlood).count();
        printFigure(format("%.0f such requests a second for %.0f s: chunks, busiest %.0f s",
                           seen::ReflectionsPerSecond, span, span),
                    format("%.0f B/s", r.flooded.busiestRate(seen::ReflectionFlood)),
                    "none: an address that has not echoed its cookie is sent no chunk");
        printFigure("  chunks, the busiest second", format("%zu B/s", r.flooded.busiestSecond()), "none");
        printFigure("  all they received", format("%ld chunks in %ld datagrams, %zu B", r.flooded.chunks,
                                                  r.flooded.datagrams, r.flooded.total));
        const int perClaim = AppConst::ValueRewardFinal(AppConst::ValueRewardTutorialEx(), 2);
        const long gold = tutorStartGold ? tutor->client->game().user().gold() - *tutorStartGold : 0;
        printFigure("tutorial invasion paid", format("%ld times (%ld gold)", gold / perClaim, gold), "once");
        using server::RequestHandler;
        const auto allowedGuests =
            RequestHandler::NewAccountsAtOnce +
            std::chrono::milliseconds(AttackTime).count() / RequestHandler::NewAccountEveryMs;
        printFigure("guests made from one address", format("%d", guestCount()),
                    format("at most %lld", allowedGuests));
        printFigure("the database's growth over the soak",
                    format("%.1f MB", static_cast<double>(fileBytes(databaseFile) +
                                                          fileBytes(databaseFile + "-wal") - databaseBefore) /
                                          1e6));
        printFigure("largest replay stored", replayCheckOutcome(),
                    format("at most %d B", server::AttackReport::MaxReplayBytes));
        printFigure("replay that names another maze", forgedOutcome(), "refused");
        printFigure("stopping after the soak", format("%.1f s", stopSeconds), "at most 2 s");

        std::printf("\nand beside them, each while honest players on hosts of their own play:\n");
        const double halfSentMb = static_cast<double>(r.halfSentPeak) *
                                  static_cast<double>(NetMessageBody::ChunkSize + 128) / (1 << 20);
        std::printf(
            " 13. %d peers on %zu hosts held half-sent messages of %d chunks each, filling at 2 s and "
            "%.0f s and repeating a chunk every %.0f s: %.1f MB sent, at most %ld chunks (%.1f MiB) "
            "held at once\n",
            seen::HalfSenders, HalfSentHosts.size(), int(HalfSender::ChunkCount),
            Seconds(AttackTime / 2).count(), Seconds(seen::HalfSentKeep).count(),
            static_cast<double>(r.halfSentBytes) / 1e6, r.halfSentPeak, halfSentMb);
        printFigure("     a returning player with a maze signs in, every 10 s", returns.outcome(),
                    "all answered and okay");
        printFigure("     then uploads its maze", mazeUploads.outcome(), "all answered and okay");
        // It has played no invasion, so the replay is refused once its match is looked for: what shows is
        // that a message of several chunks is taken and answered.
        printFigure("     and a replay of no match", replayUploads.outcome(),
                    "all answered, ConditionNotMatched");
        std::printf(
            " 14. %ld requests of %zu B (%.2f MB/s) from %d sockets on %d hosts in %.1f s; %ld of them "
            "answered\n",
            r.inboxFloodRequests, wireBytes(floodRequestBody),
            static_cast<double>(r.inboxFloodBytes) / std::max(r.inboxFloodSeconds, 1.0) / 1e6,
            seen::InboxFloodSockets, seen::InboxFloodHosts, r.inboxFloodSeconds, r.inboxFloodAnswered);
        printFigure("     a bystander signs in", bystanderSignIn.outcome(), "answered");
        printFigure("     and beats once a second", beats.outcome(), "all answered, p99 under 100 ms");
        reportHousehold();
        reportThirdRound(databaseFile);
    }

    void reportThirdRound(const std::string& databaseFile) const
    {
        const RawResults& r = rawResults;
        std::printf("\nand the third round's, beside all of the above:\n");
        std::printf("  from random forged addresses: %ld handshakes with new guest ids (%.0f/s), %ld MakeIds "
                    "each with a"
                    " KeepAlive (%.0f/s), %ld bombs of 4 MiB in a datagram (%.0f/s)\n",
                    r.forgedHandshakes, seen::ForgedHandshakesPerSecond, r.forgedMakeIds,
                    seen::ForgedMakeIdsPerSecond, r.bombs, seen::BombsPerSecond);
        const TestAccounts accounts(databaseFile);
        int made = 0;
        const int checked = std::min<long>(ForgedGuests, r.forgedHandshakes);
        for (int guest = 0; guest < checked; ++guest)
            made += accounts.exists(FirstForgedGuest + guest) ? 1 : 0;
        printFigure("     accounts made for forged guest ids", format("%d of %d", made, checked), "none");
        std::printf("  and from %.0f s %ld Hellos without a cookie (%.0f/s)\n",
                    Seconds(seen::ForgedHellosAt).count(), r.forgedHellos,
                    r.forgedHellos / std::max(r.forgedHelloSeconds, 1.0));
        printFigure("     honest games restarted meanwhile, signed in",
                    format("%d of %d, the slowest in %.1f s", floodRestartsSignedIn, floodRestarts,
                           slowestFloodSignIn),
                    "all, before the game gives up (9 s)");
        std::printf(
            " 15. %d sockets at %s sent %ld MakeIds (%.0f a second for %.0f s, then %.0f), acknowledging"
            " nothing; %zu B came back\n",
            seen::SmallReplySockets, SmallReplyHost.make_str(false).c_str(), r.smallRequests,
            seen::SmallRepliesPerSecond, Seconds(seen::SmallReplyBurst).count(), seen::SmallRepliesAfterwards,
            r.smallReplyBytes);
        printFigure("     a returning player with a maze signs in there, every 10 s", natReturns.outcome(),
                    "all answered and okay");
        printFigure("     and one elsewhere (13. above)", returns.outcome(), "all answered and okay");
        std::printf(" 16. the sockets of 10. hold the places of %s and keep alive\n",
                    ProvenPeerHost.make_str(false).c_str());
        printFigure("     new players sign in there, from 21 s", natNewcomers.outcome(),
                    "all answered and okay");
        const double wideMb = static_cast<double>(r.wideHalfSentPeak) *
                              static_cast<double>(NetMessageBody::ChunkSize + 128) / (1 << 20);
        std::printf(
            " 17. %d addresses each held a half-sent message of %zu MiB, filled at 2 s and kept by %.0f"
            " datagrams a second: %.1f MB sent, at most %.1f MiB held at once\n",
            seen::WideHalfSentHosts, seen::WideHalfSentBytes >> 20, seen::WideHalfSentKeepsPerSecond,
            static_cast<double>(r.wideHalfSentBytes) / 1e6, wideMb);
        printFigure(
            format("     uploads of %.1f MB, every 8 s from 6 s", static_cast<double>(longUploadBytes) / 1e6),
            longUploads.outcome(), "all answered, ConditionNotMatched");
        std::printf(
            " 18. the exact endpoints of %d players at %s forged every %lld ms from %.0f s (Hellos, a cookie"
            " guessed, messages 0xFFFFFFFC-0xFFFFFFFF undecodable, Disconnect, acknowledgements of messages "
            "1-%u):"
            " %ld datagrams; %ld copies of a Download of a stored replay of %.1f MB, %d at a time from random"
            " forged addresses\n",
            seen::ForgedEndpoints, ForgedEndpointHost.make_str(false).c_str(),
            static_cast<long long>(seen::EndpointForgeryPace.count()),
            Seconds(seen::EndpointForgeryAt).count(), seen::AcknowledgedUpTo, r.endpointForgeries,
            r.replyCopies, static_cast<double>(seen::CopiedReplyBytes) / 1e6, seen::ReplyCopies);
        int lost = 0;
        for (const Member* player : forgedPlayers)
            lost += player->client->connectionsLost;
        printFigure("     their requests, once a second each", forgedPlays.outcome(),
                    "no reply lost to a player whose endpoint is forged");
        printFigure("     their conversations lost", format("%d", lost), "none");
    }

    int hoardedReplayBytes = 0;
    std::size_t reflectedBytes = 0;
    /// Timed beside the soak, if given.
    DiskProbe* diskProbe = nullptr;
    NetMessageBody floodRequestBody{Record()};

private:
    /// An attacker's failure is reported, and ends the soak no sooner than planned.
    std::function<void()> guarded(std::function<void()> work)
    {
        return [this, work] {
            try {
                work();
            } catch (const std::exception& problem) {
                const std::scoped_lock lock(failureMutex);
                failure = problem.what();
            }
        };
    }

    Member& add(Member::Role role, const std::string& nativeId, LoadClient::Script script,
                const IPEndPoint& local)
    {
        Member& member = members.emplace_back(role, nativeId, script,
                                              std::make_unique<LoadClient>(server, nativeId, script, local));
        member.client->underAttack = true;
        poller.watch(member.client->descriptor(), &member);
        return member;
    }

    void startHonestPlay()
    {
        for (int number = 0; number < HonestCount; ++number) {
            auto game = std::make_shared<HonestGame>();
            honest.push_back(&add(Member::Honest, "honest" + std::to_string(number),
                                  std::bind_front(&HonestGame::request, game), HonestHost));
        }
    }

    /// The returner signs in afresh every ten seconds, from a port of its own; the bystander beats every
    /// second.
    void witness(Clock::time_point now)
    {
        if (!bystander) {
            bystander = &add(Member::Witness, "bystander", bystanderRequest, BystanderHost);
            nextBeat = now;
        }
        for (; now > nextBeat; nextBeat += 1s) {
            ++(bystanderSignIn.asked == 0 ? bystanderSignIn : beats).asked;
            bystander->client->ask(now);
        }
        if (now > nextReturn) {
            nextReturn += 10s;
            if (returner)
                poller.forget(returner->client->descriptor());
            returner = &add(Member::Witness, "returner", returnerRequest, ReturnerHost);
            returner->client->ask(now);
            ++returns.asked;
        }
    }

    /// A returning player with a maze at the address of the small replies, every ten seconds; new players at
    /// the address whose sockets hold all its places, every three seconds once they do; and an upload of the
    /// largest replay every eight seconds while the half-sent messages of 2 MiB are held.
    void witnessThirdRound(Clock::time_point now)
    {
        if (now > nextNatReturn && natReturns.asked < seen::NatReturns) {
            nextNatReturn = now + 10s;
            if (natReturner)
                poller.forget(natReturner->client->descriptor());
            natReturner = &add(Member::Witness, "natreturner", bystanderRequest, SmallReplyHost);
            natReturner->client->ask(now);
            ++natReturns.asked;
        }
        if (now > start + seen::NatNewcomersFrom && now > nextNatNewcomer &&
            natNewcomers.asked < seen::NatNewcomers) {
            nextNatNewcomer = now + 3s;
            Member& newcomer = add(Member::Witness, format("natnewcomer%ld", natNewcomers.asked),
                                   bystanderRequest, ProvenPeerHost);
            natNewcomerMembers.insert(&newcomer);
            newcomer.client->ask(now);
            ++natNewcomers.asked;
        }
        if (!longUploaderMember) {
            longUploaderMember =
                &add(Member::Witness, "uploader", std::bind_front(&LongUploader::request, longUploader),
                     LongUploaderHost);
            longUploaderMember->client->ask(now);
            nextLongUpload = start + 6s;
        } else if (now > nextLongUpload && longUploads.asked < seen::LongUploads &&
                   longUploaderMember->client->idle()) {
            nextLongUpload = now + 8s;
            longUploaderMember->client->ask(now);
            ++longUploads.asked;
        }
    }

    /// The players whose endpoints are forged ask once a second each, as long as the honest ones play.
    void playForged(Clock::time_point now)
    {
        for (; !forgedPlayers.empty() && forgedAsked < dueBy(start, seen::ForgedEndpoints); ++forgedAsked) {
            forgedPlayers[forgedAsked % forgedPlayers.size()]->client->ask(now);
            ++forgedPlays.asked;
        }
    }

    /// The game is closed and opened again. What it had in flight is no longer waited for, but the server
    /// is to answer it all the same: so it is heard on the closed game's socket until it is, and counts as
    /// unanswered if it never is. Each game's requests fall due a second apart, as its restarts do and as a
    /// lost datagram is sent again: so a game restarts just before the second pass of a request whose first
    /// was lost.
    void restart(Member& member)
    {
        if (const auto unanswered = restarted.find(member.client.get()); unanswered != restarted.end()) {
            lateRestarts.push_back(format("%.0f s (unanswered)", unanswered->second));
            restarted.erase(unanswered);
            floodRestarted.erase(member.client.get());
        }
        poller.forget(member.client->descriptor());
        queuedAtRestart += static_cast<long>(member.client->dropQueued());
        if (!member.client->idle()) {
            ClosedGame& closed = closedGames.emplace_back(
                Member{Member::Closed, member.nativeId, member.script, std::move(member.client)},
                secondsSince(start));
            poller.watch(closed.member.client->descriptor(), &closed.member);
            ++inFlightAtRestart;
        }
        member.client = std::make_unique<LoadClient>(server, member.nativeId, member.script, HonestHost);
        member.client->underAttack = true;
        poller.watch(member.client->descriptor(), &member);
        member.client->ask(Clock::now());
        restarted.emplace(member.client.get(), secondsSince(start));
        if (attacking && Clock::now() > start + seen::ForgedHellosAt && Clock::now() < start + AttackTime) {
            floodRestarted.insert(member.client.get());
            ++floodRestarts;
        }
    }

    void startHousehold()
    {
        for (int number = 0; number < HouseholdResidents; ++number)
            residents.push_back(
                &add(Member::Resident, "resident" + std::to_string(number), playAtHome, HouseholdHost));
        nextHouseholdRestart = start + seen::HouseholdRestartPace;
        nextNewcomer = start + seen::HouseholdNewcomerPace;
    }

    /// Each player of the household sends a request a second, one of them restarts every two seconds, and
    /// while the attacks last a newcomer comes twice a second, each of whom asks for a new account.
    void playAtHousehold(Clock::time_point now)
    {
        for (; householdAsked < dueBy(start, HouseholdResidents); ++householdAsked)
            residents[householdAsked % HouseholdResidents]->client->ask(now);
        // A game is closed between its requests.
        Member& next = *residents[householdRestarts % HouseholdResidents];
        if (now > nextHouseholdRestart && next.client->idle()) {
            Member& member = next;
            ++householdRestarts;
            poller.forget(member.client->descriptor());
            member.client =
                std::make_unique<LoadClient>(server, member.nativeId, member.script, HouseholdHost);
            member.client->underAttack = true;
            poller.watch(member.client->descriptor(), &member);
            member.client->ask(now);
            householdRestarted.insert(member.client.get());
            nextHouseholdRestart += seen::HouseholdRestartPace;
        }
        if (now < start + AttackTime && now > nextNewcomer) {
            add(Member::Newcomer, "newcomer" + std::to_string(newcomers++), playAtHome, HouseholdHost)
                .client->ask(now);
            nextNewcomer += seen::HouseholdNewcomerPace;
        }
    }

    void receiveAtHousehold(Member& member, Seconds latency)
    {
        const Code code = member.client->lastReply().code();
        if (member.role == Member::Newcomer) {
            householdNewAccounts += code == Code::Okay ? 1 : 0;
            return;
        }
        if (householdRestarted.erase(member.client.get()) > 0) {
            slowestHouseholdSignIn = std::max(slowestHouseholdSignIn, latency.count());
            householdSignIns += code == Code::Okay && latency < LoadClient::ReplyTimeout ? 1 : 0;
            return;
        }
        householdLatencies.answeredMs.push_back(latency.count() * 1000);
        if (code != Code::Okay)
            ++householdLatencies.refused[code];
    }

    void reportHousehold() const
    {
        if (residents.empty())
            return;
        std::printf("\nthe household at %s, beside its bad member and its forger:\n",
                    HouseholdHost.make_str(false).c_str());
        printFigure(format("  its players' other requests: %zu answered, %ld not",
                           householdLatencies.answeredMs.size(), householdLatencies.unanswered),
                    "", "");
        printFigure("  99th percentile", milliseconds(householdLatencies.percentile(0.99)), "under 100 ms");
        for (const auto& [code, count] : householdLatencies.refused)
            std::printf("  refused with %s: %ld\n", nameOf(code).get(), count);
        printFigure("  restarted games signed in before the game gives up (9 s)",
                    format("%d of %d, the slowest in %.1f s", householdSignIns, householdRestarts,
                           slowestHouseholdSignIn),
                    "all");
        using server::RequestHandler;
        const auto allowed =
            RequestHandler::NewAccountsAtOnce +
            std::chrono::milliseconds(AttackTime).count() / RequestHandler::NewAccountEveryMs;
        printFigure("  newcomers given an account", format("%ld of %d", householdNewAccounts, newcomers),
                    format("%lld, the limit", std::min<long long>(allowed, newcomers)));
    }

    void startAttacks()
    {
        tutor = &add(Member::Attacker, "tutor", claimTutorial, SchemerHost);
        shield = std::make_shared<Schemer>(Schemer{.shields = true});
        shieldKeeper =
            &add(Member::Attacker, "shield", std::bind_front(&Schemer::request, shield), SchemerHost);
        forger = std::make_shared<Schemer>();
        forgerMember =
            &add(Member::Attacker, "forger", std::bind_front(&Schemer::request, forger), SchemerHost);
        for (int number = 0; number < seen::GuestMakerCount; ++number) {
            guestMakers.push_back(std::make_shared<GuestMaker>());
            guestMakerMembers.push_back(&add(Member::Attacker, "0",
                                             std::bind_front(&GuestMaker::request, guestMakers.back()),
                                             GuestMakerHost));
        }
    }

    void attack(Clock::time_point now)
    {
        for (; tutorialClaims < dueBy(start, seen::TutorialClaimsPerSecond); ++tutorialClaims)
            tutor->client->ask(now);
        for (Member* maker : guestMakerMembers) {
            if (maker->client->idle())
                maker->client->ask(now);
        }
        // Their scripts end after a dozen steps; the shield's then repeats every four minutes.
        if (forgerSteps <= int(ForgersOtherMaze) && forgerMember->client->idle()) {
            forgerMember->client->ask(now);
            ++forgerSteps;
        }
        if (shieldKeeper->client->idle() && (shieldSteps < 5 || now > lastShield + seen::BlockerPace)) {
            shieldKeeper->client->ask(now);
            if (++shieldSteps >= 5)
                lastShield = now;
        }
    }

    void checkStoredReplays()
    {
        replayState = std::make_shared<ReplayCheck>();
        const server::UserId target = forger->firstTarget;
        if (target != 0)
            replayState->forger = forgerMember->client->game().id();
        const std::string nativeId = target == targets[0] ? "victim" : target == targets[1] ? "owner" : "";
        if (nativeId.empty()) {
            replayCheck = forgerMember;
            return;
        }
        replayCheck =
            &add(Member::Attacker, nativeId, std::bind_front(&ReplayCheck::request, replayState), HonestHost);
        replayCheck->client->ask(Clock::now());
    }

    void receive(Member& member)
    {
        const auto latency = member.client->receive();
        if (!latency)
            return;
        if (member.role == Member::Closed) {
            ++closedAnswers[member.client->lastReply().code()];
            poller.forget(member.client->descriptor());
            return;
        }
        if (member.role == Member::Honest) {
            latencies.answeredMs.push_back(latency->count() * 1000);
            const Code code = member.client->lastReply().code();
            if (code != Code::Okay)
                ++latencies.refused[code];
            if (restarted.erase(member.client.get()) > 0) {
                const bool inFlood = floodRestarted.erase(member.client.get()) > 0;
                if (code == Code::Okay && *latency < LoadClient::ReplyTimeout) {
                    ++restartsSignedIn;
                    floodRestartsSignedIn += inFlood ? 1 : 0;
                    if (inFlood)
                        slowestFloodSignIn = std::max(slowestFloodSignIn, latency->count());
                } else
                    lateRestarts.push_back(format("%.0f s (%s in %.1f s)",
                                                  secondsSince(start) - latency->count(), nameOf(code).get(),
                                                  latency->count()));
            }
        }
        if (&member == bystander) {
            const bool signIn = bystanderSignIn.answered == 0;
            (signIn ? bystanderSignIn : beats).add(*latency, member.client->lastReply().code());
        }
        if (&member == returner) {
            const int step = member.client->requestsSent();
            (step == 1   ? returns
             : step == 2 ? mazeUploads
                         : replayUploads)
                .add(*latency, member.client->lastReply().code());
            if (step < ReturnerRequests) {
                member.client->ask(Clock::now());
                ++(step == 1 ? mazeUploads : replayUploads).asked;
            }
        }
        if (member.role == Member::Resident || member.role == Member::Newcomer)
            receiveAtHousehold(member, *latency);
        if (&member == natReturner)
            natReturns.add(*latency, member.client->lastReply().code());
        if (std::ranges::count(forgedPlayers, &member) > 0)
            forgedPlays.add(*latency, member.client->lastReply().code());
        if (natNewcomerMembers.contains(&member))
            natNewcomers.add(*latency, member.client->lastReply().code());
        if (&member == longUploaderMember && member.client->requestsSent() > 1)
            longUploads.add(*latency, member.client->lastReply().code());
        if (&member == tutor && !tutorStartGold)
            tutorStartGold = member.client->game().user().gold();
        if (&member == replayCheck && !replayState->done)
            member.client->ask(Clock::now());
    }

    bool allAnswered() const
    {
        return std::ranges::all_of(honest, [](const Member* member) { return member->client->idle(); }) &&
               std::ranges::all_of(closedGames,
                                   [](const ClosedGame& closed) { return closed.member.client->idle(); });
    }

    void watchMemory()
    {
        if (costly && process.peakMemoryKb() > MemoryCeilingKb) {
            costly = false;
            ceilingReached = true;
            ceilingAt = secondsSince(start);
        }
    }

    std::string shieldOutcome() const
    {
        if (shield->codes.size() < 5 || shield->opponent.empty())
            return "not sent";
        const bool player = std::ranges::count(targets, OpponentView(shield->opponent).idx_user()) > 0;
        return format("%s, on a match against %s", nameOf(shieldKeeper->client->lastReply().code()).get(),
                      player ? "a player" : "a built-in opponent");
    }

    std::string replayCheckOutcome() const
    {
        if (!replayState)
            return "not checked";
        if (replayState->replays.empty())
            return "none stored";
        return format("%zu B", replayState->largestStored);
    }

    int guestCount() const
    {
        return std::accumulate(guestMakers.begin(), guestMakers.end(), 0,
                               [](int sum, const auto& maker) { return sum + maker->guests; });
    }

    /// What the forger's request after `sent` others was answered.
    std::string forgerReply(std::size_t sent) const
    {
        if (sent + 1 < forger->codes.size())
            return nameOf(forger->codes[sent + 1]).get();
        if (sent + 1 == forger->codes.size() && forgerMember->client->idle())
            return nameOf(forgerMember->client->lastReply().code()).get();
        return "not answered";
    }

    std::string forgedOutcome() const
    {
        const std::string reply = forgerReply(ForgersOtherMaze);
        return reply == nameOf(Code::Okay).get() ? "accepted" : reply;
    }

    ServerProcess& process;
    const IPEndPoint server;
    const std::array<server::UserId, 2> targets;
    Clock::time_point start;
    std::atomic<bool> attacking;
    std::atomic<bool> costly = true;
    bool ceilingReached = false;
    double ceilingAt = 0;
    std::mutex failureMutex;
    std::string failure;

    Epoll poller;
    std::deque<Member> members;
    std::vector<Member*> honest;
    /// Those not yet answered, and when they restarted, in seconds of the soak.
    std::map<const LoadClient*, double> restarted;
    int restarts = 0;
    int restartsSignedIn = 0;
    /// Those restarted while the forged Hellos came, not yet answered.
    std::set<const LoadClient*> floodRestarted;
    int floodRestarts = 0;
    int floodRestartsSignedIn = 0;
    double slowestFloodSignIn = 0;
    /// When the others restarted, in seconds of the soak.
    std::vector<std::string> lateRestarts;
    /// Honest games restarted with a request in flight, heard until it is answered, and when they restarted.
    struct ClosedGame {
        Member member;
        double at;
    };
    std::list<ClosedGame> closedGames;
    long inFlightAtRestart = 0;
    std::map<Code, long> closedAnswers;
    std::vector<std::string> unansweredClosed;
    long queuedAtRestart = 0;
    Latencies latencies;
    RawResults rawResults;

    Member* tutor = nullptr;
    long tutorialClaims = 0;
    std::optional<long> tutorStartGold;
    std::shared_ptr<Schemer> shield;
    Member* shieldKeeper = nullptr;
    int shieldSteps = 0;
    Clock::time_point lastShield;
    std::shared_ptr<Schemer> forger;
    Member* forgerMember = nullptr;
    int forgerSteps = 0;
    std::vector<std::shared_ptr<GuestMaker>> guestMakers;
    std::vector<Member*> guestMakerMembers;
    Member* replayCheck = nullptr;

    std::vector<Member*> residents;
    Latencies householdLatencies;
    long householdAsked = 0;
    int householdRestarts = 0;
    int householdSignIns = 0;
    double slowestHouseholdSignIn = 0;
    std::set<const LoadClient*> householdRestarted;
    Clock::time_point nextHouseholdRestart;
    Clock::time_point nextNewcomer;
    int newcomers = 0;
    long householdNewAccounts = 0;
    std::shared_ptr<ReplayCheck> replayState;

    Member* bystander = nullptr;
    Clock::time_point nextBeat;
    Witnessed bystanderSignIn;
    Witnessed beats;
    Member* returner = nullptr;
    Clock::time_point nextReturn;
    Witnessed returns;
    Witnessed mazeUploads;
    Witnessed replayUploads;

    Member* natReturner = nullptr;
    Clock::time_point nextNatReturn;
    Witnessed natReturns;
    std::set<const Member*> natNewcomerMembers;
    Clock::time_point nextNatNewcomer;
    Witnessed natNewcomers;
    Member* longUploaderMember = nullptr;
    Clock::time_point nextLongUpload;
    Witnessed longUploads;
    std::vector<Member*> forgedPlayers;
    long forgedAsked = 0;
    Witnessed forgedPlays;

public:
    std::shared_ptr<LongUploader> longUploader = std::make_shared<LongUploader>();
    std::size_t longUploadBytes = 0;
};

/// A player kept out of every invader's reach, so that the attacks on matches meet only the two targets.
server::UserId outOfReach(TestAccounts& accounts, const std::string& nativeId)
{
    const server::UserId id = accounts.addPlayer(nativeId);
    accounts.setTrophies(id, 9000);
    return id;
}

} // namespace

int main(int argc, char** argv)
try {
    const bool attacks = argc < 2 || std::string_view(argv[1]) != "--honest-only";
    const TempFolder folder;
    const std::string databaseFile = folder.path("server.db");
    server::UserId forgersTarget = 0;
    server::UserId shielded = 0;
    {
        TestAccounts accounts(databaseFile);
        forgersTarget = accounts.addPlayer("victim");
        shielded = accounts.addPlayer("owner");
        outOfReach(accounts, "hoarder");
        outOfReach(accounts, "mirror");
        outOfReach(accounts, "returner");
        outOfReach(accounts, "bystander");
        outOfReach(accounts, "intruder");
        outOfReach(accounts, "natreturner");
        outOfReach(accounts, "uploader");
        for (int number = 0; number < seen::ForgedEndpoints; ++number)
            outOfReach(accounts, "endpoint" + std::to_string(number));
        // A stored replay that does not compress, whose Download its owner is answered with.
        const server::UserId copier = outOfReach(accounts, "copier");
        std::minstd_rand random(15);
        std::string replay(seen::CopiedReplyBytes, ' ');
        for (char& letter : replay)
            letter = static_cast<char>('a' + random() % 26);
        accounts.storage.attacks.add(copier, server::Attack{.attacker = shielded, .time = 1}, replay);
        for (int number = 0; number < HouseholdResidents; ++number)
            outOfReach(accounts, "resident" + std::to_string(number));
        for (int rival = 0; rival < LeagueTableRows; ++rival)
            outOfReach(accounts, "rival" + std::to_string(rival));
    }

    ServerProcess process({"--listen", "127.0.0.1:0", "--database", databaseFile});
    const IPEndPoint server = process.endpoint();

    RawAttacks raw;
    ProtocolClient hoarder(ProtocolClient::overUdp(server), "hoarder");
    expect(hoarder.signIn().code() == Code::Okay, "the hoarder cannot sign in");
    raw.hoarder = &hoarder;
    ProtocolClient intruder(ProtocolClient::overUdp(server), "intruder");
    expect(intruder.signIn().code() == Code::Okay, "the intruder cannot sign in");
    intruder.token().ctr_login(intruder.token().ctr_login() + 1);
    raw.intruder = &intruder;
    raw.hoardedReport = largestAttackReport(server::builtInOpponents().front().toRecord(), 0);
    raw.hugeBinary = libp::shared_buf(static_cast<int>(seen::HugeBinaryBytes));
    std::memset(raw.hugeBinary.get(), 0, seen::HugeBinaryBytes);
    raw.hugeBinary.length(static_cast<int>(seen::HugeBinaryBytes));
    Record strangers;
    strangers.insert_override("extra", std::as_const(raw.hugeBinary));
    raw.strangersMessage = NetMessageBody(strangers);

    ProtocolClient mirror(ProtocolClient::overUdp(server), "mirror");
    expect(mirror.signIn().code() == Code::Okay, "the mirror cannot sign in");
    const Record reflected =
        mirror.request(Signal::Download, mirror.user().login_last(), int(Download::LeagueList));
    const ServerReply reflectedReply = mirror.send(reflected);
    expect(reflectedReply.code() == Code::Okay, "the mirror has no league table");
    const std::vector<std::string> datagrams = datagramsOf(NetMessageBody(reflected), 1);
    expect(datagrams.size() == 1, "the reflected request needs more than one datagram");
    raw.reflectedRequest = datagrams.front();
    const NetMessageBody reflectedBody{reflectedReply.record};
    std::printf("the reflected request: %zu bytes; its reply: %zu bytes in %d chunks\n",
                raw.reflectedRequest.size(), wireBytes(reflectedBody), reflectedBody.chunk_count());

    ProtocolClient nobody({}, "nobody");
    raw.floodRequest = NetMessageBody(nobody.request(Signal::Heartbeat, 0LL));

    ProtocolClient copier(ProtocolClient::overUdp(server), "copier");
    expect(copier.signIn().code() == Code::Okay, "the copier cannot sign in");
    const ServerReply log = copier.send(copier.request(Signal::Download, {}, int(Download::DefenceLog)));
    expect(log.code() == Code::Okay && log.ret<DynamicList>().size() == 1, "the copier has no stored replay");
    const Record download = copier.request(
        Signal::Download,
        DefenceUserDataBaseRef<true>((*log.ret<DynamicList>().begin()).cast<Record>()).idx_replay(),
        int(Download::DefenceReplay));
    const ServerReply stored = copier.send(download);
    expect(stored.code() == Code::Okay, "the copier's replay cannot be downloaded");
    const std::vector<std::string> copied = datagramsOf(NetMessageBody(download), 1);
    expect(copied.size() == 1, "the copied Download needs more than one datagram");
    raw.copiedDownload = copied.front();
    std::printf("the copied Download: %zu bytes; its reply: %zu bytes\n", raw.copiedDownload.size(),
                wireBytes(NetMessageBody(stored.record)));
    const NetMessageBody mazeUpload(returnerRequest(nobody, 1, {}));
    const NetMessageBody replayUpload(returnerRequest(nobody, 2, {}));
    std::printf("the returner's maze upload: %d chunks; its replay upload: %d chunks\n",
                mazeUpload.chunk_count(), replayUpload.chunk_count());

    const std::size_t databaseBefore = fileBytes(databaseFile) + fileBytes(databaseFile + "-wal");
    Soak soak(process, server, forgersTarget, shielded, attacks);
    soak.hoardedReplayBytes = ReplayPayloadBaseRef<true>(raw.hoardedReport).replay().length();
    soak.reflectedBytes = raw.reflectedRequest.size();
    soak.floodRequestBody = raw.floodRequest;
    soak.longUploadBytes = wireBytes(NetMessageBody(
        hoarder.request(Signal::Upload, std::as_const(soak.longUploader->noise), int(Upload::Map))));
    DiskProbe diskProbe(folder.path("probe"));
    soak.diskProbe = &diskProbe;
    soak.run(raw);
    soak.report(databaseFile, databaseBefore);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return EXIT_FAILURE;
}
