#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

/// A new, empty folder that is deleted with everything in it when the object goes.
class TempFolder {
public:
    TempFolder() : folder(std::filesystem::temp_directory_path() / "quantiver-XXXXXX")
    {
        if (!mkdtemp(folder.data()))
            throw std::runtime_error("cannot create " + folder);
    }

    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    /// The path of a file in the folder; without a name, of the folder with a closing separator.
    std::string path(const std::string& name = "") const { return folder + "/" + name; }

    /// Also creates the folders in `name`.
    void write(const std::string& name, std::string_view bytes) const
    {
        std::filesystem::create_directories(std::filesystem::path(path(name)).parent_path());
        std::ofstream(path(name), std::ios::binary) << bytes;
    }

private:
    std::string folder;
};
