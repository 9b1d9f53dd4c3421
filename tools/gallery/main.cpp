#include "gallery/Topic.h"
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

int draw(const std::string& folder, const std::string& language, const std::string& word)
{
    std::vector<gallery::Picture> pictures = gallery::allPictures();
    std::erase_if(pictures,
                  [&](const auto& picture) { return picture.name.find(word) == std::string::npos; });
    if (pictures.empty()) {
        std::cerr << "No picture has \"" << word << "\" in its name.\n";
        return EXIT_FAILURE;
    }

    std::filesystem::create_directories(folder);
    gallery::Studio studio(language, folder);
    int status = EXIT_SUCCESS;
    for (const gallery::Picture& picture : pictures) {
        std::cout << picture.name << std::endl;
        for (const std::string& problem : studio.take(picture)) {
            std::cerr << picture.name << ": " << problem << '\n';
            status = EXIT_FAILURE;
        }
    }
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
    CLI11_PARSE(options, argc, argv);
    return draw(folder, language, word);
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
}
