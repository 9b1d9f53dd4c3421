#pragma once

#include "foundation/buffers/shared_buf.h"

#include <string>

// Whole files, in binary mode. These functions report failure by their result and never throw.
namespace libp {

/// Whether the file can be opened for reading.
bool file_exists(const std::string& path);

/// The file's bytes, with the cursor at their end; `size` receives their count. If the file cannot be read in
/// full, the buffer tests false and `size` is left alone.
shared_buf file_readbinary(const std::string& path, int* size = nullptr);
/// The same with a zero appended, which counts in the buffer's length but not in `size`.
shared_buf file_readtext(const std::string& path, int* size = nullptr);

/// Replaces the file. False unless every byte was written; null data leaves the file alone.
bool file_writebinary(const std::string& path, const void* data, int size);
/// Writes the text without its terminator.
bool file_writetext(const std::string& path, const char* text);

} // namespace libp

// The package is read through the engine, so these two know no asset and always return 0.
extern "C" {
int asset_length(const char* name);
int asset_read(const char* name, void* destination);
}
