#pragma once

/// Where `pattern` first occurs in `text`; null if it does not, or if either is null.
extern "C" const char* findtext(const char* text, const char* pattern);
