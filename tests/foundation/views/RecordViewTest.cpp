/*
 * Checks typed views over maps, lists and packed integers, and the shape rules that follow from
 * their field declarations. A view keeps no data: getters and setters reach through it into the
 * record it was made from. Getters of nested records give read-only views, which cast_mutable
 * turns into ones that change the same record. check_shape walks a record by the declarations and
 * puts the fault it finds into a shape_check, which may also carry tables for number limits.
 */
#include "foundation/views/record_view.h"
#include "support/ErrorMatchers.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace {

using namespace libp;

enum class Rank { Cadet, Captain };

// Bit 40 lies outside an int, so the base has to be a long long.
template <bool readonly>
class BadgesBaseRef : public NamedBitsBaseRef<long long, readonly> {
public:
    LIBP_VIEW(BadgesBaseRef, NamedBitsBaseRef<long long, readonly>)
    LIBP_BIT(40, veteran)
};

// Both elements share one long long, rank in the low 32 bits and level in the high 32.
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
    LIBP_FIELD_LIMITED(post, {.values = "post"}, int)
    LIBP_FIELD_LIMITED(crew, (field_limits{.values = "post", .indexed_by = "post", .max_length = 4}),
                       DynamicList)
    LIBP_FIELD_LIMITED(pay, {.within = "pay"}, long long)

    LIBP_SHAPE_RULE(check, record)
    {
        // A partial record may lack gold, and reading it then would throw. The call to inside puts
        // the field's name in front of the message, giving "gold is negative".
        if (record.contains("gold") && record.template get<long long>("gold") < 0)
            check.inside("gold", [&check] { check.fail("is negative"); });
    }
};

/// Posts 0 to 2, and pay of 0 to 100.
class Posts final : public shape_tables {
public:
    bool indexes(std::string_view table, long long number) const override
    {
        return table == "post" && number >= 0 && number < 3;
    }
    bool holds(std::string_view range, long long number) const override
    {
        return range == "pay" && number >= 0 && number <= 100;
    }
    // The name can be ignored because the shapes here ask for the length of the post table alone.
    int length(std::string_view /*table*/) const override { return 3; }
};

// Asks whether the setter call compiles, so a read-only view has to lose the setter from its
// interface rather than fail inside it.
template <typename View>
concept CanRename = requires(View view)
{
    view.name("Ada");
};

static_assert(CanRename<PilotBaseRef<false>> && !CanRename<PilotBaseRef<true>>);
static_assert(sizeof(PilotBaseRef<true>) == sizeof(void*));

class RecordView : public testing::Test {
protected:
    // Declared before the view, which refers to it and so must be built after it.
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
    // The setter copies, although a Dynamic made directly from this variable would empty it.
    EXPECT_EQ(name, "Ada");
    EXPECT_EQ(record.get<int>("class"), 1);
    EXPECT_EQ(pilot.cast_immutable().rank(), Rank::Captain);
}

TEST_F(RecordView, OnlySafeGettersForgiveAMissingOrMistypedField)
{
    EXPECT_THROW(pilot.gold(), std::out_of_range);
    EXPECT_EQ(pilot.gold_safe(), -1);
    // Stored as an int, while the field is a long long: the right number of the wrong kind.
    record.insert("gold", 5);
    EXPECT_THROW(pilot.gold(), std::bad_cast);
    EXPECT_EQ(pilot.gold_safe(), -1);
    pilot.gold(5);
    EXPECT_EQ(pilot.gold_safe(), 5);
}

TEST_F(RecordView, SubRecordsAreChangedInPlace)
{
    pilot.badges(1);
    // An empty cargo and a packed slot of zero make both positions exist, since the list view's
    // setters do not add one.
    pilot.ship(DynamicList{nullptr, 0LL});
    pilot.levels(DynamicList{4, 5});

    pilot.badges().cast_mutable().veteran(true);
    pilot.ship().cast_mutable().cargo("ore");
    pilot.ship().slot().cast_mutable().level(3);
    pilot.ship().slot().cast_mutable().rank(Rank::Captain);
    pilot.levels().cast_mutable().set(1, 6);

    EXPECT_TRUE(pilot.badges().veteran());
    // Bit 0 was set before and survives the change of bit 40.
    EXPECT_EQ(pilot.badges().get_rawdata(), (1LL << 40) + 1);
    EXPECT_EQ(pilot.ship().cargo().cast<std::string>(), "ore");
    // Level 3 fills the high half and Captain, which is 1, the low half.
    EXPECT_EQ(record.get<DynamicList>("ship").get<long long>(1), (3LL << 32) + 1);
    EXPECT_EQ(pilot.levels().get(1), 6);
}

