/*
 * Reads package files through the engine's search paths, and reads, writes, renames and removes
 * files in the writable folder. Package reads log a failure and give no data, while a write goes
 * through a draft file that takes the real name once it is complete.
 */
#include "services/files/IoHandle.h"

#include "engine/files/Files.h"
#include "foundation/buffers/file.h"
#include "foundation/error.h"
#include "foundation/log.h"
#include "net/socket/Descriptor.h"

#include <fcntl.h>

#include <cstdio>

using engine::Files;

namespace {

std::string writablePath(const std::string& name)
{
    // The name is appended without a separator, so the folder's path has to end with one.
    return Files::instance().getWritablePath() + name;
}

/// Waits until a file, or a folder's list of names, is on the disk.
bool syncToDisk(const std::string& name)
{
    libp::Descriptor file;
    // Read-only access is enough for fsync, and it also lets a folder be opened.
    file.reset(::open(writablePath(name).c_str(), O_RDONLY | O_CLOEXEC));
    return file && ::fsync(file.get()) == 0;
}

} // namespace

IoHandle* IoHandle::instance()
{
    static IoHandle handle;
    return &handle;
}

void IoHandle::setResourcePath(std::vector<std::string> folders)
{
    folders.emplace_back("not_used_stub_path");
    Files::instance().setSearchPaths(std::move(folders));
}

libp::shared_buf IoHandle::loadResourceFile(const std::string& name)
{
    const Files& files = Files::instance();
    if (!files.find(name)) {
        libp::log("IoHandle::loadResourceFile() %0 is not in the package", name);
    } else {
        try {
            return files.read(name);
        } catch (const libp::error&) {
            libp::log("IoHandle::loadResourceFile() %0 cannot be read", name);
        }
    }
    // No data, which the buffer refuses with its own error.
    return {nullptr, 0, 0};
}

libp::shared_buf IoHandle::readBinaryFile(const std::string& name)
{
    return libp::file_readbinary(writablePath(name));
}

bool IoHandle::writeBinaryFile(const std::string& name, const void* data, int size)
{
    // The draft for "save" is "save.new" in the same folder, so the rename does not cross file
    // systems.
    const std::string draft = name + ".new";
    // The order matters: the draft's bytes must be on the disk before it takes the name, or a
    // power cut could leave the name on incomplete data. The first failure skips the remaining
    // steps.
    if (!libp::file_writebinary(writablePath(draft), data, size) || !syncToDisk(draft) ||
        !renameFile(draft, name)) {
        libp::log("IoHandle::writeBinaryFile() failed to write %0", name);
        removeFile(draft);
        return false;
    }
    // Syncs the folder itself, so that the rename lasts too. The result is ignored because the new
    // file is already in place.
    syncToDisk(".");
    return true;
}

bool IoHandle::writeBinaryFile(const std::string& name, const libp::shared_buf& content)
{
    return writeBinaryFile(name, content.get(), content.length());
}

bool IoHandle::renameFile(const std::string& name, const std::string& newName)
{
    // On POSIX systems this replaces an existing file of the new name.
    return std::rename(writablePath(name).c_str(), writablePath(newName).c_str()) == 0;
}

bool IoHandle::removeFile(const std::string& name)
{
    return Files::remove(writablePath(name));
}

bool IoHandle::isFileExists(const std::string& name)
{
    return Files::exists(writablePath(name));
}
