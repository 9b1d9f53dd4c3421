/*
 * Builds the lists of file names that the start-up scene loads, from fixed names and numbered
 * patterns, and counts the loading steps from those same lists. The sheets' names go into both
 * tablesAndMaps and textures, since each is read first into the ResourceBank and in a later phase
 * into the TextureBank.
 */
#include "scenes/startup/StartupFiles.h"

#include "builders/board/TrackSet.h"
#include "foundation/text/make_str.h"
#include "game/rules/AppConst.h"
#include "services/Sounds.h"
#include "ui/fonts/FontId.h"

#include <string_view>

namespace {

using Names = std::vector<std::string>;

constexpr int TemplateGroups = 2;
constexpr int TemplatesPerGroup = 18;

// A name added here adds two steps, because two lists take it; stepCount follows by itself.
Names sheetList()
{
    return {"sheet_dlg_shared.plist", "sheet_dlg_shared_frame.plist",
            "sheet_dlg_shop.plist",   "sheet_dlg_option.plist",
            "sheet_dlg_league.plist", "sheet_shared_ui.plist",
            "sheet_tutorial.plist",   "sheet_lobby.plist",
            "sheet_play.plist",       "sheet_play_ani.plist",
            "sheet_play_clear.plist", "sheet_play_bg.plist",
            "sheet_play_ready.plist", "sheet_play_wait.plist",
            "sheet_level.plist",      "sheet_level_ani.plist",
            "sheet_level_ui.plist",   "sheet_edit.plist",
            "sheet_event.plist"};
}

Names fontXmlList()
{
    return {"font_btn.xml", "font_planet.xml", "font_play_digit.xml", "font_level_digit.xml"};
}

void append(Names& names, const Names& more)
{
    names.insert(names.end(), more.begin(), more.end());
}

void appendSeries(Names& names, const std::string& pattern, int count)
{
    for (int index = 0; index < count; ++index)
        names.push_back(libp::make_str(pattern, index));
}

// One counter gives both numbers: with 18 in a group, index 20 has 20 / 18 = 1 and 20 % 18 = 2,
// which names template_1_2.xml. If countInGroup is 0 the loop never starts, so nothing is divided
// by it.
void appendGrid(Names& names, const std::string& pattern, int groups, int countInGroup)
{
    for (int index = 0; index < groups * countInGroup; ++index)
        names.push_back(libp::make_str(pattern, index / countInGroup, index % countInGroup));
}

} // namespace

Names StartupFiles::textFiles()
{
    Names names;
    for (const char* language : {"cn", "de", "en", "es", "fr", "ja", "ko", "ru", "it"})
        names.push_back(libp::make_str("locale_%0.ns", language));
    return names;
}

Names StartupFiles::sounds()
{
    Names names;
    for (const Sound::File sound : Sound::All) {
        // The string_view makes this a comparison of the text rather than of pointers.
        if (std::string_view(sound.get()) != Sound::StealGem.get())
            names.push_back(sound.get());
    }
    return names;
}

Names StartupFiles::tablesAndMaps()
{
    Names names{"replay_tutorial.ns"};
    append(names, sheetList());
    append(names, fontXmlList());
    appendSeries(names, "level_offset_%0.ns", AppConst::PlanetCount);
    appendGrid(names, "template_%0_%1.xml", TemplateGroups, TemplatesPerGroup);
    appendGrid(names, "single_%0_%1.xml", AppConst::PlanetCount, AppConst::LevelsPerPlanet);
    for (int set = 0; set < track_set::Count; ++set)
        names.push_back(track_set::sheetFile(set));
    return names;
}

Names StartupFiles::textures()
{
    Names names = sheetList();
    append(names, {"bg_level.jpg", "bg_level_brel.png"});
    return names;
}

// Has to equal the number of finishLoadingStep calls in a full start-up, or the percentage would
// not end at 100. The lists are built again here just for their sizes.
int StartupFiles::stepCount()
{
    constexpr int SignInSteps = 1;
    // The one taken off is FontId::Body, which initFonts skips.
    const auto laterFonts = std::size(FontId::All) - 1;
    return static_cast<int>(sounds().size() + tablesAndMaps().size() + textures().size() + laterFonts) +
           SignInSteps;
}
