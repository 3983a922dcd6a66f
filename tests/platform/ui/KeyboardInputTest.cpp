// The host's part of typing: SDL's text input, editing keys and wheel events reach the UI's keyboard input for
// exactly the frame that follows them, in a real headless run of the host.
#include "platform/ui/KeyboardInput.h"

#include <filesystem>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/engine/Engine.h"
#include "platform/host/GameHost.h"

using namespace zorbalo::platform;

namespace {

// Pushes window events in its first frame and writes down what the UI saw in the frames after.
class Typist : public Component {
public:
    static inline std::vector<std::string> seen;
    void Update() override {
        ++frame_;
        std::string line;
        for (const KeyboardEvent& e : KeyboardInput::events)
            line += e.isKey ? "[key " + std::to_string(static_cast<int>(e.key)) + "]" : e.text;
        if (KeyboardInput::wheel.y != 0) line += "[wheel " + std::to_string(static_cast<int>(KeyboardInput::wheel.y)) + "]";
        seen.push_back(line);
        if (frame_ != 1) return;
        SDL_Event text{};
        text.type = SDL_TEXTINPUT;
        SDL_strlcpy(text.text.text, "Zé", sizeof(text.text.text));
        SDL_PushEvent(&text);
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = SDLK_BACKSPACE;
        SDL_PushEvent(&key);
        SDL_Event wheel{};
        wheel.type = SDL_MOUSEWHEEL;
        wheel.wheel.preciseY = -2;
        SDL_PushEvent(&wheel);
    }

private:
    int frame_ = 0;
};

} // namespace

TEST(KeyboardInput, TheHostHandsTypingToTheNextFrameOnly) {
    const auto dir = std::filesystem::temp_directory_path() / ("zorbalo-typing-" + std::to_string(::getpid()));
    Typist::seen.clear();
    Engine::RegisterScene("TypingScene", [] { GameObject::Create("Typist")->AddComponent<Typist>(); });
    HostOptions options;
    options.headless = true;
    options.frames = 3;
    options.dataDir = dir;
    ASSERT_EQ(GameHost::Run(options, "TypingScene"), 0);
    const std::string backspace = "[key " + std::to_string(static_cast<int>(EditKey::Backspace)) + "]";
    EXPECT_EQ(Typist::seen, (std::vector<std::string>{"", "Zé" + backspace + "[wheel -2]", ""}));
    std::filesystem::remove_all(dir);
}
