/*
 * Reads a list of codes with their reward types into a map, and pays a user for one of them.
 * parse() admits a type only if ValuePromotionReward() has a reward for it, and redeem() relies on
 * that when it takes the value without a check.
 */
#include "server/economy/PromotionCodes.h"

#include "game/rules/AppConst.h"
#include "server/Refusal.h"
#include "server/economy/Wallet.h"
#include "server/storage/AccountStore.h"

#include <sstream>

namespace server {
namespace {

bool fitsKeypad(const std::string& code)
{
    constexpr std::size_t MaxLength = 16;
    return code.size() <= MaxLength && code.find_first_not_of("0123456789ABCDEF") == std::string::npos;
}

} // namespace

PromotionCodes PromotionCodes::parse(const std::string& text)
{
    PromotionCodes codes;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        const auto expect = [number](bool condition, const char* problem) {
            if (!condition)
                throw std::runtime_error(libp::make_str("line %0: %1", number, problem));
        };

        // Without a '#', find() returns npos and substr() keeps the whole line. Blank and comment
        // lines are skipped below but still counted.
        std::istringstream words(line.substr(0, line.find('#')));
        std::string code;
        if (!(words >> code))
            continue;
        int type = 0;
        std::string rest;
        expect(fitsKeypad(code), "a code is up to 16 of the characters 0-9 and A-F");
        // Fails for a missing or non-numeric type, a third word, or a type without a reward:
        // "C0FFEE 2 x" is refused for the x.
        expect(words >> type && !(words >> rest) && AppConst::ValuePromotionReward(type),
               "the reward type must be 1, 2 or 11 to 16");
        expect(codes.rewardTypes.emplace(code, type).second, "the code is listed twice");
    }
    return codes;
}

int PromotionCodes::redeem(User user, const std::string& code, AccountStore& accounts) const
{
    const auto found = rewardTypes.find(code);
    // The order matters: an unknown code ends the test before accounts.redeem() is asked to use it
    // up.
    require(found != rewardTypes.end() && accounts.redeem(user.idx_user(), code),
            ResultCode::CodeNotAvailable, "the code is unknown or has been used");

    const AppConst::PromotionReward reward = AppConst::ValuePromotionReward(found->second).value();
    wallet::earnGold(user, reward.gold);
    wallet::earnRubies(user, reward.rubies);
    wallet::earnItems(user, StartingItem::Blade, reward.blades);
    wallet::earnItems(user, StartingItem::Shield, reward.shields);
    return found->second;
}

} // namespace server
