/*
 * Finds the texts that present an outfit attribute in one constant table, which the three
 * accessors search through a shared helper. A type without a row gets null for each text.
 */
#include "game/rules/OutfitAttribute.h"

#include "game/rules/MonsterKind.h"

#include <algorithm>
#include <array>

namespace {

struct Display {
    OutfitAttributeType type;
    const char* desc;
    const char* icon;
    const char* format = "%0%%";
};

// The resistances share one name key, so the icon alone tells them apart.
constexpr Display resistance(int kind, const char* icon)
{
    return {.type = resistanceAgainst(kind), .desc = "resistance", .icon = icon};
}

constexpr std::array Displays{
    Display{OutfitAttributeType::GemStealBonus, "gem_steal_bonus", "icon_skill_gem.png"},
    Display{OutfitAttributeType::AllResistance, "all_resistance", "icon_skill_resist_all.png"},
    resistance(MonsterKind::Walker, "icon_skill_resist0.png"),
    resistance(MonsterKind::Lurker, "icon_skill_resist1.png"),
    resistance(MonsterKind::Beamer, "icon_skill_resist2.png"),
    resistance(MonsterKind::Sprinter, "icon_skill_resist4.png"),
    resistance(MonsterKind::Turner, "icon_skill_resist6.png"),
    resistance(MonsterKind::Freezer, "icon_skill_resist10.png"),
    resistance(MonsterKind::Charger, "icon_skill_resist13.png"),
    resistance(MonsterKind::Launcher, "icon_skill_resist14.png"),
    resistance(MonsterKind::Hopper, "icon_skill_resist15.png"),
};

Display displayOf(OutfitAttributeType type)
{
    const auto found = std::ranges::find(Displays, type, &Display::type);
    // The nulls are spelled out because `format` would otherwise take its default pattern. The row
    // is returned by value, yet the pointers handed on stay valid, as they point at string
    // literals.
    return found != Displays.end() ? *found : Display{type, nullptr, nullptr, nullptr};
}

} // namespace

const char* OutfitAttribute::desc() const
{
    return displayOf(type).desc;
}

const char* OutfitAttribute::icon() const
{
    return displayOf(type).icon;
}

const char* OutfitAttribute::format() const
{
    return displayOf(type).format;
}
