/*
 * Maps names of maps, solutions and plans to files under one folder and reads or writes them
 * whole. Listing walks that folder and turns paths into names; the typed functions turn names back
 * into paths and go through readFile and writeFile, where a failure becomes an exception.
 */
#include "maps/MapFiles.h"

#include "foundation/buffers/file.h"
#include "foundation/error.h"

#include <algorithm>
#include <filesystem>

namespace maps {
namespace {

namespace fs = std::filesystem;

fs::path folder()
{
    return QUANTIVER_MAPS_DIR;
}

std::vector<std::string> namesOf(const std::string& prefix, const std::string& extension)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder())) {
        // Made relative first and then stripped of its extension, so the prefix is compared with
        // the name and not with the path on disk.
        const std::string name = entry.path().lexically_relative(folder()).replace_extension().string();
        if (entry.path().extension() == extension && name.starts_with(prefix))
            names.push_back(name);
    }
    // A directory is walked in no promised order; sorting keeps listings the same everywhere.
    std::ranges::sort(names);
    return names;
}

std::string solutionPath(const std::string& name)
{
    // Only the last part of the name is kept, so "single/single_0_3" has its solution in
    // "solutions/single_0_3.txt". File names of maps must therefore be unique across folders.
    return "solutions/" + fs::path(name).filename().string() + ".txt";
}

} // namespace

std::vector<std::string> mapNames(const std::string& prefix)
{
    return namesOf(prefix, ".xml");
}

std::string readFile(const std::string& path)
{
    const libp::shared_buf text = libp::file_readtext(folder() / path);
    if (!text)
        throw libp::error("maps::readFile() cannot read " + path);
    return text.make_str().c_str();
}

void writeFile(const std::string& path, const std::string& text)
{
    // Lets a map be written into a folder that does not exist yet; an existing one is left as it
    // is.
    fs::create_directories((folder() / path).parent_path());
    if (!libp::file_writetext(folder() / path, text.c_str()))
        throw libp::error("maps::writeFile() cannot write " + path);
}

std::string readMap(const std::string& name)
{
    return readFile(name + ".xml");
}

void writeMap(const std::string& name, const std::string& text)
{
    writeFile(name + ".xml", text);
}

Solution readSolution(const std::string& name)
{
    return Solution::parse(readFile(solutionPath(name)));
}

void writeSolution(const std::string& name, const Solution& solution)
{
    writeFile(solutionPath(name), solution.text());
}

std::vector<std::string> readPlans()
{
    std::vector<std::string> texts;
    for (const std::string& name : namesOf("plans/", ".txt"))
        texts.push_back(readFile(name + ".txt"));
    return texts;
}

} // namespace maps
