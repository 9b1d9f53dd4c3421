#pragma once

#include "records/MonsterInfoItemBaseRef.h"

/// A player's roster: the monsters that were bought, whether or not they stand in the maze.
template <bool readonly>
class MonsterInfoBaseRef : public libp::ListBaseRef<readonly> {
public:
    using Item = MonsterInfoItemBaseRef<true>;

    LIBP_VIEW(MonsterInfoBaseRef, libp::ListBaseRef<readonly>)

    /// Each slot holds a fielded monster of a known level, or is emptied.
    LIBP_SHAPE_RULE(check, roster)
    {
        check.each<long long>(roster, [&check](const long long& packed, int /*slot*/) {
            const Item slot(packed);
            if (slot.type() == Item::Emptied)
                return;
            check.index("kind", slot.type(), "monster kind");
            check.index("level", slot.level(), "monster level");
        });
    }

    int size() const { return this->storage->size(); }
    Item get(int slot) const { return Item(this->storage->template get<long long>(slot)); }

    /// False for an emptied slot and for a number outside the roster.
    bool has_monster(int slot) const
    {
        return slot >= 0 && slot < size() && get(slot).type() != Item::Emptied;
    }
};
