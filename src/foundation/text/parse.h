#pragma once

namespace libp {

/// Accepts exactly "true" and "false"; throws `error` otherwise.
bool parse_bool(const char* text);

/// The number at the start of the text, in the syntax of numbers/scan.h; throws `error` if there is none.
int parse_i4(const char* text);
long long parse_i8(const char* text);
float parse_f4(const char* text);
double parse_f8(const char* text);

} // namespace libp
