#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {

/// The system's outline fonts, ranked by how well they stand for a family in a language.
class InstalledFonts {
public:
    struct File {
        std::string path;
        /// Which face of a collection.
        int index = 0;
    };

    InstalledFonts(const std::string& family, const std::string& language);
    ~InstalledFonts();

    std::optional<File> findFirstWith(char32_t character) const;

private:
    struct Ranking;
    std::unique_ptr<Ranking> ranking;
};

} // namespace engine
