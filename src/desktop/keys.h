#pragma once

namespace desktop {

/// Adds the desktop's keys to the running engine: F11 for the full screen, and the left and right arrows,
/// which touch the two control zones while a board is being played.
void bindKeys();

} // namespace desktop
