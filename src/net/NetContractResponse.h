#pragma once

#include "foundation/values/Dynamic.h"
#include "net/socket/IPEndPoint.h"

#include <cstddef>

class NetContract;

/// Points at a contract without keeping it alive.
class NetContractRef {
public:
    explicit NetContractRef(NetContract* contract) : contract(contract) {}

    NetContract* get() const { return contract; }
    NetContract* operator->() const { return contract; }

private:
    NetContract* contract;
};

/// What a contract's callbacks are given. The references are valid during the call only.
struct NetContractResponse {
    /// `sender` must be a peer of the contract. `refused`, if given, is set by `refuse`.
    NetContractResponse(const libp::IPEndPoint& sender, libp::Dynamic payload, NetContract* contract,
                        std::size_t bytes = 0, bool* refused = nullptr);

    /// Leaves the message unacknowledged, as if it had been lost: the sender sends it again a second later,
    /// and it is delivered then. For a message callback that has no room for it.
    void refuse() const
    {
        if (refused)
            *refused = true;
    }

    const libp::IPEndPoint& sender;
    NetContractRef contract;
    /// The message; empty for a disconnection.
    libp::Dynamic payload;
    /// What the message holds decoded, at least its text and its binary values.
    std::size_t bytes;
    /// Slots for the owner's own data, one for the contract and one for this peer.
    libp::Dynamic& extra_contract;
    libp::Dynamic& extra_peer;

private:
    bool* refused;
};
