#pragma once

#include "foundation/views/record_view.h"

/// One slot of a monster roster.
template <bool readonly>
class MonsterInfoItemBaseRef : public libp::IntTupleRef<int, readonly> {
public:
    /// The `type` of a slot whose monster was sold. The slot stays, because mazes refer to slots by number.
    static constexpr int Emptied = -1;

    LIBP_VIEW(MonsterInfoItemBaseRef, libp::IntTupleRef<int, readonly>)

    /// The `MonsterKind`.
    LIBP_ELEMENT(0, type, int)
    /// Counted from 0, though shown from 1.
    LIBP_ELEMENT(1, level, int)

    libp::IntTupleRef<int, true> tuple() const { return libp::IntTupleRef<int, true>(*this->storage); }
};
