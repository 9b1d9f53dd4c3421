#pragma once

#include "server/Types.h"

namespace server {

/// Whom a native id stands for: a decimal one for the guest of that index, any other for a signed-in account.
class Identity {
public:
    static constexpr UserId FirstUserId = 100'000'000'000;
    static constexpr UserId LastUserId = 999'999'999'999;

    /// Cannot be guessed from earlier ones.
    static UserId randomUserId();

    /// A fixed-length digest of any text.
    static std::string digestOf(std::string_view text);

    explicit Identity(const std::string& nativeId);

    /// False for an empty or overlong id, and for a decimal one that is no user index.
    bool isValid() const { return guest != NoUser || !hash.empty(); }
    bool isGuest() const { return guest != NoUser; }
    UserId guestId() const { return guest; }
    /// All that is ever stored of a signed-in account's native id; empty for a guest.
    const std::string& digest() const { return hash; }

private:
    UserId guest = NoUser;
    std::string hash;
};

} // namespace server
