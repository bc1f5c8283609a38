#pragma once

#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/audio/audio.h"

namespace Quimbel::Sdl {

// What the mixing thread knows of a clip playing on a channel. A clip always plays as an endless
// loop; at the start of a new pass without `Loop` set the mixing thread silences it and marks it
// ended, so that the loop flag can change while it plays and a loop comes round without a gap.
struct ChannelPass {
    std::atomic<int> Length{0};    // bytes in one pass
    std::atomic<int> Position{0};  // bytes into the current pass
    std::atomic<int> Passes{0};
    std::atomic<bool> Loop{false};
    std::atomic<bool> Ended{false};
};

// A clip of the mixer's own: the decoded samples, which a thread of their own may still be decoding.
class MixerClip final : public AudioClip {
public:
    explicit MixerClip(std::shared_future<Mix_Chunk*> samples) : _samples(std::move(samples)) {}
    ~MixerClip() override {
        if (Mix_Chunk* chunk = Samples()) Mix_FreeChunk(chunk);
    }
    MixerClip(const MixerClip&) = delete;
    MixerClip& operator=(const MixerClip&) = delete;
    // Waits for the decoding; none when the file could not be decoded.
    Mix_Chunk* Samples() const { return _samples.get(); }

private:
    std::shared_future<Mix_Chunk*> _samples;
};

class MixerSource;

// The channels and the sources that play on them, shared by the device and its sources.
struct Mixer {
    static constexpr int Channels = 32;
    std::array<ChannelPass, Channels> Passes;
    std::array<int, Channels> Generation{};  // counts the sounds started on each channel
    std::vector<MixerSource*> Sources;
    int BytesPerSecond = 44100 * 4;

    // A sound that a source started: it is still that sound while the channel's count is unchanged.
    struct Handle {
        int Channel = -1;
        int Generation = 0;
        float Scale = 1;
        std::shared_ptr<const MixerClip> Clip;  // the samples stay while they play
    };
    bool Live(const Handle& sound) const;
    // Starts a clip on a free channel: with `loop`, as a clip whose passes are followed, else once.
    // None when every channel is busy.
    Handle Start(std::shared_ptr<const MixerClip> clip, float volume, std::optional<bool> loop);
    void Halt(Handle& sound);
};

// A source on the mixer. It outlives its device harmlessly: it then plays nothing.
class MixerSource final : public AudioSource {
public:
    explicit MixerSource(const std::shared_ptr<Mixer>& mixer);
    ~MixerSource() override;
    MixerSource(const MixerSource&) = delete;
    MixerSource& operator=(const MixerSource&) = delete;

    void Play() override;
    void Stop() override;
    bool IsPlaying() const override;
    void PlayOneShot(ClipRef clip, float scale) override;
    void SetVolume(float volume) override;
    // Once a frame: hands the mixing thread the loop flag and lets go of what has ended.
    void Update();

private:
    std::weak_ptr<Mixer> _mixer;
    Mixer::Handle _clip;
    std::vector<Mixer::Handle> _shots;
};

}  // namespace Quimbel::Sdl
