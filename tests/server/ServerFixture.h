#pragma once

#include "game/rules/AppConst.h"
#include "records/InvadeUserDataBaseRef.h"
#include "server/requests/RequestHandler.h"
#include "server/storage/RecordText.h"
#include "support/ManualClock.h"
#include "support/ProtocolClient.h"
#include "support/TestAccounts.h"

#include <gmock/gmock.h>

// The vocabulary of the server's tests.
using libp::DynamicList;
using server::Record;
using server::toBuffer;
using server::User;
using server::UserId;
using enum RemoteBindResultCode;
using Buy = RemoteBindBuyCategory;
using Download = RemoteBindDownloadCategory;
using Take = RemoteBindTakeCategory;
using Upload = RemoteBindUploadCategory;
using OpponentView = InvadeUserDataBaseRef<true>;

inline void PrintTo(RemoteBindResultCode code, std::ostream* out) // NOLINT(readability-identifier-naming)
{
    *out << nameOf(code).get();
}

/// The request handler on a database in memory, with the clock standing still, and Ada, who is signed in and
/// past the tutorial.
class ServerFixture : public testing::Test {
protected:
    Record answer(const libp::Dynamic& request, server::PeerId peer = 0)
    {
        return handler.answer(std::array{server::RequestHandler::Incoming{peer, request}}).at(0);
    }

    /// Has a connection of its own, which closes when the client goes.
    ProtocolClient connect(const std::string& nativeId)
    {
        const std::shared_ptr<server::PeerId> peer(new server::PeerId(++lastPeer),
                                                   [this](const auto* closed) {
                                                       handler.disconnect(*closed);
                                                       delete closed;
                                                   });
        return {[this, peer](const Record& request) { return answer(request, *peer); }, nativeId};
    }

    ProtocolClient signIn(const std::string& nativeId)
    {
        ProtocolClient client = connect(nativeId);
        EXPECT_EQ(client.signIn().code(), Okay);
        return client;
    }

    ProtocolClient newPlayer(const std::string& nativeId)
    {
        accounts.addPlayer(nativeId);
        return signIn(nativeId);
    }

    /// Changes Ada's account and lets her know.
    void give(const std::function<void(User)>& change)
    {
        accounts.edit(ada.id(), change);
        ada.heartbeat();
    }

    ManualClock clock;
    TestAccounts accounts{server::Database::InMemory};
    server::RequestHandler handler{accounts.storage, server::PromotionCodes::parse("A1 1\nA2 2\nB3 13")};
    server::PeerId lastPeer = 0;
    ProtocolClient ada = newPlayer("ada");
};
