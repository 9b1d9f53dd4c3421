#pragma once

#include "gallery/Studio.h"

#include <functional>
#include <string>
#include <vector>

namespace gallery {

struct Picture {
    std::string name;
    /// Sets the scene. Unless it takes the picture itself, that is done two seconds later.
    std::function<void(Studio&)> arrange;
};

/// Adds pictures to the gallery as "<topic>_<name>". Each file in topics/ defines one:
///
///     const gallery::Topic Popups("popup", {
///         {"wait", [](Studio& studio) { studio.showDialog(NodeBuilder::createWaitPopup()); }},
///     });
class Topic {
public:
    Topic(const std::string& topic, const std::vector<Picture>& pictures);
};

/// The pictures of all topics, by name.
std::vector<Picture> allPictures();

} // namespace gallery
