#pragma once

#include <functional>

namespace engine {

/// Hands `work` to the engine's thread, which runs it at the start of its next frame, in the order of
/// posting. Any thread may call it at any time.
void post(std::function<void()> work);

/// The engine's end of `post`.
class PostQueue {
public:
    /// Runs what has been posted so far; what that posts in turn waits for the next call.
    static void runPending();
    static void discardPending();
};

} // namespace engine
