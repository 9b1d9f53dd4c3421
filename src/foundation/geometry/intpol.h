#pragma once

namespace libp {

enum intpol_type : int { intpol_linear, intpol_u, intpol_d, intpol_ud, intpol_du };

// Every curve runs from `a` at t = 0 to `b` at t = 1 and stays at its ends outside that range.

float intpol(float a, float b, float t);

/// Ease-out: fast start, slow end.
float intpolu(float a, float b, float t);

/// Ease-in: slow start, fast end.
float intpold(float a, float b, float t);

/// Ease-out to the midpoint, then ease-in.
float intpolud(float a, float b, float t);

/// Ease-in to the midpoint, then ease-out.
float intpoldu(float a, float b, float t);

/// An unknown type is linear.
float intpol(float a, float b, float t, intpol_type type);

} // namespace libp
