// A headless engine with the shipped resources and the audio device on SDL's dummy driver, for the tests of the
// audio classes and of the sound service; it records what is logged.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace zorbalo::platform::testing {

class AudioFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Init({.headless = true});
        Resources::SetRoot(ZORBALO_RESOURCES_DIR);
        previousListener_ = Log::SetListener([this](LogLevel level, std::string_view line) {
            logged.emplace_back(level, std::string(line));
        });
    }

    void TearDown() override {
        Engine::Shutdown();
        AudioSystem::Close();
        Resources::Clear();
        Log::SetListener(std::move(previousListener_));
    }

    // A source on an object of its own.
    AudioSource* MakeSource(const std::string& clipName, bool loop = false) {
        GameObject* object = GameObject::Create(clipName);
        return object->AddComponent<AudioSource>(AudioClip::Load(clipName), loop);
    }

    int CountLogged(LogLevel level, std::string_view part) const {
        int count = 0;
        for (const auto& [l, line] : logged)
            if (l == level && line.find(part) != std::string::npos) ++count;
        return count;
    }
    int CountLogged(LogLevel level) const {
        int count = 0;
        for (const auto& entry : logged)
            if (entry.first == level) ++count;
        return count;
    }

    std::vector<std::pair<LogLevel, std::string>> logged;

private:
    Log::Listener previousListener_;
};

} // namespace zorbalo::platform::testing
