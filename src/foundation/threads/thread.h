#pragma once

#include <functional>

namespace libp {

/// Runs a copy of `body` on a detached thread. Nothing waits for it, so it must own all it uses.
void run(const std::function<void()>& body);

void sleep(long long ms);

/// Gives up the rest of the time slice; 0 on success.
int yield();

} // namespace libp
