/*
 * Arranges each gallery picture in a fresh scene, checks it for missing content and writes it as a
 * PNG file if there is a folder. take() resets the shared settings and session, runs the picture's
 * own function and, unless that called snap() or film(), lets the scene settle and takes one shot.
 * The current name and the `taken` flag link these calls, so pictures are taken one at a time.
 */
#include "gallery/Studio.h"

#include "engine/images/Image.h"
#include "foundation/geometry/random.h"
#include "gallery/Topic.h"
#include "services/session/AppConf.h"
#include "services/session/VolatileData.h"
#include "support/SampleUser.h"

using engine::Image;
using engine::Node;

namespace gallery {
namespace {

constexpr float SettlingSeconds = 2;
constexpr int ShadowOpacity = 128;
constexpr int WidestFilm = 2000;
constexpr int FilmGap = 4;

/// Copies the part of `screen` that the strip keeps to a place in `sheet`.
void copyShot(const Image& screen, const Film& strip, Image& sheet, int left, int top)
{
    // Image rows count downwards while the offset counts upwards, hence the minus. On a 960 by 640
    // screen, an area of 320 by 320 with offset (0, 100) starts at (320, 60).
    const engine::Vec2 corner =
        engine::visibleSize().center() + engine::Vec2(strip.offset.x, -strip.offset.y) - strip.area.center();
    const engine::PixelRect wanted{static_cast<int>(corner.x), static_cast<int>(corner.y),
                                   static_cast<int>(strip.area.width), static_cast<int>(strip.area.height)};
    // An area may reach past the screen. Only the visible part is copied, to its place within the
    // wanted area, so the rest of the shot stays untouched.
    const auto seen = engine::intersection(wanted, {0, 0, screen.getWidth(), screen.getHeight()});
    for (int y = seen.y; y < seen.y + seen.height; ++y) {
        for (int x = seen.x; x < seen.x + seen.width; ++x)
            std::ranges::copy(screen.pixel(x, y),
                              sheet.pixel(left + x - wanted.x, top + y - wanted.y).begin());
    }
}

} // namespace

Studio::Studio(std::string pictureLanguage, std::optional<std::string> outputFolder)
    : language(std::move(pictureLanguage)), folder(std::move(outputFolder))
{
    missing.listenToTexts();
}

std::set<std::string> Studio::take(const Picture& picture)
{
    name = picture.name;
    taken = false;
    std::set<std::string> problems;
    try {
        // Inside the try block, so that a failed reset is reported for this picture and the next
        // one can still be taken.
        reset();
        picture.arrange(*this);
        if (!taken) {
            stepFor(SettlingSeconds);
            snap();
        }
    } catch (const std::exception& failure) {
        problems.insert(failure.what());
    }

    // Also reached after an exception, so one picture can report both the error and missing
    // content.
    problems.merge(missing.take());
    return problems;
}

void Studio::reset()
{
    input().cancelTouches();
    run(engine::Scene::create());
    // Needed before put(), which centres the background in the scene.
    scene().setContentSize(engine::visibleSize());
    put(engine::Sprite::createFromFile("bg_play_set0.jpg"));

    // The same seed for each picture keeps its random choices independent of the pictures taken
    // before it.
    libp::seed_random(1);
    AppConf::instance()->reset();
    AppConf::instance()->setDefault();
    switchLanguage(language);
    VolatileData& session = *VolatileData::instance();
    // Nothing here unloads the sheets, so the record of them is carried across the session's
    // reset.
    const int loadedSheets = session.sheets_set();
    session.reset();
    session.sheets_set(loadedSheets);
    session.localuser_update(sampleUser());
}

LocalUserDataBaseRef<false> Studio::user()
{
    return VolatileData::instance()->localuser();
}

void Studio::addShadow()
{
    put(libgx::createRectangle(engine::visibleSize(), engine::colors::Black, ShadowOpacity));
}

void Studio::run(engine::Scene* whole)
{
    director.runScene(whole);
    // A step of no length puts the scene in place without letting its animations advance.
    director.step(0);
}

void Studio::snap(const std::string& suffix)
{
    taken = true;
    missing.inspect(scene());
    if (folder)
        director.capture().savePng(pathOf(suffix));
}

void Studio::film(const Film& strip, const std::string& suffix)
{
    taken = true;
    const int width = static_cast<int>(strip.area.width) + FilmGap;
    const int height = static_cast<int>(strip.area.height) + FilmGap;
    // With the default film a shot takes 324 pixels, so 6 fit into 2000. Eight shots then make 2
    // rows of 4, a sheet of 1292 by 644. An area wider than the limit still gets one shot per row.
    const int rows = 1 + (strip.shots - 1) / std::max(WidestFilm / width, 1);
    const int columns = 1 + (strip.shots - 1) / rows;
    Image sheet(columns * width - FilmGap, rows * height - FilmGap);

    const float framesApart =
        strip.seconds / engine::Director::FrameSeconds / static_cast<float>(std::max(strip.shots - 1, 1));
    director.step(0);
    for (int shot = 0, frame = 0; shot < strip.shots; ++shot) {
        // The frame is rounded from the start of the strip, so rounding errors don't add up. At 60
        // frames a second, 8 shots over one second fall on frames 0, 9, 17, 26 and so on up to 60.
        for (; frame < std::lround(framesApart * static_cast<float>(shot)); ++frame)
            step();
        missing.inspect(scene());
        if (folder)
            copyShot(director.capture(), strip, sheet, shot % columns * width, shot / columns * height);
    }
    if (folder)
        sheet.savePng(pathOf(suffix));
}

std::string Studio::pathOf(const std::string& suffix) const
{
    // Needs a folder, which both callers check first.
    return *folder + "/" + name + (suffix.empty() ? "" : "_" + suffix) + ".png";
}

} // namespace gallery
