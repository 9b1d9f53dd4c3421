/*
 * Checks the text form of replays at two levels: a single event as a line of fields that each end
 * in "#", and a whole replay with its monsters, map and attempts. Events are compared by their
 * lines, since coordinates are rounded to two decimals on the way out. ReplayContext adds a cursor
 * that walks through the attempts, and ReplayData finds the starting items by attempt. The last
 * tests show what remains after a failed read, which depends on how far the reading got.
 */
#include "game/replay/ReplayContext.h"
#include "support/ErrorMatchers.h"

#include <gmock/gmock.h>

namespace {

using enum ReplayEventType;
using Point = ReplayEvent::Point;

std::string lineOf(const ReplayEvent& event)
{
    return event.serialize().cast<std::string>();
}

ReplayEvent eventOf(const std::string& line)
{
    ReplayEvent event;
    event.deserialize(line);
    return event;
}

std::string textOf(const ReplayContext& replay)
{
    // serialize() also returns the length written, so each use of this helper checks that it
    // agrees with the buffer.
    libp::shared_buf text;
    const int length = replay.serialize(text);
    EXPECT_EQ(length, text.length());
    return text.make_str();
}

TEST(ReplayEvent, EveryTypeHasItsLineAndIsReadBackFromIt)
{
    TriggerInfo trigger;
    trigger.time = 3040;
    trigger.state = 1;
    // The type decides which fields are written. Type 999 has no layout of its own, so its index 3
    // is dropped, and GemTaken leaves out its -1. The time 5000000000 does not fit in 32 bits, and
    // 2.456 becomes 2.46.
    const std::pair<ReplayEvent, const char*> cases[]{
        {{5230, RotateBridge}, "100#5230#"},
        {{5'000'000'000, AttemptEnd}, "102#5000000000#"},
        {{7, 3, ReplayEventType{999}}, "999#7#"},
        {{0, -1, outfitFlag(5), PermanentItem}, "111#0#-1#305#"},
        {{0, -1, ReplayEventFlag::Shield, ConsumeableItem}, "110#0#-1#203#"},
        {{4410, 1, ReplayEventFlag::ShieldUsed, Collision}, "130#4410#1#102#"},
        {{3100, -1, Point(4.5f, 1), GemTaken}, "120#3100#4.50#1.00#"},
        {{2500, 2, ItemTaken}, "121#2500#2#0.00#0.00#"},
        {{2040, 1, trigger}, "200#2040#1#0#3040#1#0#"},
        {{15, 1, Point(2.456f, 2), Point(-1, 0), Point(2.5f, 2)}, "300#15#1#2.46#2.00#-1.00#0.00#2.50#2.00#"},
    };
    for (const auto& [event, line] : cases) {
        EXPECT_EQ(lineOf(event), line);
        // Writing the event that was read must give the same line, so the rounding happens once
        // and then stays stable.
        EXPECT_EQ(lineOf(eventOf(line)), line);
    }

    // A reversed heading keeps the sign of its zero in the line, though it reads back as a plain zero.
    const ReplayEvent reversed(15, 0, Point(-0.25f, 3.5f), Point(1, 0) * -1, Point(-0.5f, 3.5f));
    EXPECT_EQ(lineOf(reversed), "300#15#0#-0.25#3.50#-1.00#-0.00#-0.50#3.50#");
    EXPECT_EQ(lineOf(eventOf(lineOf(reversed))), "300#15#0#-0.25#3.50#-1.00#0.00#-0.50#3.50#");
}

TEST(ReplayEvent, ALineCutShortIsRefused)
{
    // A last field without its closing "#" is still accepted.
    for (const std::string line :
         {"100#5", "130#1#2#3", "120#1#2.0#3.0", "200#1#2#3#4#5#6", "300#1#2#3.0#4.0#5.0#6.0#7.0#8.0"}) {
        EXPECT_NO_THROW(eventOf(line));
        // Each cut up to and including the last "#" must fail, such as "100#" from "100#5". A cut
        // inside the last number is not tried, because it looks like a shorter number.
        for (std::size_t length = 0; length <= line.rfind('#') + 1; ++length)
            EXPECT_THROW(eventOf(line.substr(0, length)), libp::error) << line.substr(0, length);
    }
    // The message quotes the trigger part from its own start, after the type, time and index have
    // been taken off.
    EXPECT_ERROR(eventOf("200#1#2#0#x#"), "TriggerInfo::deserialize() input is not valid - 0#x#");
    EXPECT_ERROR(eventOf("200#1#2#"), "TriggerInfo::deserialize() input is not valid - ");
    EXPECT_ERROR(eventOf("120#1#"), "PointParser::parse() input is not valid! - ");
    EXPECT_ERROR(TriggerInfo().deserialize(nullptr), "TriggerInfo::deserialize() input is null.");
}

/// Numbers are read as the map's are: decimal without "+" or leading zeros, or "0x" and hexadecimal digits.
TEST(ReplayEvent, ItsNumbersAreReadByTheScanner)
{
    for (const char* line : {"100#05#", "130#5#01#100#", "130#5#-0#100#", "200#1#2#0#3040#00#0#"})
        EXPECT_THROW(eventOf(line), libp::error) << line;
    EXPECT_ERROR(TriggerInfo().deserialize("0#3040#01#0"),
                 "TriggerInfo::deserialize() input is not valid - 0#3040#01#0");

    // The hexadecimal 0x1F is 31; the first field of a trigger is its kind and the second its
    // time.
    const ReplayEvent trigger = eventOf("200#1#2#0x1F#3040#1#0#");
    EXPECT_EQ(trigger.trigger.kind, 31);
    EXPECT_EQ(trigger.trigger.time, 3040);
}

TEST(ReplayContext, AnInvasionIsWatchedAsItWasRecorded)
{
    ReplayContext recorded;
    recorded.monster_info({libp::DynamicList{4, 2}});
    recorded.monster_upgrade({-1, 0LL});
    recorded.map() = libp::shared_buf::create_from_string("<MapData/>");
    recorded.push({{{0, -1, outfitFlag(5), PermanentItem}, {900, AttemptEnd}}});
    // An attempt without events must survive the round trip, because the cursor steps onto it
    // below.
    recorded.push({});
    recorded.push_dead_pos({-0.25f, 4});
    EXPECT_EQ(recorded.dead_pos().get<std::string>(0), "-0.25#4.00");

    ReplayContext watched;
    watched.deserialize(textOf(recorded).c_str());
    // Comparing the two texts covers each written field at once, including the dead position that
    // is not read back separately.
    EXPECT_EQ(textOf(watched), textOf(recorded));
    EXPECT_EQ(watched.map().view(), "<MapData/>");
    EXPECT_EQ(watched.monster_upgrade().index(), -1);
    EXPECT_EQ(watched.findPermanentItem(), 305);
    EXPECT_EQ(watched.current().events.size(), 2U);

    // The cursor moves to the empty attempt, which names no permanent item, so the answer is 0 and
    // not an error. The second call finds no further attempt and leaves the cursor at 1.
    EXPECT_TRUE(watched.move_next());
    EXPECT_EQ(watched.findPermanentItem(), 0);
    EXPECT_FALSE(watched.move_next());
    EXPECT_EQ(watched.get_cursor(), 1);

    recorded.clear();
    EXPECT_TRUE(recorded.dead_pos().empty());
    // Reading a replay without attempts replaces the two from before, so the lookups that follow
    // have nothing under the cursor.
    watched.deserialize(textOf(recorded).c_str());
    EXPECT_EQ(watched.count(), 0);
    EXPECT_THROW(watched.current(), std::out_of_range);
    EXPECT_ERROR(watched.findPermanentItem(), "ReplayData::findPermanentItem() cursor");
}

TEST(ReplayData, OnlyTheOpeningEventsNameTheStartingItem)
{
    const ReplayEvent turn(0, RotateBridge);
    const ReplayEvent blade(0, -1, ReplayEventFlag::Blade, ConsumeableItem);
    ReplayData data;
    // The blade is third in the first attempt and fourth in the second. All the events have time
    // 0, so position alone decides: the search covers the first three events and gives 0 for the
    // second attempt.
    data.attempts = {{{turn, turn, blade}}, {{turn, turn, turn, blade}}};

    const ReplayData moved = std::move(data);
    EXPECT_EQ(moved.findConsumeableItem(0), 200);
    EXPECT_EQ(moved.findConsumeableItem(1), 0);
    EXPECT_ERROR(moved.findConsumeableItem(-1), "ReplayData::findConsumeableItem() cursor");
}

TEST(ReplayData, ATextThatCannotBeReadLeavesNothingOfTheReplayBefore)
{
    ReplayData data;
    for (const char* damaged : {"[list:[as:", "[list:[list:]]", "[list:[list:][list:][list:]]"}) {
        // Refilled in each round, because the failed read before it has emptied the data.
        data.monster_info = {4};
        data.map = libp::shared_buf::create_from_string("<MapData/>");
        data.attempts = {{{{0, ReplayEventType::AttemptEnd}}}};

        // The texts break in different ways, so the test asks for an exception of whatever type.
        EXPECT_ANY_THROW(data.deserialize(damaged)) << damaged;
        EXPECT_TRUE(data.monster_info.empty()) << damaged;
        EXPECT_EQ(data.map.length(), 0) << damaged;
        EXPECT_TRUE(data.attempts.empty()) << damaged;
    }
}

TEST(ReplayData, AnAttemptThatCannotBeReadIsNotKept)
{
    ReplayData recorded;
    recorded.monster_info = {4};
    recorded.attempts = {{{{5, RotateBridge}}}, {{{6, RotateBridge}}}};
    libp::shared_buf out;
    recorded.serialize(out);
    std::string text = out.make_str();
    // Swaps one character inside the last attempt and keeps the length, so everything before that
    // event still reads well.
    text.replace(text.rfind("100#6#"), 6, "100#x#");

    ReplayData read;
    EXPECT_ERROR(read.deserialize(text.c_str()), "ReplayEvent::deserialize() input is not valid - 100#x#");
    // What was read before the failure stays: the monsters and the first attempt. The second
    // attempt is left out as a whole, so a caller that catches the error holds a shorter replay,
    // not an empty one.
    EXPECT_EQ(read.monster_info.size(), 1);
    ASSERT_EQ(read.attempts.size(), 1U);
    EXPECT_EQ(read.attempts[0].events.size(), 1U);
}

} // namespace
