/*
 * Speaks the request protocol as a player without a game. `request` builds a record with a fresh
 * key and the current token, `send` passes it through the transport and merges the reply, and the
 * other calls are built on these two. Since requests draw on the token and user data that earlier
 * replies brought, their order matters. `attackReport` stands apart and makes up a recording for
 * an upload.
 */
#include "support/ProtocolClient.h"

#include "game/replay/ReplayContext.h"
#include "net/NetContract.h"
#include "records/InvadeUserDataBaseRef.h"
#include "records/RemoteBindRewardPayloadBaseRef.h"
#include "records/ReplayPayloadBaseRef.h"
#include "server/requests/RequestHandler.h"

#include <condition_variable>

using server::Record;

namespace {

class UdpLine {
public:
    // Sends the same record again until a reply with its key arrives. With `retryMs` at 1000 that
    // makes 60 sends before it throws; `retryMs` must be above 0, or the loop never ends. The
    // mutex is held except during the wait, so replies must come in on another thread.
    Record exchange(const libp::IPEndPoint& server, const Record& request, int retryMs)
    {
        constexpr int PatienceMs = 60'000;
        const long long key = RemoteBindPayloadBaseRef<true>(request).msgkey();
        std::unique_lock lock(mutex);
        // Drops late or repeated answers to earlier requests, which nobody waits for now.
        replies.clear();
        for (int waited = 0; waited < PatienceMs; waited += retryMs) {
            contract->send(server, request);
            if (arrived.wait_for(lock, std::chrono::milliseconds(retryMs),
                                 [&] { return replies.contains(key); }))
                return replies.at(key);
        }
        throw std::runtime_error("the server does not answer");
    }

private:
    void receive(const Record& reply)
    {
        const std::scoped_lock lock(mutex);
        // Filed by key, so a second answer to a resent request just overwrites the first.
        replies[RemoteBindResultBaseRef<true>(reply).msgkey()] = reply;
        arrived.notify_one();
    }

    std::mutex mutex;
    std::condition_variable arrived;
    std::map<long long, Record> replies;
    // Declared last, so that it is built after the mutex, the condition and the replies that its
    // callback uses, and released before them.
    libp::counted_ptr<NetContract> contract =
        NetContract::create({.connective = true,
                             .addr_type = libp::NetAddressType::IPv4,
                             .message_callback = [this](const NetContractResponse& heard) {
                                 receive(heard.payload.cast<Record>());
                             }});
};

} // namespace

ProtocolClient::Transport ProtocolClient::overUdp(const libp::IPEndPoint& server, int retryMs)
{
    // A `std::function` must be copyable and a `UdpLine` is not, hence the shared pointer; copies
    // of the transport share one connection.
    return [=, line = std::make_shared<UdpLine>()](const Record& request) {
        return line->exchange(server, request, retryMs);
    };
}

ProtocolClient::ProtocolClient(Transport transport, const std::string& nativeId)
    : transport(std::move(transport))
{
    token().platform("android");
    token().native_id(nativeId);
}

Record ProtocolClient::request(RemoteBindSignal signal, Dynamic extra, int category)
{
    // Shared by all clients of the process and atomic, so no two requests get the same key, even
    // from different threads.
    static std::atomic<long long> lastKey;
    Record record;
    const RemoteBindPayloadBaseRef<false> fields(record);
    fields.msgkey(++lastKey);
    fields.signal(signal);
    fields.token(loginToken);
    fields.category(category);
    fields.extra(std::move(extra));
    return record;
}

ServerReply ProtocolClient::send(const Record& request)
{
    ServerReply reply{transport(request)};
    merge(reply);
    return reply;
}

void ProtocolClient::merge(const ServerReply& reply)
{
    // A failed reply, or one without a token, changes neither the user data nor the token.
    if (reply.code() != RemoteBindResultCode::Okay || !reply.record.contains("token"))
        return;
    // Overwrites the fields that the reply brings and keeps the others, so partial replies add up
    // to the user's state.
    for (const auto& [key, value] : reply.fields().local().cast<Record>())
        local.insert_override(key, value);
    loginToken = reply.fields().token().get_rawdata();
}

ServerReply ProtocolClient::signIn()
{
    return send(request(RemoteBindSignal::Handshake, ProtocolVersion));
}

ServerReply ProtocolClient::invade(server::UserId target, server::AttackId attack, bool skipping)
{
    return send(request(RemoteBindSignal::Invade, libp::DynamicList{target, attack, skipping}));
}

ServerReply ProtocolClient::upload(RemoteBindUploadCategory category, Dynamic extra)
{
    return call(RemoteBindSignal::Upload, category, std::move(extra));
}

ServerReply ProtocolClient::download(RemoteBindDownloadCategory category, Dynamic extra)
{
    return call(RemoteBindSignal::Download, category, std::move(extra));
}

ServerReply ProtocolClient::buy(RemoteBindBuyCategory category, Dynamic extra)
{
    return call(RemoteBindSignal::Buy, category, std::move(extra));
}

ServerReply ProtocolClient::sellMonster(int slot)
{
    return call(RemoteBindSignal::Sell, RemoteBindSellCategory::Monster, slot);
}

ServerReply ProtocolClient::take(RemoteBindTakeCategory category, Dynamic extra)
{
    return call(RemoteBindSignal::Take, category, std::move(extra));
}

ServerReply ProtocolClient::clearMatch(int stars, int outfit)
{
    // The match comes from the merged user data, so the reply that named it must have been merged
    // before.
    return take(RemoteBindTakeCategory::InvadeClear,
                RemoteBindRewardPayloadBaseRef<false>::create_invade(user().idx_match(), stars, outfit, 0));
}

Record attackReport(const Record& opponent, int stars, int attempts)
{
    const InvadeUserDataBaseRef<true> target(opponent);
    ReplayContext recording;
    // Without attempts the recording stays empty, with neither map nor monsters.
    if (attempts > 0) {
        recording.map() = target.map();
        recording.monster_info(target.monster_info().get_rawdata());
        recording.monster_upgrade(target.monster_upgrade().get_rawdata());
    }
    // Adds one empty run and one death position per attempt, so 3 attempts give three of each.
    while (recording.count() < attempts) {
        recording.push({});
        recording.push_dead_pos({6.5F, 3});
    }
    libp::shared_buf text;
    recording.serialize(text);
    // Ends the text with a zero byte, for readers that take it as a C string.
    text.print('\0');

    Record record;
    const ReplayPayloadBaseRef<false> report(record);
    report.idx_target(target.idx_user());
    report.star(stars);
    report.outfit(0);
    report.starting_item(0);
    report.replay(text);
    report.dead_pos(recording.dead_pos());
    return record;
}
