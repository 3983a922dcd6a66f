// A clean headless engine for every test, a catcher for error lines, and a journal that test components write
// their hooks to, so that a test can compare the order of events.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

namespace zorbalo::platform {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> lines;
    return lines;
}

template <class... A> void Note(fmt::format_string<A...> f, A&&... a) {
    Journal().push_back(fmt::format(f, std::forward<A>(a)...));
}

// Keeps the error lines logged while it lives.
class ErrorCatcher {
public:
    ErrorCatcher() {
        previous_ = Log::SetListener([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) lines.emplace_back(line);
        });
    }
    ~ErrorCatcher() { Log::SetListener(std::move(previous_)); }
    ErrorCatcher(const ErrorCatcher&) = delete;
    ErrorCatcher& operator=(const ErrorCatcher&) = delete;

    int CountContaining(std::string_view part) const {
        int n = 0;
        for (const auto& line : lines)
            n += line.find(part) != std::string::npos ? 1 : 0;
        return n;
    }

    std::vector<std::string> lines;

private:
    Log::Listener previous_;
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Init(EngineConfig{.headless = true});
        Journal().clear();
    }
    void TearDown() override { Engine::Shutdown(); }

    static void RunFrames(int count) {
        for (int i = 0; i < count; ++i)
            Engine::RunFrame();
    }
    // The journal lines written since the last call.
    static std::vector<std::string> TakeJournal() { return std::exchange(Journal(), {}); }

    ErrorCatcher errors;
};

// Writes each hook to the journal as "<hook> <object name>".
class Recorder : public Component {
public:
    explicit Recorder(int startOrder = 0) : order_(startOrder) {}
    int StartOrder() const override { return order_; }
    void Awake() override { Note("Awake {}", gameObject()->name); }
    void Start() override { Note("Start {}", gameObject()->name); }
    void Update() override { Note("Update {}", gameObject()->name); }
    void OnApplicationPause(bool paused) override { Note("Pause {} {}", gameObject()->name, paused); }
    void OnDestroy() override { Note("OnDestroy {}", gameObject()->name); }

private:
    int order_;
};

} // namespace zorbalo::platform
