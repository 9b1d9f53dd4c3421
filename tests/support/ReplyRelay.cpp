/*
 * Passes requests from the game to a server and replies back, and on the way can damage, delay or
 * drop replies. Each side has its own message contract, whose callback ends in fromGame or
 * fromServer; a request is remembered by its "msgkey" so that its reply finds the way back and the
 * choice made for it. One mutex guards the shared state and is held during the sends too. The
 * test's thread sets what is to happen, then waits on the counters that the callbacks raise.
 */
#include "support/ReplyRelay.h"

#include "foundation/time/Clock.h"
#include "records/remote/RemoteBindResultCode.h"

#include <stdexcept>

ReplyRelay::ReplyRelay(const libp::IPEndPoint& server) : server(server)
{
    // Made before the contract that faces the game, since a request heard there is passed on
    // through this one.
    toServer = NetContract::create(
        {.connective = true,
         .addr_type = libp::NetAddressType::IPv4,
         .message_callback = [this](NetContractResponse heard) { fromServer(std::move(heard.payload)); }});
    // Port 0 lets the system choose a free port, which endpoint() then reports.
    toGame = NetContract::create({.connective = true,
                                  .bind_addr = {libp::IPEndPoint::Loopback, 0},
                                  .message_callback = [this](NetContractResponse heard) {
                                      fromGame(heard.sender, std::move(heard.payload));
                                  }});
}

ReplyRelay::~ReplyRelay()
{
    // Neither network thread may reach the other's contract once this one has begun to go.
    const std::scoped_lock lock(mutex);
    // Callbacks that get the lock after this return at once. The contracts are declared after the
    // mutex, so they are released while it still exists.
    closing = true;
}

void ReplyRelay::damageNext(Pick newPick, Damage newDamage)
{
    const std::scoped_lock lock(mutex);
    everyReply = false;
    pick = std::move(newPick);
    damage = std::move(newDamage);
    damaged = false;
    // Only the requests that come from now on are chosen.
    for (auto& [key, request] : onTheirWay)
        request.second = false;
}

void ReplyRelay::damageEvery(Pick newPick, Damage newDamage)
{
    // damageNext locks the mutex itself, and a std::mutex must not be locked twice by one thread,
    // so the lock here follows the call.
    damageNext(std::move(newPick), std::move(newDamage));
    const std::scoped_lock lock(mutex);
    everyReply = true;
}

void ReplyRelay::cutLine(bool down)
{
    const std::scoped_lock lock(mutex);
    lineDown = down;
}

void ReplyRelay::awaitRequests(std::size_t count)
{
    // The count runs from construction, so to wait for one more request a test passes
    // requestsSoFar() + 1. If the count is already reached, this returns without waiting.
    std::unique_lock lock(mutex);
    if (!changed.wait_for(lock, std::chrono::minutes(2), [&] { return requestsHeard >= count; }))
        throw std::runtime_error("the game's requests do not reach the relay");
}

std::size_t ReplyRelay::requestsSoFar() const
{
    const std::scoped_lock lock(mutex);
    return requestsHeard;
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
    if (lineDown) {
        // A request lost on the cut line still counts as heard, so awaitRequests returns for it.
        // It is not noted in onTheirWay, as no reply will come.
        ++requestsHeard;
        changed.notify_all();
        return;
    }
    const RemoteBindPayloadBaseRef<true> fields(request.cast<Record>());
    // The choice is made when the request comes, as the reply is matched by its key alone. The
    // function runs under the lock, so it must not call back into the relay.
    const bool picked = pick && (everyReply || !damaged) && pick(fields);
    // A request sent again under the same key replaces its earlier entry, so the choice is made
    // afresh.
    onTheirWay.insert_or_assign(fields.msgkey(), std::pair{game, picked});
    if (delay) {
        const long long after = delay(fields);
        // Lost is kept as it is, since adding the clock to it would make it an ordinary time. A
        // delay of 500 at clock 10000 gives 10500.
        dueTimes.insert_or_assign(fields.msgkey(), after == Lost ? Lost : libp::monotonic_now() + after);
    }
    ++requestsHeard;
    changed.notify_all();
    toServer->send(server, std::move(request));
}

void ReplyRelay::fromServer(libp::Dynamic reply)
{
    const std::scoped_lock lock(mutex);
    if (closing || !reply.cast_check<Record>())
        return;
    const long long key = reply.cast<Record>().get<long long>("msgkey");
    // The entry is erased with the first reply, so a second reply to the same key is dropped here
    // and not counted.
    const auto found = onTheirWay.find(key);
    if (found == onTheirWay.end())
        return;
    ++repliesHeard;
    changed.notify_all();
    // Copied out, because the erase below destroys the entry.
    const auto [game, picked] = found->second;
    onTheirWay.erase(found);
    const Record& fields = reply.cast<Record>();
    // Worked out before the damage is done, which may replace the whole reply that `fields` refers
    // to.
    const bool succeeded = fields.contains("code") && fields.get("code").cast_check<int>() &&
                           fields.get<int>("code") == static_cast<int>(RemoteBindResultCode::Okay);
    // Several requests may have been picked before the first damaged reply, so `damaged` is tested
    // again here. After a refusal the pick stays in force for the next try.
    if (picked && succeeded && (everyReply || !damaged)) {
        damage(reply);
        damaged = true;
        if (!everyReply)
            pick = nullptr;
    }
    // extract removes the due time as it reads it. A lost reply ends here, but it has been counted
    // above, so passDue does not wait for it.
    if (const auto due = dueTimes.extract(key)) {
        if (due.mapped() != Lost)
            held.push_back({due.mapped(), game, std::move(reply)});
        return;
    }
    toGame->send(game, std::move(reply));
}

void ReplyRelay::holdReplies(Delay newDelay)
{
    const std::scoped_lock lock(mutex);
    delay = std::move(newDelay);
}

std::size_t ReplyRelay::passDue(std::size_t sent)
{
    std::unique_lock lock(mutex);
    // Both counts must catch up, so that no reply is still on its way from the server when the due
    // ones are chosen.
    if (!changed.wait_for(lock, std::chrono::minutes(2),
                          [&] { return requestsHeard >= sent && repliesHeard >= requestsHeard; }))
        throw std::runtime_error("the server does not answer through the relay");
    const long long now = libp::monotonic_now();
    std::size_t passed = 0;
    for (auto entry = held.begin(); entry != held.end();) {
        // A reply due at 10500 stays at clock 10499 and goes at 10500. Those that go keep the
        // order in which the server sent them to the relay.
        if (entry->due > now) {
            ++entry;
            continue;
        }
        toGame->send(entry->game, std::move(entry->reply));
        entry = held.erase(entry);
        ++passed;
    }
    return passed;
}

ReplyRelay::Pick requestsOf(RemoteBindSignal signal, std::optional<int> category)
{
    // Captures by value, as the function outlives this call.
    return [signal, category](RemoteBindPayloadBaseRef<true> request) {
        return request.signal() == signal && (!category || request.category() == *category);
    };
}
