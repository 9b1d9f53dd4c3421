#pragma once

namespace engine {

/// The keys that are reported. Letters and digits have their ASCII codes; see `keyOf`.
enum class Key {
    Back = 6, ///< Escape, or a device's back key.
    Backspace,
    Tab,
    Enter,
    Left,
    Right,
    Up,
    Down,
    F11,
    Space = ' ',
};

/// The key of a capital letter or a digit.
constexpr Key keyOf(char character)
{
    return static_cast<Key>(character);
}

} // namespace engine
