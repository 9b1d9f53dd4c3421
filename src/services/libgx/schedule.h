#pragma once

#include <functional>

namespace libgx {

/// Has the engine's thread run `work` at the start of its next frame. Any thread may call it.
/// Unlike a frame task, the work outlives every node: it must own what it uses.
void schedule(const std::function<void()>& work);

/// The same, once `delay` milliseconds have passed. They pass in the background too.
void schedule(long long delay, const std::function<void()>& work);

} // namespace libgx
