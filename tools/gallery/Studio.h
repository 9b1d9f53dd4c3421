#pragma once

#include "records/LocalUserDataBaseRef.h"
#include "support/MissingContent.h"
#include "support/UiFixture.h"
#include "ui/Layout.h"

#include <optional>
#include <set>
#include <string>

namespace gallery {

struct Picture;

/// Shots of an animation, laid side by side in one picture.
struct Film {
    int shots = 8;
    /// From the first shot to the last.
    float seconds = 1;
    /// The part of the screen to keep, around its middle plus `offset`.
    engine::Size area{320, 320};
    engine::Vec2 offset;
};

/// The real engine and package off screen, in which the gallery's pictures are arranged and taken. Each
/// picture starts from an empty scene over a space background, default settings and the player of
/// `sampleUser`.
///
/// The fixture's `scene`, `stepFor`, `tap` and `drag` are there to bring a screen into the wanted state.
class Studio : public UiFixture {
public:
    /// Writes PNG files into `folder`; without one it only checks the pictures.
    explicit Studio(std::string language, std::optional<std::string> folder = {});

    /// Arranges and takes a picture. Returns what was wrong with it: an error thrown, such as for a missing
    /// frame, missing texts and missing glyphs.
    std::set<std::string> take(const Picture& picture);

    /// The signed-in player, to change before a dialog is built.
    static LocalUserDataBaseRef<false> user();

    /// Shows a panel over the shadow that dialogs cast.
    template <class T>
    T* showDialog(T* dialog)
    {
        addShadow();
        return show(dialog);
    }

    /// Shows a loose node; `centered` and `docked` count from the screen.
    template <class T>
    T* put(T* node, const Place& where = centered())
    {
        return place(scene(), node, where);
    }

    /// Shows a whole scene in place of the background.
    void run(engine::Scene* whole);

    /// Takes the picture now. With a suffix, it is a further picture "<name>_<suffix>".
    void snap(const std::string& suffix = "");
    /// Lets time run and takes a film strip, starting now.
    void film(const Film& strip, const std::string& suffix = "");

private:
    void TestBody() override {}

    void reset();
    void addShadow();
    std::string pathOf(const std::string& suffix) const;

    std::string language;
    std::optional<std::string> folder;
    std::string name;
    bool taken = false;
    MissingContent missing;
};

} // namespace gallery
