/*
 * Turns package names into paths and reads whole files, using settings held by one shared
 * instance. read() relies on locate() and that on find(), so all three follow the same search
 * order.
 */
#include "engine/files/Files.h"

#include "foundation/error.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Joining an empty name adds a separator only where one is missing: "data" and "data/" both become
// "data/", and an empty folder stays empty.
std::string withSeparator(const std::string& folder)
{
    return (fs::path(folder) / "").string();
}

} // namespace

Files& Files::instance()
{
    static Files files;
    return files;
}

void Files::reset()
{
    *this = {};
}

void Files::setPackagePath(const std::string& folder)
{
    packagePath = withSeparator(folder);
}

void Files::setSearchPaths(std::vector<std::string> folders)
{
    searchPaths = std::move(folders);
}

void Files::setWritablePath(const std::string& folder)
{
    std::error_code failure;
    // The return value is also false for a folder that already exists, so only the error code
    // tells of failure. The old writable path survives a throw.
    fs::create_directories(folder, failure);
    if (failure)
        throw libp::error("Files::setWritablePath() cannot create " + folder + ": " + failure.message());
    writablePath = withSeparator(folder);
}

std::optional<std::string> Files::find(const std::string& name) const
{
    const fs::path package = packagePath;
    for (const std::string& folder : searchPaths) {
        // Joining with an absolute name discards everything before it, which is how such a name
        // stands for itself.
        if (std::string path = package / folder / name; exists(path))
            return path;
    }
    if (std::string path = package / name; exists(path))
        return path;
    return std::nullopt;
}

std::string Files::locate(const std::string& name) const
{
    if (auto path = find(name))
        return *path;
    throw libp::error("Files::locate() " + name + " is not in the package " + packagePath);
}

libp::shared_buf Files::read(const std::string& name) const
{
    const std::string path = locate(name);
    // Opening at the end makes tellg() report the size. A failed open yields -1, which no buffer
    // length equals, so the check below throws.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = file.tellg();
    libp::shared_buf bytes;
    if (size > 0 && size <= libp::shared_buf::MaxCapacity)
        bytes = libp::shared_buf(std::malloc(size), static_cast<int>(size), static_cast<int>(size));
    if (bytes.length() != size || !file.seekg(0).read(bytes.get(), size))
        throw libp::error("Files::read() cannot read " + path);
    return bytes;
}

bool Files::exists(const std::string& path)
{
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool Files::remove(const std::string& path)
{
    std::error_code ignored;
    // fs::remove() would also delete an empty folder; exists() limits this to regular files.
    return exists(path) && fs::remove(path, ignored);
}

} // namespace engine
