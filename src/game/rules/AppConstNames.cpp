/*
 * Supplies the fixed names of the game: languages, pictures, map templates and resource folders.
 * Picture names are either looked up in a table by index or built from a pattern and numbers. The
 * lists handed out by reference are static, so the references stay valid after the call.
 */
#include "foundation/text/make_str.h"
#include "game/rules/AppConst.h"
#include "game/rules/BalanceTables.h"

using balance::lookUp;

namespace {

using Name = libp::constant_string<char>;

} // namespace

const std::array<Name, 9>& AppConst::LocaleList()
{
    static constexpr std::array<Name, 9> Codes{"en", "fr", "de", "it", "es", "ru", "ja", "ko", "cn"};
    return Codes;
}

const std::array<libp::constant_string<char16_t>, 9>& AppConst::LocaleDescripionList()
{
    // Paired with `LocaleList` by position, so a language must be added, moved or removed in both:
    // "ko" and its name are both at index 7.
    static constexpr std::array<libp::constant_string<char16_t>, 9> Languages{
        u"English", u"Français", u"Deutsch", u"Italian", u"Español",
        u"Русский", u"日本語",   u"한국어",  u"中文"};
    return Languages;
}

Name AppConst::IconMineUpgrade(int kind)
{
    constexpr std::array<Name, 3> Icons{"dlg_mine_icon_capacity.png", "dlg_mine_icon_speed.png",
                                        "dlg_mine_icon_dead.png"};
    return lookUp(Icons, kind, "AppConst::IconMineUpgrade() index is not valid.");
}

Name AppConst::IconStartingItem(int item)
{
    constexpr std::array<Name, 4> Icons{"icon_starting_blade.png", "icon_starting_cannon.png",
                                        "icon_starting_cloak.png", "icon_starting_shield.png"};
    // Items are counted from `StartingItem::First`, which therefore picks the first icon.
    return lookUp(Icons, item, "AppConst::IconStartingItem() index is not valid.", StartingItem::First);
}

std::string AppConst::IconMonster(int kind, int level)
{
    return libp::make_str("char_enemy%0_%1.png", kind, ValueSpriteIndex(kind, level));
}

std::string AppConst::IconLeague(int league)
{
    constexpr std::array Ranks{"bronze", "silver", "gold", "diamond", "master"};
    constexpr int LeaguesPerRank = 3;

    balance::requireRange(league, LowestLeague, HighestLeague,
                          "AppConst::IconLeague() index is out of range.");
    // Five ranks of three leagues cover the whole range, so the index below stays inside `Ranks`.
    // League 8 is step 7: 7 / 3 picks "gold" and 7 % 3 + 1 gives 2, hence "rank_gold2.png".
    const int step = league - LowestLeague;
    const char* rank = Ranks[static_cast<std::size_t>(step / LeaguesPerRank)];
    return libp::make_str("rank_%0%1.png", rank, step % LeaguesPerRank + 1);
}

const std::array<Name, 4>& AppConst::ItemIconPath()
{
    static constexpr std::array<Name, 4> Icons{"icon_invisible.png", "icon_invincible.png", "icon_shield.png",
                                               "icon_cannon.png"};
    return Icons;
}

const std::array<int, 4>& AppConst::ItemIndexRedirection()
{
    static constexpr std::array Indices{1, 2, 3, 4};
    return Indices;
}

const std::array<int, AppConst::PlanetCount>& AppConst::PlanetImage()
{
    // The size is deduced from the entries, so a missing or extra one no longer matches the return
    // type and does not compile. Planet 0 shows picture 7.
    static constexpr std::array Pictures{7, 3, 0, 8, 6, 9, 4, 2, 5};
    return Pictures;
}

std::string AppConst::TextMapTemplate(int first, int second)
{
    return libp::make_str("template_%0_%1.xml", first, second);
}

std::vector<std::string> AppConst::ResourcePathList()
{
    return {"meta",   "fonts",         "sounds",           "maps", "maps/single", "maps/template",
            "images", "images/sheets", "images/sheets_set"};
}

Name AppConst::TextPlatformId()
{
    return "android";
}
