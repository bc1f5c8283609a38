#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quimbel {

// A sound of the content (sounds/NAME.ogg).
class AudioClip {
public:
    virtual ~AudioClip() = default;
    std::string Name;
    float Length = 0;  // seconds
};
using ClipRef = std::shared_ptr<const AudioClip>;

// One output: a current clip that can loop, plus one-time sounds mixed over it, each at its own scale.
class AudioSource {
public:
    virtual ~AudioSource() = default;
    ClipRef Clip;
    bool Loop = false;
    virtual void Play() = 0;  // the current clip from its beginning
    virtual void Stop() = 0;  // the clip and every one-time sound
    virtual bool IsPlaying() const = 0;
    virtual void PlayOneShot(ClipRef clip, float scale) = 0;
    virtual void SetVolume(float volume) = 0;
    float Volume() const { return _volume; }

protected:
    float _volume = 1;
};

// The sound device. The desktop layer mixes for real; the silent device keeps time with the clocks,
// so that tests see the same behaviour.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual ClipRef Load(std::string_view name) = 0;  // none when there is no such sound
    virtual std::unique_ptr<AudioSource> CreateSource() = 0;
    virtual void Update() {}
};

// What the silent device played, for tests to read.
struct PlayedSound {
    std::string Clip;
    float Volume;
    bool OneShot;
};

class SilentSource;

class SilentAudio final : public AudioDevice {
public:
    // Reads clip lengths from the sounds folder's manifest ("NAME SECONDS" a line).
    explicit SilentAudio(const std::string& manifest);
    ClipRef Load(std::string_view name) override;
    std::unique_ptr<AudioSource> CreateSource() override;
    void Update() override;
    const std::vector<PlayedSound>& Played() const { return _played; }
    void ClearPlayed() { _played.clear(); }

private:
    friend class SilentSource;
    std::vector<std::shared_ptr<AudioClip>> _clips;
    std::vector<PlayedSound> _played;
    std::vector<SilentSource*> _sources;
};

}  // namespace Quimbel
