/*
 * Shows the offer, quest, gift, exchange and supply dialogs in their different states. Each entry
 * names a create function and its arguments; settled stores both and builds the dialog when the
 * picture's lambda runs, so a new state needs just one more line in the table.
 */
#include "builders/dialogs/GiftDialogs.h"
#include "builders/dialogs/QuestDialog.h"
#include "builders/dialogs/SpecialOfferDialog.h"
#include "builders/dialogs/SupplyExtendDialog.h"
#include "foundation/time/TimeSpan.h"
#include "gallery/Topic.h"
#include "game/rules/AppConst.h"
#include "records/GiftKind.h"

using gallery::Studio;
using namespace NodeBuilder;

namespace {

/// The dialog that `build` makes of the arguments, once its icon has popped in.
template <class Builder, class... Arguments>
auto settled(Builder build, Arguments... arguments)
{
    // build and the arguments are copied. A function passed this way arrives as a pointer, which
    // knows no default arguments, so each entry has to list all of them.
    return [=](Studio& studio) {
        studio.showDialog(build(arguments...));
        studio.step(2, 0.7F);
    };
}

constexpr int TopLeague = AppConst::HighestLeague;

// Entries of a group differ in few values. The special offer has 71 hours or 41 minutes left, the
// latter under an hour, and supply_gold and supply_locked differ only in their second number, 5
// against 4.
const gallery::Topic
    Offers("offer",
           {
               {"special", settled(createEvent2Dialog, 71 * libp::MillisPerHour)},
               {"special_last_hour", settled(createEvent2Dialog, 41 * libp::MillisPerMinute)},
               {"special_reward", settled(createSpecialOfferRewardDialog)},
               {"quest_first", settled(createQuestDialog, 0, 7)},
               {"quest_second", settled(createQuestDialog, 1, 0)},
               {"quest_third", settled(createQuestDialog, 2, 29)},
               {"gift_gold", settled(createFloatingGiftDialog, TopLeague, GiftKind::Gold, true)},
               {"gift_rubies", settled(createFloatingGiftDialog2, TopLeague, GiftKind::Ruby, true)},
               {"gift_received", settled(createFloatingGiftDialog, TopLeague, GiftKind::Ruby, false)},
               {"exchange", settled(createCurrencyExchangeResult, 100)},
               {"supply_gold", settled(createSupplyExtendDialog, 24, 5, true)},
               {"supply_rubies", settled(createSupplyExtendDialog, 36, 5, true)},
               {"supply_locked", settled(createSupplyExtendDialog, 24, 4, true)},
               {"supply_extended", settled(createSupplyExtendDialog, 8, 0, false)},
               {"supply_top", settled(createSupplyExtendDialog, AppConst::MaxSupply, 5, true)},
           });

} // namespace
