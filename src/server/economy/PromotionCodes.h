#pragma once

#include "server/Types.h"

#include <map>

namespace server {

class AccountStore;

/// The codes that the operator hands out, each with its reward type.
class PromotionCodes {
public:
    /// Reads lines of a code and a type, such as "C0FFEE 2"; "#" starts a comment. Throws
    /// `std::runtime_error`, naming the line, for a code that cannot be typed or a type that cannot be shown.
    static PromotionCodes parse(const std::string& text);

    /// Pays the reward, once per account, and returns its type.
    int redeem(User user, const std::string& code, AccountStore& accounts) const;

private:
    std::map<std::string, int> rewardTypes;
};

} // namespace server
