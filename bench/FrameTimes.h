#pragma once

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <vector>

/// Reading a pixel back makes the driver finish the frame.
inline void awaitPixels()
{
    std::array<GLubyte, 4> pixel{};
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
}

/// How long the frames of a run took.
class FrameTimes {
public:
    /// Both return the seconds that it took; the first includes the rasteriser's.
    double measure(const std::function<void()>& drawFrame)
    {
        return measureCalls([&drawFrame] {
            drawFrame();
            awaitPixels();
        });
    }

    double measureCalls(const std::function<void()>& work)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        return seconds.emplace_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }

    double medianMilliseconds() { return percentileMilliseconds(50); }

    double percentileMilliseconds(std::size_t percent)
    {
        std::ranges::sort(seconds);
        return 1000 * seconds[seconds.size() * percent / 100];
    }

private:
    std::vector<double> seconds;
};
