#pragma once

namespace engine {

/// How the lines of a text stand to each other.
enum class TextAlignment { Left, Center, Right };

} // namespace engine
