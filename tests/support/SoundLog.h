#pragma once

#include "engine/audio/Audio.h"

#include <string>
#include <vector>

/// Notes the name of every effect and piece of music that starts while it exists.
class SoundLog {
public:
    SoundLog()
    {
        engine::Audio::instance().setObserver(
            [this](const std::string& name, bool) { played.push_back(name); });
    }

    SoundLog(const SoundLog&) = delete;
    SoundLog& operator=(const SoundLog&) = delete;
    ~SoundLog() { engine::Audio::instance().setObserver({}); }

    const std::vector<std::string>& names() const { return played; }
    void clear() { played.clear(); }

private:
    std::vector<std::string> played;
};
