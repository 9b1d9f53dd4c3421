/*
 * Command-line program that draws the registered pictures and tours into a folder. main() reads
 * the options, and draw() selects entries by name, takes them in turn and prints their problems. A
 * problem makes the exit status a failure but doesn't stop the remaining entries.
 */
#include "gallery/Topic.h"
#include "gallery/Tour.h"
#include "game/rules/AppConst.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>

namespace {

std::vector<std::string> languages()
{
    std::vector<std::string> codes;
    for (const auto& code : AppConst::LocaleList())
        codes.push_back(code.make_str());
    return codes;
}

template <class Entry>
std::vector<Entry> withWord(std::vector<Entry> entries, const std::string& word)
{
    // An empty word is found in every name, so without --only nothing is dropped.
    std::erase_if(entries, [&](const Entry& entry) { return entry.name.find(word) == std::string::npos; });
    return entries;
}

int draw(const std::string& folder, const std::string& language, const std::string& word)
{
    const auto pictures = withWord(gallery::allPictures(), word);
    const auto tours = withWord(gallery::allTours(), word);
    if (pictures.empty() && tours.empty()) {
        std::cerr << "No picture or tour has \"" << word << "\" in its name.\n";
        return EXIT_FAILURE;
    }

    // Comes after the check above, so a mistyped word creates no folder.
    std::filesystem::create_directories(folder);
    int status = EXIT_SUCCESS;
    const auto report = [&](const std::string& name, const std::set<std::string>& problems) {
        std::cout << name << std::endl;
        for (const std::string& problem : problems) {
            std::cerr << name << ": " << problem << '\n';
            status = EXIT_FAILURE;
        }
    };
    if (!pictures.empty()) {
        // The studio lives only in this block, because none may exist while a tour is played.
        gallery::Studio studio(language, folder);
        for (const gallery::Picture& picture : pictures)
            report(picture.name, studio.take(picture));
    }
    for (const gallery::Tour& tour : tours)
        report(tour.name, tour.take(language, folder));
    return status;
}

} // namespace

int main(int argc, char** argv)
try {
    std::string folder;
    std::string language = "en";
    std::string word;
    CLI::App options("Draws the game's screens and dialogs into PNG files.");
    options.add_option("DIR", folder, "Where the pictures go")->required();
    options.add_option("--locale", language, "The language of the texts")->check(CLI::IsMember(languages()));
    options.add_option("--only", word, "Only the pictures with this word in their name");
    // Returns from main() by itself after a parsing error or a request for help.
    CLI11_PARSE(options, argc, argv);
    return draw(folder, language, word);
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
}
