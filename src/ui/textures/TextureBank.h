#pragma once

#include "engine/nodes/Sprite.h"
#include "foundation/text/constant_string.h"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

/// Owns the loaded sheets (".plist") and images (".png", ".jpg"), and makes sprites of them by name. Sprites
/// stay drawable when their key is unloaded.
class TextureBank {
public:
    /// The running engine's.
    static TextureBank* instance();

    /// Throws, changing nothing, if the key is loaded or unreadable or repeats another sheet's frame.
    void load(const std::string& key, engine::PixelFormat format = engine::PixelFormat::Automatic);
    /// Ignores a key that is not loaded.
    void unload(const std::string& key);
    void clear();
    /// Empties the engine's caches and registers the loaded sheets with it again.
    void reload();

    /// Null for a key that is not loaded.
    engine::Texture* get(const std::string& key) const;

    /// A frame of any sheet, or else a whole image; throws if there is neither.
    engine::Sprite* make(const std::string& name) const;
    engine::Sprite* make(libp::constant_string<char> name) const { return make(name.make_str()); }
    template <std::size_t N>
    engine::Sprite* make(const char (&name)[N]) const
    {
        return make(std::string(name));
    }

private:
    struct SpriteSheetInfo {
        std::unordered_set<std::string> frameNames; ///< Empty for an image.
        engine::Ref<engine::Texture> texture;
    };

    void loadsheet(const std::string& key, engine::PixelFormat format);
    void loadimage(const std::string& key, engine::PixelFormat format);

    std::unordered_set<std::string> frameNames;
    std::unordered_map<std::string, SpriteSheetInfo> entries;
};
