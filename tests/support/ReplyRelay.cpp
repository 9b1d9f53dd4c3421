#include "support/ReplyRelay.h"

#include "records/remote/RemoteBindResultCode.h"

ReplyRelay::ReplyRelay(const libp::IPEndPoint& server) : server(server)
{
    toServer = NetContract::create(
        {.connective = true,
         .addr_type = libp::NetAddressType::IPv4,
         .message_callback = [this](NetContractResponse heard) { fromServer(std::move(heard.payload)); }});
    toGame = NetContract::create(
        {.connective = true,
         .bind_addr = {libp::IPEndPoint::Loopback, 0},
         .message_callback =
             [this](NetContractResponse heard) { fromGame(heard.sender, std::move(heard.payload)); },
         .resume_numbering = true});
}

ReplyRelay::~ReplyRelay()
{
    // Neither network thread may reach the other's contract once this one has begun to go.
    const std::scoped_lock lock(mutex);
    closing = true;
}

void ReplyRelay::damageNext(Pick newPick, Damage newDamage)
{
    const std::scoped_lock lock(mutex);
    pick = std::move(newPick);
    damage = std::move(newDamage);
    damaged = false;
}

bool ReplyRelay::hasDamaged() const
{
    const std::scoped_lock lock(mutex);
    return damaged;
}

void ReplyRelay::fromGame(const libp::IPEndPoint& game, libp::Dynamic request)
{
    const std::scoped_lock lock(mutex);
    if (closing || !request.cast_check<Record>())
        return;
    const RemoteBindPayloadBaseRef<true> fields(request.cast<Record>());
    const bool picked = pick && !damaged && pick(fields);
    onTheirWay.insert_or_assign(fields.msgkey(), std::pair{game, picked});
    toServer->send(server, std::move(request));
}

void ReplyRelay::fromServer(libp::Dynamic reply)
{
    const std::scoped_lock lock(mutex);
    if (closing || !reply.cast_check<Record>())
        return;
    const auto found = onTheirWay.find(reply.cast<Record>().get<long long>("msgkey"));
    if (found == onTheirWay.end())
        return;
    const auto [game, picked] = found->second;
    onTheirWay.erase(found);
    const Record& fields = reply.cast<Record>();
    const bool succeeded = fields.contains("code") && fields.get("code").cast_check<int>() &&
                           fields.get<int>("code") == static_cast<int>(RemoteBindResultCode::Okay);
    if (picked && succeeded && !damaged) {
        damage(reply);
        damaged = true;
        pick = nullptr;
    }
    toGame->send(game, std::move(reply));
}
