/*
 * Checks a value that holds one of several kinds, the table of what is known about each kind, and
 * the map and list built from such values. A value is read as exactly the kind it holds, with
 * enums kept as int. A kind gets its record in the table when it is first stored, and later values
 * share that record. Maps and lists keep their values in place as they grow, and copying a map
 * copies what is nested in it.
 */
#include "foundation/values/Dynamic.h"

#include "foundation/buffers/shared_buf.h"
#include "foundation/geometry/Point.h"
#include "foundation/values/DynamicList.h"
#include "foundation/values/DynamicMap.h"
#include "support/ErrorMatchers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace libp;
using Record = DynamicMap<std::string>;

enum class Colour { Red, Green };

// Neither type converts silently, so a caller has to pick one of the supported kinds.
static_assert(!std::is_constructible_v<Dynamic, long> && !std::is_constructible_v<Dynamic, void*>);
template <typename... Kinds>
constexpr bool held(bool direct)
{
    return ((DynamicTypeInfoTable::is_directly_copyable<Kinds>() == direct) && ...);
}
static_assert(held<bool, int, long long, float, double, std::array<int, 2>, Point<float>>(true));
static_assert(
    held<std::string, std::u16string, shared_buf, DynamicList, Record, DynamicMap<long long>>(false));

TEST(Dynamic, IsReadOnlyAsTheKindItHolds)
{
    const Dynamic number = Colour::Green;
    EXPECT_EQ(number.cast<int>(), 1);
    EXPECT_EQ(number.castenum<Colour>(), Colour::Green);
    EXPECT_TRUE(number.cast_check<const int>());
    EXPECT_THROW(number.cast<long long>(), std::bad_cast);
    EXPECT_THROW(number.cast<float>(), std::bad_cast);
    EXPECT_THROW(number.cast<bool>(), std::bad_cast);
    EXPECT_THROW(number.cast<Colour>(), std::bad_cast);
    // An enum is read from an int; a long long is refused even though its number would fit.
    EXPECT_THROW(Dynamic(1LL).castenum<Colour>(), std::bad_cast);
    EXPECT_THROW(Dynamic().cast<bool>(), std::bad_cast);
    EXPECT_THROW(Dynamic().cast<std::string>(), std::bad_cast);
    EXPECT_FALSE(Dynamic());
    EXPECT_EQ(*Dynamic(nullptr).get_type(), typeid(void));
    EXPECT_EQ(Dynamic(Point<float>(1, 2)).cast<Point<float>>().y, 2);
}

TEST(Dynamic, MovesOutOfAVariableButCopiesAConstantOrAnotherDynamic)
{
    DynamicList list{1, 2};
    Dynamic copied = std::as_const(list);
    EXPECT_EQ(list.size(), 2);
    // A variable that is not const is emptied without std::move, so a caller who still needs it
    // has to pass it as const, as above.
    const Dynamic moved = list;
    EXPECT_EQ(list.size(), 0);
    EXPECT_EQ(moved.cast<DynamicList>().size(), 2);

    Dynamic second = copied;
    second.cast<DynamicList>().set(0, "changed");
    EXPECT_EQ(copied.cast<DynamicList>().get<int>(0), 1);

    second = std::move(copied);
    EXPECT_TRUE(copied.empty()); // NOLINT(bugprone-use-after-move)
}

TEST(Dynamic, CanBeAssignedAPartOfItself)
{
    Dynamic value = DynamicList{"a text too long to be stored inside its string"};
    // The new value lies inside the list that this assignment destroys, so it must be secured
    // before the old content goes.
    value = value.cast<DynamicList>().get(0);
    EXPECT_EQ(value.cast<std::string>(), "a text too long to be stored inside its string");
}

TEST(DynamicTypeInfoTable, LearnsAKindWhenItIsFirstStored)
{
    using Pair = std::array<int, 2>;
    const DynamicTypeInfoTable& table = DynamicTypeInfoTable::instance();
    // Depends on nothing in this process having stored a Pair earlier, because the table is
    // shared.
    EXPECT_THROW(table.get(&typeid(Pair)), std::out_of_range);

    // The temporary is gone after this line, but the record stays in the table.
    const DynamicTypeInfo& info = Dynamic(Pair{1, 2}).get_info();
    EXPECT_TRUE(info.direct);
    EXPECT_EQ(info.size, 8);
    EXPECT_EQ(&Dynamic(Pair{3, 4}).get_info(), &info);
    EXPECT_FALSE(Dynamic("text").get_info().direct);
}

