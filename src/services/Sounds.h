/*
 * Names the sound and music files of the package as compile-time constants, so that callers need
 * not spell out file names. The effects are also gathered in one array for code that has to go
 * through them all, while the music stands apart in its own namespace.
 */
#pragma once

#include "foundation/text/constant_string.h"

#include <array>

/// The package's sound effects.
namespace Sound {

using File = libp::constant_string<char>;

constexpr File None = "";
constexpr File Alert = "snd_alert.mp3";
constexpr File BuyMonster = "snd_buy_monster.mp3";
constexpr File Clear = "snd_clear.mp3";
constexpr File Click = "snd_click.mp3";
constexpr File Dead = "snd_dead.mp3";
constexpr File FuelUse = "snd_fuel_use.mp3";
constexpr File LeagueReward = "snd_league_reward.mp3";
constexpr File OutfitBuy = "snd_outfit_buy.mp3";
constexpr File Planet = "snd_planet.mp3";
constexpr File Reverse = "snd_reverse.mp3";
constexpr File Rotate = "snd_rotate.mp3";
constexpr File RubyHit = "snd_ruby_hit.mp3";
constexpr File RubySpin = "snd_ruby_spin.mp3";
constexpr File SellMonster = "snd_sell_monster.mp3";
constexpr File ShopTab = "snd_shop_tab.mp3";
constexpr File Slide = "snd_slide.mp3";
constexpr File Stamp = "snd_stamp.mp3";
constexpr File StealGem = "snd_steal_gem.mp3";
constexpr File TakeGem = "snd_take_gem.mp3";
constexpr File TakeStorage = "snd_take_storage.mp3";
constexpr File TierDown = "snd_tier_down.mp3";
constexpr File TierUp = "snd_tier_up.mp3";
constexpr File UfoBegin = "snd_ufo_begin.mp3";
constexpr File UfoEnd = "snd_ufo_end.mp3";
constexpr File UfoCompleted = "snd_ufo_completed.mp3";
constexpr File UfoMine = "snd_ufo_mine.mp3";
constexpr File UfoMonster = "snd_ufo_monster.mp3";

// Holds the 27 effects above and leaves out None. Nothing ties the list to the constants, so a new
// effect must be added here by hand or code that walks the array will miss it.
inline constexpr std::array All{
    Alert,   BuyMonster,  Clear,    Click,    Dead,        FuelUse, LeagueReward, OutfitBuy, Planet,
    Reverse, Rotate,      RubyHit,  RubySpin, SellMonster, ShopTab, Slide,        Stamp,     StealGem,
    TakeGem, TakeStorage, TierDown, TierUp,   UfoBegin,    UfoEnd,  UfoCompleted, UfoMine,   UfoMonster};

} // namespace Sound

namespace Music {

// These share the type of the effects but are not in Sound::All, so code that walks that array
// does not meet them.
constexpr Sound::File Lobby = "bgm_lobby.mp3";
constexpr Sound::File Play = "bgm_play.mp3";

} // namespace Music
