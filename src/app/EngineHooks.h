#pragma once

// The life cycle for a host that loads the game as a C library. A C++ program makes a `GameApplication`
// itself.
extern "C" {

/// Makes the application, which lives until the process ends. Call it once, before anything else.
void quantiver_on_init(const char* packageFolder, const char* profileFolder);

void quantiver_on_background();
void quantiver_on_foreground();

} // extern "C"
