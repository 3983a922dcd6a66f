// Decoding sound files once and sharing them. The cache holds clips weakly, so a clip lives as long as a source
// uses it; files that could not be used are remembered so that the log says so once, not on every call.
#include "platform/audio/AudioClip.h"

#include <unordered_map>
#include <unordered_set>

#include <SDL_mixer.h>

#include "platform/audio/AudioSystem.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace zorbalo::platform {

namespace {

std::unordered_map<std::string, std::weak_ptr<AudioClip>>& Cache() {
    static std::unordered_map<std::string, std::weak_ptr<AudioClip>> cache;
    return cache;
}

std::unordered_set<std::string>& Missing() {
    static std::unordered_set<std::string> missing;
    return missing;
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view name) {
    const std::string key(name);
    if (Missing().contains(key)) return nullptr;
    if (auto it = Cache().find(key); it != Cache().end()) {
        if (auto clip = it->second.lock()) return clip;
    }
    const std::optional<std::filesystem::path> path = Resources::FindFile(name, {".ogg", ".wav"});
    if (!path) {
        // Resources keeps the names it has reported, so asking again stays quiet.
        Resources::ReportMissing("sound", name);
        return nullptr;
    }
    return LoadResolved(key, *path);
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::filesystem::path& path) {
    const std::string key = path.string();
    if (Missing().contains(key)) return nullptr;
    if (auto it = Cache().find(key); it != Cache().end()) {
        if (auto clip = it->second.lock()) return clip;
    }
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        Log::Warningf("Sound file \"{}\" not found; it stays silent", key);
        Missing().insert(key);
        return nullptr;
    }
    return LoadResolved(key, path);
}

std::shared_ptr<AudioClip> AudioClip::LoadResolved(const std::string& key, const std::filesystem::path& path) {
    Mix_Chunk* chunk = nullptr;
    if (AudioSystem::Open()) {
        chunk = Mix_LoadWAV(path.string().c_str());
        if (chunk == nullptr) {
            Log::Warningf("Sound \"{}\" could not be read ({}); it stays silent", key, Mix_GetError());
            Missing().insert(key);
            return nullptr;
        }
    }
    std::shared_ptr<AudioClip> clip(new AudioClip(key, chunk));
    Cache()[key] = clip;
    return clip;
}

AudioClip::~AudioClip() {
    if (chunk_ != nullptr && AudioSystem::IsOpen()) Mix_FreeChunk(chunk_);
}

void AudioClip::ReleaseAll() {
    for (auto& [key, weak] : Cache()) {
        if (auto clip = weak.lock()) {
            if (clip->chunk_ != nullptr && AudioSystem::IsOpen()) Mix_FreeChunk(clip->chunk_);
            clip->chunk_ = nullptr;
        }
    }
    Cache().clear();
    Missing().clear();
}

} // namespace zorbalo::platform
