#pragma once

#include "foundation/views/record_view.h"

/// The login token: who is asking, in which login, and for which transaction of it.
template <bool readonly>
class RemoteBindTokenBaseRef : public libp::ListBaseRef<readonly> {
public:
    LIBP_VIEW(RemoteBindTokenBaseRef, libp::ListBaseRef<readonly>)
    LIBP_FIELD_AT(0, platform, std::string)
    LIBP_FIELD_AT(1, native_id, std::string)
    LIBP_FIELD_AT(2, idx_user, long long)
    LIBP_FIELD_AT(3, ctr_login, int)
    LIBP_FIELD_AT(4, ctr_tr, int)

    /// The token of nobody.
    static libp::DynamicList create() { return {"", "", -1LL, -1, -1}; }

    bool is_empty() const { return this->storage->empty(); }

    /// Whether a handshake made this token, so that its user index and login counter count.
    bool is_handshake() const
    {
        return !is_empty() && this->storage->get(0).template cast_check<std::string>() && !platform().empty();
    }
};
