#pragma once

// Each scanner reads the number at the very start of a text and returns how many characters it took, or 0 if
// no valid number starts there. What follows the number is not looked at.
extern "C" {

/// Decimal without "+" or leading zeros, within the type's range; or "0x" and the bit pattern in hexadecimal.
int scan_i4(const char* text, int* out);
int scan_i8(const char* text, long long* out);

/// Needs digits on both sides of a point. An exponent needs its sign, and a single digit before the point.
/// Only the first 9 (float) or 18 (double) significant digits count.
int scan_f4(const char* text, float* out);
int scan_f8(const char* text, double* out);
}
