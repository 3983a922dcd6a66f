// The window's renderer: the accelerated one when it is accelerated in fact, else the software one.
#include "platform/host/RendererChoice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>

#include "platform/log/Log.h"

namespace zorbalo::platform {
namespace {

constexpr int PROBE_TIMEOUT_MS = 10000;
constexpr unsigned GL_RENDERER_NAME = 0x1F01; // GL_RENDERER

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    return std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           }) != text.end();
}

// In the child: the probe's three lines (renderer, GL_RENDERER, error).
std::string ProbeInThisProcess() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return "\n\nSDL video could not start: " + std::string(SDL_GetError());
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return "\n\n" + std::string(SDL_GetError());
    std::string glRenderer;
    if (std::string_view(info.name).starts_with("opengl")) {
        using GetString = const unsigned char* (*)(unsigned);
        auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        const unsigned char* text = getString ? getString(GL_RENDERER_NAME) : nullptr;
        if (text) glRenderer = reinterpret_cast<const char*>(text);
        std::replace(glRenderer.begin(), glRenderer.end(), '\n', ' ');
    }
    return std::string(info.name) + "\n" + glRenderer + "\n";
}

std::string ReadAll(int fd, pid_t child) {
    std::string text;
    std::array<char, 512> buffer;
    pollfd p{fd, POLLIN, 0};
    for (;;) {
        const int ready = poll(&p, 1, PROBE_TIMEOUT_MS);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) { // a GL driver that hangs is as good as none
            kill(child, SIGKILL);
            return "\n\nthe probe took more than " + std::to_string(PROBE_TIMEOUT_MS / 1000) + " s";
        }
        const ssize_t n = read(fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return text;
        text.append(buffer.data(), static_cast<size_t>(n));
    }
}

// The index of SDL's render driver of that name, -1 when SDL has none (SDL would then take its first).
int DriverIndex(std::string_view name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(i, &info) == 0 &&
            SDL_strcasecmp(info.name, std::string(name).c_str()) == 0)
            return i;
    }
    return -1;
}

std::string NameOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "?";
}

} // namespace

bool RendererChoice::IsSoftwareInFact(std::string_view renderer, std::string_view glRenderer) {
    if (renderer == "software") return true;
    for (std::string_view rasteriser : {"llvmpipe", "softpipe", "swrast", "software"})
        if (ContainsIgnoringCase(glRenderer, rasteriser)) return true;
    return false;
}

RendererChoice::Probe RendererChoice::ProbeAccelerated() {
    int fds[2];
    Probe probe;
    if (pipe(fds) != 0) {
        probe.error = std::string("no pipe for the probe: ") + std::strerror(errno);
        return probe;
    }
    const pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        probe.error = std::string("no process for the probe: ") + std::strerror(errno);
        return probe;
    }
    if (child == 0) {
        // Nothing of the parent's runs here: no exit handlers, no flushing of its buffers.
        close(fds[0]);
        const std::string report = ProbeInThisProcess();
        for (size_t sent = 0; sent < report.size();) {
            const ssize_t n = write(fds[1], report.data() + sent, report.size() - sent);
            if (n <= 0 && errno != EINTR) break;
            if (n > 0) sent += static_cast<size_t>(n);
        }
        _exit(0);
    }
    close(fds[1]);
    const std::string report = ReadAll(fds[0], child);
    close(fds[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    const size_t first = report.find('\n');
    const size_t second = first == std::string::npos ? std::string::npos : report.find('\n', first + 1);
    if (second == std::string::npos) {
        probe.error = "the probe ended without an answer";
        return probe;
    }
    probe.renderer = report.substr(0, first);
    probe.glRenderer = report.substr(first + 1, second - first - 1);
    probe.error = report.substr(second + 1);
    return probe;
}

RendererChoice RendererChoice::Decide() {
    if (const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER); asked && *asked)
        return {Kind::AskedFor, fmt::format("SDL_RENDER_DRIVER asks for \"{}\"", asked), asked};
    const Probe probe = ProbeAccelerated();
    if (probe.renderer.empty())
        return {Kind::Software, fmt::format("SDL has no accelerated renderer here ({})", probe.error)};
    if (IsSoftwareInFact(probe.renderer, probe.glRenderer))
        return {Kind::Software,
                fmt::format("SDL's accelerated renderer here, {} on \"{}\", draws in software",
                            probe.renderer, probe.glRenderer)};
    return {Kind::Accelerated,
            probe.glRenderer.empty()
                ? fmt::format("{} is accelerated here", probe.renderer)
                : fmt::format("{} is accelerated here, on \"{}\"", probe.renderer, probe.glRenderer)};
}

SDL_Renderer* RendererChoice::CreateRenderer(SDL_Window* window) const {
    SDL_Renderer* renderer = nullptr;
    if (kind_ == Kind::AskedFor) {
        const int index = DriverIndex(driver_);
        if (index >= 0)
            renderer = SDL_CreateRenderer(window, index, 0);
        else
            SDL_SetError("SDL has no renderer of that name");
    }
    if (kind_ == Kind::Accelerated) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (renderer) {
        Log::Infof("The window draws with SDL's {} renderer: {}", NameOf(renderer), reason_);
        return renderer;
    }
    if (kind_ != Kind::Software) {
        Log::Warningf(
            "The window draws with SDL's software renderer: {}, but that renderer could not be made: {}",
            reason_, SDL_GetError());
    } else {
        Log::Infof("The window draws with SDL's software renderer: {}", reason_);
    }
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

} // namespace zorbalo::platform
