/*
 * Checks how MapData turns map text into records, kept apart by kind and by horizontal or vertical
 * edge and looked up by cell. Small helpers wrap records in a valid root element and parse them.
 * The tests cover what is read or ignored, the order of records, parsing twice into one object,
 * and the error for each sort of bad text. A parse drops the old records first, then checks the
 * version, and reads the size after that.
 */
#include "game/map/MapData.h"

#include "support/ErrorMatchers.h"

#include <rapidxml/rapidxml.hpp>

using libp::QuadDirection;
using testing::ElementsAre;

namespace {

std::string mapOf(const std::string& records)
{
    return R"(<MapData rows="9" cols="17" version="6">)" + records + "</MapData>";
}

MapData parsed(const std::string& text)
{
    MapData map;
    map.parse(text.c_str());
    return map;
}

TEST(MapData, ReadsEveryKindOfRecordAndIgnoresTheRest)
{
    // The root may have any name, numbers may be hexadecimal, and version 6.0 passes as 6. Text
    // after the root is ignored.
    const MapData map = parsed(R"(<Maze rows="4" cols="0x10" version="6.0">
        <Character pos="1#2" ori="1" type="518" dir="3" index="4" />
        <Path pos="3,-1" ori="0" type="3" warp="7"><Item pos="9#9" ori="0" type="1" dur="0" /></Path>
        <Item pos="5#6" ori="5" type="19" dur="12" colour="red" />
        <Path pos="2#3" ori="1" type="2" />
        <path pos="8#8" ori="1" type="1" />
        <Character pos="0#0" ori="0" type="256" dir="0" />
        </Maze> trailing <junk)");

    EXPECT_EQ(map.getRows(), 4);
    EXPECT_EQ(map.getCols(), 16);
    // The position is written with a comma and a negative row, and both are accepted.
    EXPECT_EQ(map.getPathH().at({3, -1}).warp, 7);
    EXPECT_EQ(map.getPathV().size(), 1U);
    EXPECT_EQ(map.getPathV().at({2, 3}).type, PathType::Bridge);
    EXPECT_EQ(map.getPathV().at({2, 3}).warp, -1);
    // The item nested inside a Path is skipped, because records are taken from directly below the
    // root.
    EXPECT_TRUE(map.getItemH().empty());
    // An ori of 5 files the item as vertical, so values other than 0 and 1 are not refused.
    EXPECT_EQ(map.getItemV().at({5, 6}).type, ItemType::Shield);
    EXPECT_EQ(map.getItemV().at({5, 6}).dur, 12);
    EXPECT_EQ(map.getCharV().at({1, 2}).monster_type(), MonsterKind::Turner);
    EXPECT_EQ(map.getCharV().at({1, 2}).index, 4);
    EXPECT_EQ(map.getCharH().at({0, 0}).monster_type(), MonsterKind::None);
    EXPECT_EQ(map.getCharH().at({0, 0}).index, -1);
}

TEST(MapData, KeepsDocumentOrderAndTheFirstRecordOfACell)
{
    // The cells are chosen so that sorting them by column or by row would give another order. The
    // second record for 9#1 is dropped, so its Down does not replace Left.
    const MapData map = parsed(mapOf(R"(
        <Character pos="9#1" ori="0" type="512" dir="0" />
        <Character pos="2#7" ori="0" type="512" dir="1" />
        <Character pos="9#1" ori="0" type="512" dir="3" />
        <Character pos="5#0" ori="0" type="512" dir="2" />
        <Character pos="0#3" ori="0" type="512" dir="3" />)"));

    std::vector<QuadDirection> headings;
    for (const auto& [cell, character] : map.getCharH())
        headings.push_back(character.dir);
    EXPECT_THAT(headings, ElementsAre(QuadDirection::Left, QuadDirection::Right, QuadDirection::Up,
                                      QuadDirection::Down));
}

TEST(MapData, ParsingAgainReplacesTheRecords)
{
    MapData map = parsed(mapOf(R"(<Path pos="1#1" ori="0" type="1" />)"));
    map.parse(mapOf(R"(<Path pos="1#1" ori="0" type="2" />)").c_str());

    EXPECT_EQ(map.getPathH().size(), 1U);
    EXPECT_EQ(map.getPathH().at({1, 1}).type, PathType::Bridge);

    EXPECT_THROW(
        map.parse(R"(<MapData rows="4" cols="5" version="7"><Path pos="2#2" ori="0" type="1"/></MapData>)"),
        libp::error);
    // The failed parse has already cleared the records, so a caller cannot fall back on the
    // earlier ones.
    EXPECT_TRUE(map.getPathH().empty());
    EXPECT_EQ(map.getRows(), 9) << "the version is refused before the size is read";
}

TEST(MapData, RefusesBadText)
{
    // Each message names the step that refuses, so the table also fixes which check speaks. Only 0
    // to 3 are headings, hence the cases with 4 and -1 on either side of that range.
    const std::pair<std::string, std::string> cases[]{
        {R"(<M rows="9" cols="17" version="6"><Path pos="1#)", "libp::make_xmlbuf() input is not valid!"},
        {R"(<M rows="9" cols="17" version="7"/>)", "MapData::parse() version is not matches."},
        {R"(<M rows="9" cols="17" version="06"/>)", "parse_i4() input is not valid!"},
        {R"(<M rows="9" version="6"/>)", "MapData::parse() cols attribute is missing."},
        {R"(<M rows="2000000000" cols="17" version="6"/>)",
         "MapData::parse() rows attribute is out of range."},
        {R"(<M rows="9" cols="-1" version="6"/>)", "MapData::parse() cols attribute is out of range."},
        {mapOf(R"(<Item pos="1#1" ori="0" type="1" />)"), "MapData::parse() dur attribute is missing."},
        {mapOf(R"(<Path pos="34" ori="0" type="1" />)"), "PointParser::parse() input is not valid! - "},
        {mapOf(R"(<Path pos="2147483647#0" ori="0" type="1" />)"),
         "MapData::parse() pos attribute is out of range."},
        {mapOf(R"(<Character pos="1#1" ori="0" type="256" dir="4" />)"),
         "MapData::parse() Character::dir attribute is not valid."},
        {mapOf(R"(<Character pos="1#1" ori="0" type="256" dir="-1" />)"),
         "MapData::parse() Character::dir attribute is not valid."},
    };
    for (const auto& bad : cases)
        EXPECT_THAT([&] { parsed(bad.first); }, FailsWith(bad.second)) << bad.first;

    // Broken syntax surfaces as the XML library's own exception, so a caller that catches only
    // libp::error would miss it.
    EXPECT_THROW(parsed(mapOf("<Path pos=1 />")), rapidxml::parse_error);
}

TEST(MapData, DeepNestingCannotExhaustTheStack)
{
    constexpr int Depth = 200'000;
    std::string nested;
    // The first half of the rounds opens elements and the second half closes them, so the text is
    // well formed and is refused for its depth alone.
    for (int i = 0; i < 2 * Depth; ++i)
        nested += i < Depth ? "<a>" : "</a>";

    EXPECT_THROW(parsed(mapOf(nested)), libp::error);
}

} // namespace
