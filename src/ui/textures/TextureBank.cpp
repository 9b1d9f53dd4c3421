/*
 * Keeps textures by key and registers the frames of sheets with the engine's frame cache. Loading
 * picks the sheet or the image path from the key's extension; a sheet's table is scanned here for
 * its frame names before the engine gets it. The bank-wide set of names mirrors the names held by
 * the entries, so loading and unloading must change both together. Making a sprite consults that
 * set first and the entries second.
 */
#include "ui/textures/TextureBank.h"

#include "engine/app/Director.h"
#include "engine/render/SpriteFrameCache.h"
#include "foundation/error.h"
#include "foundation/text/make_str.h"
#include "services/files/ResourceBank.h"

#include <algorithm>
#include <cctype>
#include <string_view>

using engine::PixelFormat;
using engine::SpriteFrameCache;

namespace {

// Matches anywhere in the key. Callers test this before isImage, so a key that contains both
// extensions counts as a sheet.
bool isSheet(const std::string& key)
{
    return key.find(".plist") != std::string::npos;
}

bool isImage(const std::string& key)
{
    return key.find(".jpg") != std::string::npos || key.find(".png") != std::string::npos;
}

std::string_view tableOf(const std::string& key)
{
    return ResourceBank::instance()->load(key).get();
}

/// The table's keys that are letters, digits and underscores followed by ".png".
std::vector<std::string> frameNamesIn(std::string_view table)
{
    constexpr std::string_view Opening = "<key>";
    // Takes an unsigned char because std::isalnum is undefined for negative values, which a plain
    // char may have.
    const auto inName = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };

    std::vector<std::string> names;
    // Each turn cuts the table just past the next opening tag, so the search moves on even when a
    // key is skipped. "<key>hero_1.png</key>" yields "hero_1.png"; "<key>frames</key>" yields
    // nothing, as ".png</key>" does not follow the stem.
    for (auto key = table.find(Opening); key != std::string_view::npos; key = table.find(Opening)) {
        table.remove_prefix(key + Opening.size());
        const std::string stem(table.begin(), std::ranges::find_if_not(table, inName));
        if (!stem.empty() && table.substr(stem.size()).starts_with(".png</key>"))
            names.push_back(stem + ".png");
    }
    return names;
}

// Replaces the loader's error with one that names the file.
engine::Ref<engine::Texture> make_image(const std::string& name, PixelFormat format)
{
    try {
        return engine::Texture::createFromFile(name, format);
    } catch (const libp::error&) {
        throw libp::error(libp::make_str("TextureBank:make_image() failed to load. %0", name));
    }
}

} // namespace

TextureBank* TextureBank::instance()
{
    return &engine::Director::instance().shared<TextureBank>();
}

void TextureBank::load(const std::string& key, PixelFormat format)
{
    if (key.empty())
        throw libp::error("TextureBank:load() key is null.");
    if (entries.contains(key))
        throw libp::error(libp::make_str("TextureBank:load() key is duplicated: %0", key));

    if (isSheet(key))
        loadsheet(key, format);
    else if (isImage(key))
        loadimage(key, format);
    else
        throw libp::error(libp::make_str("TextureBank:load() key type is invalid: %0", key));
}

void TextureBank::loadsheet(const std::string& key, PixelFormat format)
{
    const std::string_view table = tableOf(key);
    SpriteSheetInfo sheet;
    // Refuses a name held by another sheet or repeated within this table. This runs before the
    // texture is made, while nothing has been registered yet.
    for (const std::string& name : frameNamesIn(table)) {
        if (frameNames.contains(name) || !sheet.frameNames.insert(name).second)
            throw libp::error(libp::make_str("TextureBank:load() sprite is duplicated!: %0", name));
    }
    // "x.plist" draws on "x.png".
    sheet.texture = make_image(key.substr(0, key.size() - std::string_view("plist").size()) + "png", format);
    SpriteFrameCache::instance().addSheet(table, *sheet.texture);

    // Only now: a name left behind by a failed load would refuse the sheet for good, and `make` would look
    // for a frame that the engine never got.
    frameNames.insert(sheet.frameNames.begin(), sheet.frameNames.end());
    // Comes after the names are copied, because the move empties the sheet.
    entries.emplace(key, std::move(sheet));
}

// Adds no frame names: make finds an image by its key among the entries.
void TextureBank::loadimage(const std::string& key, PixelFormat format)
{
    entries.emplace(key, SpriteSheetInfo{.texture = make_image(key, format)});
}

void TextureBank::unload(const std::string& key)
{
    // Extracting removes the entry but keeps its names and texture alive until the return; an
    // unknown key gives an empty handle.
    const auto entry = entries.extract(key);
    if (!entry || !isSheet(key))
        return;
    // Frame names are unique across sheets, so this cannot drop a name that another sheet still
    // needs.
    for (const std::string& name : entry.mapped().frameNames)
        frameNames.erase(name);
    SpriteFrameCache::instance().removeSheet(tableOf(key));
}

void TextureBank::clear()
{
    engine::Director::instance().purgeCaches();
    entries.clear();
    frameNames.clear();
}

void TextureBank::reload()
{
    engine::Director::instance().purgeCaches();
    // The textures held by the entries are reused; images have no frames to register and are
    // passed over.
    for (const auto& [key, entry] : entries) {
        if (isSheet(key))
            SpriteFrameCache::instance().addSheet(tableOf(key), *entry.texture);
    }
}

// For a sheet's key this is the texture that all its frames share.
engine::Texture* TextureBank::get(const std::string& key) const
{
    const auto entry = entries.find(key);
    return entry == entries.end() ? nullptr : entry->second.texture.get();
}

// A frame wins over an image whose key is the same.
engine::Sprite* TextureBank::make(const std::string& name) const
{
    if (frameNames.contains(name))
        return engine::Sprite::createFromFrame(name);
    // A sheet's key counts as not found, so its whole texture is never drawn as one sprite.
    engine::Texture* image = isSheet(name) ? nullptr : get(name);
    if (!image)
        throw libp::error(libp::make_str("TextureBank:make() sprite %0 is not exists!", name));
    return engine::Sprite::create(image);
}
