#pragma once

#include "foundation/buffers/shared_buf.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Finds and reads the files of the package, and knows the one folder that the game may write to.
class Files {
public:
    static Files& instance();

    /// Forgets the package, the search paths and the writable folder.
    void reset();

    void setPackagePath(const std::string& folder);
    /// Ends with a separator, or is empty for the working folder.
    const std::string& getPackagePath() const { return packagePath; }

    /// Folders of the package, searched in this order and before the package's own root.
    void setSearchPaths(std::vector<std::string> folders);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths; }

    /// Creates the folder if it is missing; throws if that fails.
    void setWritablePath(const std::string& folder);
    /// Ends with a separator, or is empty for the working folder.
    const std::string& getWritablePath() const { return writablePath; }

    /// Where a package file lies. An absolute name stands for itself.
    std::optional<std::string> find(const std::string& name) const;
    /// As find(), but a missing file throws an error that names it.
    std::string locate(const std::string& name) const;
    /// The whole of a package file, in a buffer of exactly its size; throws if it is missing or unreadable.
    libp::shared_buf read(const std::string& name) const;

    /// These two take a path as it stands, such as the writable path followed by a name.
    static bool exists(const std::string& path);
    static bool remove(const std::string& path);

private:
    std::string packagePath;
    std::string writablePath;
    std::vector<std::string> searchPaths;
};

} // namespace engine
