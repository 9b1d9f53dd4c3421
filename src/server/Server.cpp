#include "server/Server.h"

#include "foundation/buffers/file.h"
#include "net/NetContract.h"
#include "server/invasions/AttackReport.h"
#include "server/requests/Inbox.h"
#include "server/requests/RequestHandler.h"

#include <algorithm>
#include <thread>

namespace server {
namespace {

/// Runs a step of the start, and says what a failure was about.
template <typename Step>
auto explained(const std::string& purpose, Step step)
{
    try {
        return step();
    } catch (const std::exception& failure) {
        throw std::runtime_error("cannot " + purpose + ": " + failure.what());
    }
}

PromotionCodes readPromotionCodes(const std::string& file)
{
    if (file.empty())
        return {};
    return explained("use the promotion codes in " + file, [&] {
        const libp::shared_buf text = libp::file_readtext(file);
        if (!text)
            throw std::runtime_error("the file cannot be read");
        return PromotionCodes::parse(text.get());
    });
}

Storage openStorage(const std::string& file)
{
    return explained("use the database " + file, [&] {
        // SQLite would take this for a database to be thrown away.
        if (file.empty())
            throw std::runtime_error("no file is named");
        return Storage(file);
    });
}

/// The address whose share and sign-ins are limited, if they are. 127.0.0.1 is this machine's own: the game
/// that runs its own server, and the operator's tools. Other loopback addresses count as any other.
std::optional<std::uint32_t> limitedAddress(const libp::IPEndPoint& sender, bool trustLoopback)
{
    const std::uint32_t address = sender.get_ipv4_addr();
    if (trustLoopback && address == libp::IPEndPoint(libp::IPEndPoint::Loopback, 0).get_ipv4_addr())
        return std::nullopt;
    return address;
}

libp::counted_ptr<NetContract> listenOn(const ServerOptions& options, Inbox& inbox)
{
    const libp::IPEndPoint& endpoint = options.listen;
    // The worker encodes its replies, so that the network thread has only to send them.
    NetContractConf conf{
        .connective = true, .bind_addr = endpoint, .answers_only = true, .encode_on_send = true};
    conf.message_callback = [&inbox, trust = options.trustLoopback](NetContractResponse heard) {
        // Refused, it is sent again.
        if (!inbox.post(
                {heard.sender, std::move(heard.payload), heard.bytes, limitedAddress(heard.sender, trust)})) {
            heard.refuse();
            return;
        }
        heard.extra_peer = true; // It has made a request, so its leaving matters.
    };
    // A peer that never made a request has nothing to take leave of, and a flood of greetings from new ports
    // must not fill the inbox with their farewells.
    conf.disconnected_callback = [&inbox, trust = options.trustLoopback](const NetContractResponse& heard) {
        if (heard.extra_peer)
            inbox.post({.sender = heard.sender, .address = limitedAddress(heard.sender, trust)});
    };
    // The largest request holds a replay, which the text form makes a third longer, and its maze.
    conf.limits.text_bytes = AttackReport::MaxReplayBytes * 3 / 2;
    conf.limits.binary_bytes = AttackReport::MaxReplayBytes * 2LL;

    try {
        return NetContract::create(std::move(conf));
    } catch (const libp::error&) {
        throw std::runtime_error("cannot listen on " + endpoint.make_str(true) +
                                 ": the port is in use, or the address is not this machine's");
    }
}

} // namespace

/// The network thread only fills the inbox. The worker answers a turn of its senders with one commit.
class Server::Service {
public:
    explicit Service(const ServerOptions& options)
        : storage(openStorage(options.databaseFile)),
          handler(storage, readPromotionCodes(options.promotionCodesFile)),
          contract(listenOn(options, inbox)), worker([this] { serve(); })
    {
    }

    ~Service()
    {
        inbox.close();
        worker.join();
    }

    libp::IPEndPoint endpoint() const { return contract->local_endpoint(); }

private:
    /// A batch holds at most one entry of each sender, so a peer's disconnection comes after the replies to
    /// its requests, which would otherwise make it present again.
    void serve()
    {
        for (auto batch = inbox.takeBatch(); !batch.empty(); batch = inbox.takeBatch()) {
            std::vector<libp::IPEndPoint> senders;
            std::vector<RequestHandler::Incoming> requests;
            for (Inbox::Entry& entry : batch) {
                if (!entry.request) {
                    handler.disconnect(entry.sender.hash());
                    continue;
                }
                senders.push_back(entry.sender);
                requests.push_back({entry.sender.hash(), std::move(*entry.request), entry.address});
            }
            if (requests.empty())
                continue;
            std::vector<Record> replies = handler.answer(requests);
            for (std::size_t i = 0; i < replies.size(); ++i) {
                if (!replies[i].empty())
                    contract->send(senders[i], std::move(replies[i]));
            }
        }
    }

    Storage storage;
    RequestHandler handler;
    Inbox inbox;
    const libp::counted_ptr<NetContract> contract;
    std::thread worker;
};

Server::Server(const ServerOptions& options) : service(std::make_unique<Service>(options)) {}

Server::~Server() = default;

libp::IPEndPoint Server::endpoint() const
{
    return service->endpoint();
}

} // namespace server
