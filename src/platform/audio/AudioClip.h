// A sound decoded into memory, ready for any number of sources to play. Clips are found by resource name and
// shared: asking twice for one name gives the same clip while anybody holds it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace zorbalo::platform {

class AudioClip {
public:
    // The clip of a resource name without extension ("Audio/Effects/Goal"; an .ogg file is preferred to a .wav).
    // A name with no file, or a file that does not decode, is logged once and gives nullptr: the caller plays
    // silence. Opens the audio device if nobody has yet; without a device the clip is found but plays silence.
    static std::shared_ptr<AudioClip> Load(std::string_view name);
    // The same for a file given by its path (tools and tests; the game uses names).
    static std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& path);

    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    ~AudioClip();

    // The resource name or path it was loaded by.
    const std::string& name() const { return name_; }
    // False when there is no device (or it was closed since): the clip then plays silence.
    bool IsLoaded() const { return chunk_ != nullptr; }

private:
    friend class AudioSystem;
    friend class AudioSource;

    AudioClip(std::string name, Mix_Chunk* chunk) : name_(std::move(name)), chunk_(chunk) {}
    static std::shared_ptr<AudioClip> LoadResolved(const std::string& key, const std::filesystem::path& path);
    // Frees every decoded sound before the device closes and forgets the names that were missing.
    static void ReleaseAll();

    std::string name_;
    Mix_Chunk* chunk_ = nullptr;
};

} // namespace zorbalo::platform
