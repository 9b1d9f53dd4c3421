#pragma once

#include "foundation/buffers/shared_buf.h"

#include <string>
#include <vector>

/// The one place where the game touches files: it reads the package, and keeps files in the writable folder.
class IoHandle {
public:
    static IoHandle* instance();

    /// The folders of the package, in the order in which they are searched.
    void setResourcePath(std::vector<std::string> folders);
    /// A file of the package. One that is missing or cannot be read gives no data, which the buffer refuses
    /// with its own error.
    libp::shared_buf loadResourceFile(const std::string& name);

    // The names below are of files in the writable folder.

    /// The buffer tests false if the file cannot be read.
    libp::shared_buf readBinaryFile(const std::string& name);
    /// Replaces the file in one step: after a failure or a power cut it holds the old bytes or the new.
    bool writeBinaryFile(const std::string& name, const void* data, int size);
    bool writeBinaryFile(const std::string& name, const libp::shared_buf& content);

    bool renameFile(const std::string& name, const std::string& newName);
    bool removeFile(const std::string& name);
    bool isFileExists(const std::string& name);

private:
    IoHandle() = default;
};
