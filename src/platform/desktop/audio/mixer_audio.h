#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

#include "platform/engine/audio/audio.h"

struct Mix_Chunk;

namespace Quimbel {

namespace Sdl {
struct Mixer;
}

// The sound device on SDL_mixer. A source's clip plays on a channel of its own and its one-time
// sounds on free channels.
class MixerAudio final : public AudioDevice {
public:
    // Opens the sound card; throws when there is none. Clips are `sounds`/NAME.ogg. A clip that the
    // folder's manifest lists is decoded on the device's own thread, so that loading a scene's sounds
    // holds no frame; it plays once decoded.
    explicit MixerAudio(std::filesystem::path sounds);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    ClipRef Load(std::string_view name) override;
    std::unique_ptr<AudioSource> CreateSource() override;
    void Update() override;

private:
    std::filesystem::path _folder;
    std::shared_ptr<Sdl::Mixer> _mixer;
    std::unordered_map<std::string, ClipRef> _clips;
    std::unordered_map<std::string, float> _lengths;  // seconds, from the sounds' manifest
    // One thread decodes the listed clips in the order they were loaded.
    struct Decoding {
        std::filesystem::path File;
        std::promise<Mix_Chunk*> Samples;
    };
    void Decode();
    std::mutex _lock;
    std::condition_variable _queued;
    std::deque<Decoding> _queue;
    bool _closing = false;
    std::thread _decoder;
};

// The sound card when one can be opened, else the silent device over the same sounds' manifest.
std::unique_ptr<AudioDevice> OpenAudio(const std::filesystem::path& sounds);

}  // namespace Quimbel
