/*
 * Reads one locale's texts into a single shared map and looks them up by key; a failed lookup
 * first notifies on_missing and then falls back to the key.
 */
#include "services/files/TextData.h"

#include "engine/text/FontLibrary.h"
#include "foundation/serializer/DynamicNetTextSerializer.h"
#include "services/files/ResourceBank.h"

TextData* TextData::instance()
{
    static TextData data;
    return &data;
}

void TextData::load(const std::string& language)
{
    texts.clear();
    // The fonts know Chinese as "zh-cn", while the file name keeps the short code: locale_cn.ns.
    engine::FontLibrary::instance().setLanguage(language == "cn" ? "zh-cn" : language);
    const libp::shared_buf file = ResourceBank::instance()->load(libp::make_str("locale_%0.ns", language));
    libp::Dynamic content = DynamicNetTextSerializer::instance()->deserialize(file.get());
    texts.move(content.cast<libp::DynamicMap<std::string>>());
}

std::string TextData::get(std::string_view key) const
{
    const auto found = texts.find(key);
    if (found != texts.end())
        return found->second.cast<std::string>();
    on_missing(key);
    return std::string(key);
}
