/*
 * Collects the pictures of all topics as their global objects are constructed, and hands out a
 * copy sorted by name.
 */
#include "gallery/Topic.h"

#include <algorithm>

namespace gallery {
namespace {

std::vector<Picture>& registry()
{
    // Created on first use, because topics in other files may register before this file's globals
    // exist.
    static std::vector<Picture> pictures;
    return pictures;
}

} // namespace

Topic::Topic(const std::string& topic, const std::vector<Picture>& pictures)
{
    for (const Picture& picture : pictures)
        registry().push_back({topic + "_" + picture.name, picture.arrange});
}

std::vector<Picture> allPictures()
{
    std::vector<Picture> pictures = registry();
    std::ranges::sort(pictures, {}, &Picture::name);
    return pictures;
}

} // namespace gallery
