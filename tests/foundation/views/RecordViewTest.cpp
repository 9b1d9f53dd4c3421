#include "foundation/views/record_view.h"
#include "support/ErrorMatchers.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace libp;

enum class Rank { Cadet, Captain };

template <bool readonly>
class BadgesBaseRef : public NamedBitsBaseRef<long long, readonly> {
public:
    LIBP_VIEW(BadgesBaseRef, NamedBitsBaseRef<long long, readonly>)
    LIBP_BIT(40, veteran)
};

template <bool readonly>
class SlotBaseRef : public IntTupleRef<int, readonly> {
public:
    LIBP_VIEW(SlotBaseRef, IntTupleRef<int, readonly>)
    LIBP_ELEMENT(0, rank, Rank)
    LIBP_ELEMENT(1, level, int)
};

template <bool readonly>
class ShipBaseRef : public ListBaseRef<readonly> {
public:
    LIBP_VIEW(ShipBaseRef, ListBaseRef<readonly>)
    LIBP_FIELD_AT(0, cargo, Dynamic)
    LIBP_FIELD_AT(1, slot, SlotBaseRef<true>)
};

template <bool readonly>
class PersonBaseRef : public MapBaseRef<readonly> {
public:
    LIBP_VIEW(PersonBaseRef, MapBaseRef<readonly>)
    LIBP_FIELD(name, std::string)
};

template <bool readonly>
class PilotBaseRef : public PersonBaseRef<readonly> {
public:
    LIBP_VIEW(PilotBaseRef, PersonBaseRef<readonly>)
    LIBP_FIELD_KEYED("class", rank, Rank)
    LIBP_FIELD(badges, BadgesBaseRef<true>)
    LIBP_FIELD(ship, ShipBaseRef<true>)
    LIBP_FIELD(levels, StaticListBaseRef<int, true>)
    LIBP_SAFE_FIELD(gold, long long, -1)
};

template <typename View>
concept CanRename = requires(View view)
{
    view.name("Ada");
};

static_assert(CanRename<PilotBaseRef<false>> && !CanRename<PilotBaseRef<true>>);
static_assert(sizeof(PilotBaseRef<true>) == sizeof(void*));

class RecordView : public testing::Test {
protected:
    DynamicMap<std::string> record;
    PilotBaseRef<false> pilot{record};
};

TEST_F(RecordView, SettersAddOrReplaceFieldsAndLeaveTheirArgumentAlone)
{
    std::string name = "Ada";
    record.insert("name", 7);
    pilot.name(name);
    pilot.rank(Rank::Captain);

    const PersonBaseRef<true> person = pilot;
    EXPECT_EQ(&person.name(), &record.get<std::string>("name"));
    EXPECT_EQ(person.name(), "Ada");
    EXPECT_EQ(name, "Ada");
    EXPECT_EQ(record.get<int>("class"), 1);
    EXPECT_EQ(pilot.cast_immutable().rank(), Rank::Captain);
}

TEST_F(RecordView, OnlySafeGettersForgiveAMissingOrMistypedField)
{
    EXPECT_THROW(pilot.gold(), std::out_of_range);
    EXPECT_EQ(pilot.gold_safe(), -1);
    record.insert("gold", 5);
    EXPECT_THROW(pilot.gold(), std::bad_cast);
    EXPECT_EQ(pilot.gold_safe(), -1);
    pilot.gold(5);
    EXPECT_EQ(pilot.gold_safe(), 5);
}

TEST_F(RecordView, SubRecordsAreChangedInPlace)
{
    pilot.badges(1);
    pilot.ship(DynamicList{nullptr, 0LL});
    pilot.levels(DynamicList{4, 5});

    pilot.badges().cast_mutable().veteran(true);
    pilot.ship().cast_mutable().cargo("ore");
    pilot.ship().slot().cast_mutable().level(3);
    pilot.ship().slot().cast_mutable().rank(Rank::Captain);
    pilot.levels().cast_mutable().set(1, 6);

    EXPECT_TRUE(pilot.badges().veteran());
    EXPECT_EQ(pilot.badges().get_rawdata(), (1LL << 40) + 1);
    EXPECT_EQ(pilot.ship().cargo().cast<std::string>(), "ore");
    EXPECT_EQ(record.get<DynamicList>("ship").get<long long>(1), (3LL << 32) + 1);
    EXPECT_EQ(pilot.levels().get(1), 6);
}

TEST(BitArray, ReachesEveryBitOfItsWidthAndNoOther)
{
    long long wide = 0;
    const BitArrayBaseRef<long long, false> bits(wide);
    bits.set(63);
    bits.set(2);
    bits.set(2, false);
    EXPECT_ERROR(bits.set(-1), "BitArrayBaseRef::set()");
    EXPECT_ERROR(bits.get(64), "BitArrayBaseRef::get()");
    EXPECT_EQ(wide, LLONG_MIN);

    const int narrow = -1;
    const BitArrayBaseRef<int, true> narrowBits(narrow);
    EXPECT_TRUE(narrowBits.get(31));
    EXPECT_ERROR(narrowBits.get(32), "BitArrayBaseRef::get()");
}

TEST(IntTuple, KeepsTheSignsOfItsHalvesApart)
{
    using Tuple = IntTupleRef<int, false>;
    long long packed = Tuple::create(-1, 0);
    EXPECT_EQ(packed, (1LL << 32) - 1);

    const Tuple tuple(packed);
    tuple.init(std::array{3, -7});
    tuple.set(0, -2);
    EXPECT_EQ(tuple.get(0), -2);
    EXPECT_EQ(tuple.get(1), -7);
    EXPECT_ERROR(tuple.get(2), "IntTupleRef(): at");
}

} // namespace
