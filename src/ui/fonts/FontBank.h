#pragma once

#include "ui/fonts/IFont.h"

#include <memory>
#include <unordered_map>

/// The loaded fonts by `FontId`; `Helper::loadFont` fills it.
class FontBank {
public:
    /// The running engine's.
    static FontBank* instance();

    /// A font that has the id already stays.
    void add(int id, std::shared_ptr<IFont> font) { fonts.emplace(id, std::move(font)); }
    void remove(int id) { fonts.erase(id); }
    /// Throws `std::out_of_range` for a free id.
    IFont* get(int id) const { return fonts.at(id).get(); }

private:
    std::unordered_map<int, std::shared_ptr<IFont>> fonts;
};
