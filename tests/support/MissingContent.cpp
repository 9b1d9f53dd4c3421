/*
 * Gathers problem lines from three sources into one set: a callback for text keys, a walk over a
 * node tree, and the font library's list of missing characters. The set keeps a repeated line once
 * until `take` hands it over and empties it.
 */
#include "support/MissingContent.h"

#include "engine/text/FontLibrary.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"
#include "services/files/TextData.h"
#include "ui/fonts/IFontLabel.h"

#include <utility>

// Characters that were missing before this object was made count as known and are not reported.
MissingContent::MissingContent() : knownCharacters(engine::FontLibrary::instance().getMissingCharacters()) {}

void MissingContent::listenToTexts()
{
    TextData::instance()->on_missing +=
        [this](std::string_view key) { found.insert("no text for the key " + std::string(key)); };
}

/// A bitmap font puts a system label in the place of each glyph that it lacks.
void MissingContent::inspect(const engine::Node& root)
{
    const auto* label = dynamic_cast<const IFontLabel*>(&root);
    if (label && label->getInternalNode()) {
        for (const engine::Node* glyph : label->getInternalNode()->getChildren()) {
            if (const auto* standIn = dynamic_cast<const engine::Label*>(glyph))
                found.insert("a bitmap font lacks " + standIn->getText());
        }
    }
    for (const engine::Node* child : root.getChildren())
        inspect(*child);
}

std::set<std::string> MissingContent::take()
{
    for (const char32_t character : engine::FontLibrary::instance().getMissingCharacters()) {
        // The library's list is read whole at every call, so only a character that is new here
        // makes a line.
        if (knownCharacters.insert(character).second) {
            std::string problem = "no font has ";
            engine::appendCharacter(problem, character);
            found.insert(problem);
        }
    }
    return std::exchange(found, {});
}
