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

libp::counted_ptr<NetContract> listenOn(const libp::IPEndPoint& endpoint, Inbox& inbox)
{
    NetContractConf conf{.connective = true, .bind_addr = endpoint, .resume_numbering = true};
    conf.message_callback = [&inbox](NetContractResponse heard) {
        inbox.post({heard.sender, std::move(heard.payload)});
    };
    conf.disconnected_callback = [&inbox](const NetContractResponse& heard) { inbox.post({heard.sender}); };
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

/// The network thread only fills the inbox. The worker answers all that waits there with one commit.
class Server::Service {
public:
    explicit Service(const ServerOptions& options)
        : storage(openStorage(options.databaseFile)),
          handler(storage, readPromotionCodes(options.promotionCodesFile)),
          contract(listenOn(options.listen, inbox)), worker([this] { serve(); })
    {
    }

    ~Service()
    {
        inbox.close();
        worker.join();
    }

    libp::IPEndPoint endpoint() const { return contract->local_endpoint(); }

private:
    void serve()
    {
        for (auto batch = inbox.takeBatch(); !batch.empty(); batch = inbox.takeBatch()) {
            for (Inbox::Entry& entry : batch) {
                if (entry.request)
                    enqueue(entry.sender, std::move(*entry.request));
                else
                    disconnect(entry.sender);
            }
            answerQueued();
        }
    }

    void enqueue(const libp::IPEndPoint& sender, libp::Dynamic request)
    {
        senders.push_back(sender);
        requests.push_back({sender.hash(), std::move(request)});
    }

    /// The peer's own requests go first, or they would make it present again.
    void disconnect(const libp::IPEndPoint& peer)
    {
        if (std::ranges::find(senders, peer) != senders.end())
            answerQueued();
        handler.disconnect(peer.hash());
    }

    void answerQueued()
    {
        if (requests.empty())
            return;
        std::vector<Record> replies = handler.answer(requests);
        for (std::size_t i = 0; i < replies.size(); ++i)
            contract->send(senders[i], std::move(replies[i]));
        senders.clear();
        requests.clear();
    }

    Storage storage;
    RequestHandler handler;
    Inbox inbox;
    const libp::counted_ptr<NetContract> contract;

    // The worker's own.
    std::vector<libp::IPEndPoint> senders;
    std::vector<RequestHandler::Incoming> requests;
    std::thread worker;
};

Server::Server(const ServerOptions& options) : service(std::make_unique<Service>(options)) {}

Server::~Server() = default;

libp::IPEndPoint Server::endpoint() const
{
    return service->endpoint();
}

} // namespace server
