#pragma once

#include <functional>

namespace libgx {

/// Has the engine's thread run `work` at the start of its next frame. Any thread may call it.
/// Unlike a frame task, the work outlives every node: it must own what it uses.
void schedule(const std::function<void()>& work);

/// The same, once `delay` milliseconds have passed: a thread of its own sleeps through them on the system's
/// clock, in the background too, and then hands a copy of `work` over.
void schedule(long long delay, const std::function<void()>& work);

} // namespace libgx
