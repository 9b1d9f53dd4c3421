#pragma once

extern "C" {

/// Hands one line to the program's log sink (see log_sink.h), from any thread. Never fails.
/// Returns 1 if the line was written; 0 if logging is off or there is no sink.
int logprint(const char* text);

/// Logging starts switched on.
void logprint_on();
void logprint_off();

/// Stack traces are not available: says so on the standard output and ends the process with status 1.
[[noreturn]] void logprint_stack();
}
