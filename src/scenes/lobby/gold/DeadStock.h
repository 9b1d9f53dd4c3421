#pragma once

class BaseSceneEx;

namespace lobby {

/// Marks with a skull each place where an invader has died, if there are any. A touch anywhere then collects
/// the gold that they left.
void showDeadStock(BaseSceneEx& scene);

} // namespace lobby
