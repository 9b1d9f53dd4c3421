/*
 * Builds the gallery's pictures and tours in each locale and expects an empty list of problems
 * back from `take`. One parameterised suite goes over languages, the other over each pair of tour
 * and language. The plain tests look at the means: picture names must not clash, missing things
 * must be reported, and a studio given a folder must write image files there.
 */
#include "builders/dialogs/TextNodes.h"
#include "engine/actions/Actions.h"
#include "engine/images/Image.h"
#include "gallery/Topic.h"
#include "gallery/Tour.h"
#include "game/rules/AppConst.h"

#include <gmock/gmock.h>

using gallery::Picture;
using gallery::Studio;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class GalleryIn : public testing::TestWithParam<libp::constant_string<char>> {};

TEST_P(GalleryIn, EveryPictureHasItsFramesTextsAndGlyphs)
{
    const std::vector<Picture> pictures = gallery::allPictures();
    ASSERT_FALSE(pictures.empty());
    Studio studio(GetParam().make_str());
    // One studio serves all pictures of a language. EXPECT rather than ASSERT lets the loop go on
    // after a failure, so that one run names each faulty picture.
    for (const Picture& picture : pictures)
        EXPECT_THAT(studio.take(picture), IsEmpty()) << picture.name;
}

INSTANTIATE_TEST_SUITE_P(Language, GalleryIn, testing::ValuesIn(AppConst::LocaleList()),
                         [](const auto& language) { return language.param.make_str(); });

class TourIn : public testing::TestWithParam<std::tuple<gallery::Tour, libp::constant_string<char>>> {};

TEST_P(TourIn, HasItsFramesTextsAndGlyphs)
{
    EXPECT_THAT(std::get<0>(GetParam()).take(std::get<1>(GetParam()).make_str()), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Language, TourIn,
                         testing::Combine(testing::ValuesIn(gallery::allTours()),
                                          testing::ValuesIn(AppConst::LocaleList())),
                         [](const auto& pair) {
                             // GoogleTest needs unique names of letters, digits and underscores,
                             // so a tour's name must keep to these too.
                             return std::get<0>(pair.param).name + "_" + std::get<1>(pair.param).make_str();
                         });

TEST(Gallery, NoPictureOverwritesAnother)
{
    const std::vector<Picture> pictures = gallery::allPictures();
    // Only neighbours are compared, so two equal names are found only if the list keeps them side
    // by side. The message below is evaluated only on failure, when `twin` is not the end.
    const auto twin = std::ranges::adjacent_find(pictures, {}, &Picture::name);
    EXPECT_EQ(twin, pictures.end()) << twin->name;
}

TEST(Gallery, ReportsWhatIsMissing)
{
    Studio studio("en");
    const auto problemsOf = [&](const std::function<engine::Node*()>& build) {
        return studio.take({"sample", [&](Studio&) { studio.put(build()); }});
    };

    EXPECT_THAT(problemsOf([] { return createSprite("nothing.png"); }),
                ElementsAre(HasSubstr("nothing.png")));
    EXPECT_THAT(problemsOf([] { return NodeBuilder::buildLocalizedTextNode(FontId::Body, "no_key"); }),
                ElementsAre("no text for the key no_key"));
    EXPECT_THAT(problemsOf([] { return NodeBuilder::buildTextNode(FontId::Digits, "12Ж"); }),
                ElementsAre("a bitmap font lacks Ж"));
    EXPECT_THAT(problemsOf([] { return NodeBuilder::buildTextNode(FontId::Body, "\U0010FFFD"); }),
                ElementsAre(HasSubstr("no font has")));
    // Nothing is missing here, so the same studio must not carry over problems from the takes
    // before.
    EXPECT_THAT(problemsOf([] { return createNumber(12); }), IsEmpty());
}

TEST(Gallery, WritesScreensAndFilmStrips)
{
    const TempFolder folder;
    Studio studio("en", folder.path());
    const auto growingSquare = [](Studio& set) {
        engine::Node* square = set.put(libgx::createRectangle({80, 80}, engine::colors::Red));
        square->setScale(0);
        square->run(engine::scaleTo(1, 1));
        set.film({.shots = 2, .area = {100, 100}}, "film");
        set.snap();
    };
    ASSERT_THAT(studio.take({"square", growingSquare}), IsEmpty());

    EXPECT_EQ(engine::Image::load(folder.path("square.png")).getWidth(), 1334);
    const auto film = engine::Image::load(folder.path("square_film.png"));
    EXPECT_LT(film.pixel(30, 50)[0], 255);
    // The shots lie side by side, each 100 wide, so x = 130 is x = 30 of the second shot: not
    // fully red at first, and red once the square has grown.
    EXPECT_EQ(film.pixel(130, 50)[0], 255);
}

} // namespace