TEST(ListView, FieldsLieOnlyWithinTheListsLength)
{
    DynamicList cargoOnly{"ore"};
    const ShipBaseRef<false> ship(cargoOnly);
    EXPECT_ERROR(ship.slot(0LL), "DynamicList::set() out of range.");
    EXPECT_THROW(ship.slot(), std::out_of_range);
    EXPECT_EQ(cargoOnly.size(), 1);
}

TEST(RecordShape, AFieldsDeclarationIsItsShape)
{
    // Gives a fitting record anew for each case, so one change cannot affect the next.
    const auto pilot = [] {
        DynamicMap<std::string> fits;
        const PilotBaseRef<false> fields(fits);
        fields.name("Ada");
        fields.rank(Rank::Captain);
        fields.badges(0);
        fields.ship({"ore", 0LL});
        fields.levels({4, 5});
        fields.gold(3);
        fields.post(2);
        fields.crew({0, 1, 2});
        fields.pay(100);
        return fits;
    };
    using Change = std::function<void(DynamicMap<std::string>&)>;
    const auto set = [](const char* key, Dynamic value) -> Change {
        // The value is const inside this lambda, so it is copied into the record and not emptied.
        return [key, value](DynamicMap<std::string>& record) { record.insert_override(key, value); };
    };
    // Each entry pairs a change to a fitting record with the fault expected, and an empty text
    // means that it fits. Of several faults the first is reported: the emptied record lacks more
    // than its name, but the name is what the message gives.
    const std::pair<Change, std::string> cases[] = {
        {[](auto&) {}, ""},
        {[](auto& record) { record = {}; }, "name is missing"},
        {set("name", 7), "name is not a string"},
        {set("class", 1LL), "class is not an int"},
        {set("badges", true), "badges is not a long long"},
        {set("ship", "ore"), "ship is not a list"},
        {set("ship", DynamicList{"ore"}), "ship[1] is missing"},
        {set("ship", DynamicList{"ore", 0}), "ship[1] is not a long long"},
        {set("levels", DynamicList{4, 5LL}), "levels[1] is not an int"},
        {set("post", 3), "post 3 is no index of the post table"},
        {set("crew", DynamicList{0, 1}), "crew holds 2 elements, fewer than the post table's 3"},
        {set("crew", DynamicList{0, 1, 2, 0, 1}), "crew holds 5 elements, more than 4"},
        {set("crew", DynamicList{0, -1LL, 2}), "crew[1] -1 is no index of the post table"},
        {set("gold", -1LL), "gold is negative"},
        {set("pay", 101LL), "pay 101 lies outside the pay range"},
        {set("pay", LLONG_MIN), "pay -9223372036854775808 lies outside the pay range"},
    };
    const Posts posts;
    for (const auto& [change, fault] : cases) {
        DynamicMap<std::string> record = pilot();
        change(record);
        shape_check check(&posts);
        PilotBaseRef<true>::check_shape(record, check);
        EXPECT_EQ(check.fault(), fault);
        EXPECT_EQ(check.fits(), fault.empty()) << fault;
    }

    // Without tables numbers go unchecked; in a partial record what is missing is unchanged.
    DynamicMap<std::string> changed;
    changed.insert("post", 9);
    shape_check partial(nullptr, /*partial=*/true);
    PilotBaseRef<true>::check_shape(changed, partial);
    EXPECT_TRUE(partial.fits()) << partial.fault();
    // The missing name was accepted; one of the wrong kind is still a fault.
    changed.insert("name", 9);
    PilotBaseRef<true>::check_shape(changed, partial);
    EXPECT_EQ(partial.fault(), "name is not a string");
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
    // The limit follows the width of the integer viewed: 32 for an int, 64 above.
    EXPECT_ERROR(narrowBits.get(32), "BitArrayBaseRef::get()");
}

TEST(IntTuple, KeepsTheSignsOfItsHalvesApart)
{
    using Tuple = IntTupleRef<int, false>;
    EXPECT_EQ(Tuple::create(3, 7), (7LL << 32) + 3);
    long long packed = Tuple::create(-1, 0);
    // The low half holds 32 one bits, and its sign must not spill into the high half, which stays
    // 0.
    EXPECT_EQ(packed, (1LL << 32) - 1);

    const Tuple tuple(packed);
    tuple.init(std::array{3, -7});
    tuple.set(0, -2);
    EXPECT_EQ(tuple.get(0), -2);
    EXPECT_EQ(tuple.get(1), -7);
    EXPECT_ERROR(tuple.get(2), "IntTupleRef(): at");
}

} // namespace
