#pragma once

extern "C" {

/// The nearest integer, halves away from zero, clamped to the range of a signed integer of 1, 2, 4 or 8
/// bytes. NaN gives 0.
int fconv_i1(float x);
int fconv_i2(float x);
int fconv_i4(float x);
long long fconv_i8(float x);
int lfconv_i1(double x);
int lfconv_i2(double x);
int lfconv_i4(double x);
long long lfconv_i8(double x);

/// The nearest integer, halves away from zero.
int fround(float x);
long long lfround(double x);

/// The multiple of `y` nearest to `x`; a half goes to the even multiple.
float froundex(float x, float y);
double lfroundex(double x, double y);

/// Equal within 0.0001 (float) or 1e-8 (double).
bool fequals(float a, float b);
bool lfequals(double a, double b);

/// Whether `x` is a multiple of `y`, within the same tolerances.
bool fdevided(float x, float y);
bool lfdevided(double x, double y);
}