TEST(DynamicTypeInfoTable, NamesAKindItHasNoRecordOf)
{
    const DynamicTypeInfoTable& table = DynamicTypeInfoTable::instance();
    // The second attempt shows that a failed lookup leaves no record behind.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_ERROR(table.record<long>(), std::string("type is not registered. - ") + typeid(long).name());

    const Dynamic text = "text";
    EXPECT_EQ(&table.record<std::string>(), &text.get_info());
}

TEST(DynamicMap, InsertRefusesAKeyThatOverrideReplaces)
{
    Record record;
    record.insert("gold", 1);
    Dynamic refused = "kept";
    // A refused insert must not have moved from its argument, which the next check reads.
    EXPECT_ERROR(record.insert("gold", std::move(refused)), "DynamicMap::insert() Key already exists!");
    EXPECT_FALSE(refused.empty());
    EXPECT_EQ(record.get<int>("gold"), 1);

    record.insert_override("gold", 2LL);
    // The value passed is the one it replaces: it is copied before the old one goes, or it would be read
    // after it was destroyed.
    record.insert_override("gold", record.get("gold"));
    EXPECT_EQ(record.size(), 1);
    EXPECT_EQ(record.get<long long>("gold"), 2);
    EXPECT_THROW(record.get<int>("gold"), std::bad_cast);
    EXPECT_THROW(record.get("Gold"), std::out_of_range);
}

TEST(DynamicMap, ACopyOwnsItsNestedValues)
{
    Record record;
    record.insert("list", DynamicList{1});
    Record copy = record;
    copy.find("list")->second.cast<DynamicList>().push_back(2);
    EXPECT_EQ(record.get<DynamicList>("list").size(), 1);
    EXPECT_EQ(copy.get<DynamicList>("list").size(), 2);
}

TEST(DynamicMap, KeepsTheOrderOfInsertionAndItsValuesInPlace)
{
    // Enough keys to outgrow a plain search, in an order that is neither sorted nor a hash's.
    std::vector<std::string> keys;
    // 7919 shares no factor with 1000, so 300 different keys come out: 0, 919, 838 and so on.
    for (int i = 0; i < 300; ++i)
        keys.push_back(std::to_string(i * 7919 % 1000));
    Record record;
    record.insert(keys[0], "a text too long to be stored inside its string");
    const std::string& first = record.get<std::string>(keys[0]);
    for (int i = 1; i < 300; ++i)
        record.insert(keys[i], i);
    // Replacing a value keeps the key's place, as the walk over the copy confirms.
    record.insert_override(keys[5], -5);
    EXPECT_ERROR(record.insert(keys[200], 0), "DynamicMap::insert() Key already exists!");
    EXPECT_EQ(&first, &record.get<std::string>(keys[0]));

    const Record copy = record;
    std::vector<std::string> walked;
    for (const auto& [key, value] : copy)
        walked.push_back(key);
    EXPECT_EQ(walked, keys);
    for (int i = 1; i < 300; ++i)
        EXPECT_EQ(copy.get<int>(keys[i]), i == 5 ? -5 : i);
    EXPECT_FALSE(copy.contains("1000"));

    record.clear();
    // The key must not be taken for a duplicate, so clearing has to empty whatever finds the keys
    // as well.
    record.insert(keys[1], 1);
    EXPECT_EQ(record.size(), 1);
    EXPECT_EQ(record.get<int>(keys[1]), 1);
    EXPECT_FALSE(record.contains(keys[2]));
}

TEST(DynamicMap, MovingLeavesTheSourceEmpty)
{
    DynamicMap<long long> source;
    // A key cut to 32 bits would become 0, which the checks on the target would notice.
    source.insert(1LL << 40, true);
    DynamicMap<long long> target;
    target.insert(0, false);
    target.move(source);
    EXPECT_TRUE(target.contains(1LL << 40));
    EXPECT_FALSE(target.contains(0));
    EXPECT_TRUE(source.empty());
}

TEST(DynamicList, ChecksPositionsAndKeepsElementsInPlace)
{
    EXPECT_ERROR(DynamicList(-1), "DynamicList::DynamicList()");
    EXPECT_EQ(DynamicList(0).size(), 0);
    // Parentheses give a count of empty elements; braces would give the elements themselves.
    DynamicList list(2);
    EXPECT_TRUE(list.get(1).empty());
    for (const int outside : {-1, 2}) {
        EXPECT_ERROR(list.set(outside, 1), "DynamicList::set() out of range.");
        EXPECT_THROW(list.get(outside), std::out_of_range);
    }

    const Dynamic* const first = &list.get(0);
    for (int i = 0; i < 1000; ++i)
        list.push_back(i);
    EXPECT_EQ(first, &list.get(0));
    EXPECT_TRUE(first->empty());
}

} // namespace
