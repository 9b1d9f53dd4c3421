#pragma once

enum class OutfitAttributeType : int {
    None = 0,
    GemStealBonus = 100,
    /// Shown to the player, but reduces no damage.
    AllResistance = 101,
    /// The first of the resistances against one kind of monster; see `resistanceAgainst`.
    Resistance = 200,
};

/// The attribute that protects against one `MonsterKind`.
constexpr OutfitAttributeType resistanceAgainst(int kind)
{
    return static_cast<OutfitAttributeType>(static_cast<int>(OutfitAttributeType::Resistance) + kind);
}

/// A percentage that an outfit grants. Its three texts are null for a type that no outfit has.
struct OutfitAttribute {
    constexpr OutfitAttribute() = default;
    constexpr OutfitAttribute(OutfitAttributeType type, int value) : type(type), value(value) {}

    /// The key of the attribute's name in the localised texts.
    const char* desc() const;
    const char* icon() const;
    /// The pattern that shows `value`.
    const char* format() const;

    bool operator==(const OutfitAttribute&) const = default;

    OutfitAttributeType type = OutfitAttributeType::None;
    int value = 0;
};
