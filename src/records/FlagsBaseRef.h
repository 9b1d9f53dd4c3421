#pragma once

#include "foundation/views/record_view.h"

/// The bit numbers of a user's `flags`.
namespace UserFlag {

constexpr int Tutorial = 0;
constexpr int Feedback0 = 1;
constexpr int Quest0 = 3;
constexpr int Quest1 = 4;
constexpr int Quest2 = 5;
constexpr int Demoted = 10;

constexpr int QuestCount = 3;

constexpr int quest(int index)
{
    return Quest0 + index;
}

} // namespace UserFlag

template <bool readonly>
class FlagsBaseRef : public libp::NamedBitsBaseRef<long long, readonly> {
public:
    LIBP_VIEW(FlagsBaseRef, libp::NamedBitsBaseRef<long long, readonly>)

    /// The first-run tutorial is finished.
    LIBP_BIT(UserFlag::Tutorial, tutorial)
    /// The player has been asked for a rating.
    LIBP_BIT(UserFlag::Feedback0, feedback0)
    LIBP_BIT(UserFlag::Quest0, quest0)
    LIBP_BIT(UserFlag::Quest1, quest1)
    LIBP_BIT(UserFlag::Quest2, quest2)
    /// The player has dropped a league and not yet seen the notice.
    LIBP_BIT(UserFlag::Demoted, demoted)
};
