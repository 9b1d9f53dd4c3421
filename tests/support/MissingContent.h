#pragma once

#include <set>
#include <string>

namespace engine {
class Node;
}

/// Collects the texts and glyphs that the game asks for in vain, a line for each.
class MissingContent {
public:
    MissingContent();
    MissingContent(const MissingContent&) = delete;
    MissingContent& operator=(const MissingContent&) = delete;

    /// Lasts until the services are shut down, which must come before this object's end.
    void listenToTexts();
    /// Looks through the bitmap labels of a tree.
    void inspect(const engine::Node& root);
    /// What has been missing since the last call.
    std::set<std::string> take();

private:
    std::set<std::string> found;
    std::set<char32_t> knownCharacters;
};
