#pragma once

#include "foundation/time/Stopwatch.h"
#include "support/EngineFixture.h"
#include "support/ManualClock.h"
#include "support/TempFolder.h"

#include <string>

/// The services as the start-up scene leaves them, on the built package and a new profile, with time standing
/// still. Make it before the director, so that it outlives the nodes.
class PackageServices {
public:
    explicit PackageServices(const std::string& language = "en");
    PackageServices(const PackageServices&) = delete;
    PackageServices& operator=(const PackageServices&) = delete;
    ~PackageServices();

    /// As the options dialog does, but without saving.
    static void setLanguage(const std::string& language);

    /// Moves the clocks by a frame's time, carrying fractions of a millisecond over, and times out the server
    /// requests that this makes overdue.
    void passTime(float seconds);

    ManualClock clock;
    TempFolder profile;
    /// What frame tasks go by. Stop it to play the background.
    libp::Stopwatch gameClock;
};

/// The engine off screen with the real package. The clocks move with the frames that a test steps.
class PackageFixture : public PackageServices, public EngineFixture {
public:
    explicit PackageFixture(const std::string& language = "en", engine::PixelSize window = {1334, 750})
        : PackageServices(language), EngineFixture(window)
    {
    }

    /// One frame that comes `ms` after the last, however long that is.
    void stepAfter(long long ms);

protected:
    void beforeFrame(float seconds) override { passTime(seconds); }
};
