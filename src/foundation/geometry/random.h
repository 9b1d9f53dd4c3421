#pragma once

namespace libp {

// Chance for decoration, never for secrets. Any thread may draw.

/// Uniform in [0, n], both ends included; `n` must not be negative.
int rand(int n);

/// Uniform in [0, x).
float randf(float x);

/// Makes the draws that follow repeatable, for tests. Without it every draw comes from the system's random
/// device and cannot be repeated.
void seed_random(unsigned seed);

} // namespace libp
