#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/engine/audio/audio.h"
#include "platform/engine/base/log.h"
#include "platform/engine/time/clock.h"

namespace Quimbel {

// Plays nothing, but keeps each sound's time against the real clock, so that "is it still
// playing?" reads as it would with a sound card.
class SilentSource final : public AudioSource {
public:
    explicit SilentSource(SilentAudio& device) : _device(device) { _device._sources.push_back(this); }
    ~SilentSource() override { std::erase(_device._sources, this); }
    SilentSource(const SilentSource&) = delete;
    SilentSource& operator=(const SilentSource&) = delete;

    void Play() override {
        _clipStarts = Time().RealTime();
        _clipEnds = Clip ? _clipStarts + Clip->Length : 0;
        _playing = Clip != nullptr;
        if (Clip) _device._played.push_back({Clip->Name, _volume, false});
    }
    void Stop() override {
        _playing = false;
        _shots.clear();
    }
    bool IsPlaying() const override {
        Follow();
        const double now = Time().RealTime();
        const bool clip = _playing && Clip && (Loop || now < _clipEnds);
        return clip || std::any_of(_shots.begin(), _shots.end(), [&](double end) { return now < end; });
    }
    void PlayOneShot(ClipRef clip, float scale) override {
        if (!clip) return;
        std::erase_if(_shots, [&](double end) { return end <= Time().RealTime(); });
        _shots.push_back(Time().RealTime() + clip->Length);
        _device._played.push_back({clip->Name, _volume * scale, true});
    }
    void SetVolume(float volume) override { _volume = volume; }

    // While the clip loops, its end moves on to the end of the pass under way: switching the loop off
    // lets that pass finish, as on the sound card.
    void Follow() const {
        if (!_playing || !Clip || !Loop || Clip->Length <= 0) return;
        const double passes = std::floor((Time().RealTime() - _clipStarts) / Clip->Length) + 1;
        _clipEnds = _clipStarts + passes * Clip->Length;
    }

private:
    SilentAudio& _device;
    bool _playing = false;
    double _clipStarts = 0;
    mutable double _clipEnds = 0;
    std::vector<double> _shots;
};

SilentAudio::SilentAudio(const std::string& manifest) {
    std::ifstream lines(manifest);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        auto clip = std::make_shared<AudioClip>();
        if (fields >> clip->Name >> clip->Length) _clips.push_back(std::move(clip));
    }
    if (_clips.empty()) Log::Warning("No sounds are listed in " + manifest);
}

ClipRef SilentAudio::Load(std::string_view name) {
    for (const auto& clip : _clips) {
        if (clip->Name == name) return clip;
    }
    return nullptr;
}

std::unique_ptr<AudioSource> SilentAudio::CreateSource() {
    return std::make_unique<SilentSource>(*this);
}

void SilentAudio::Update() {
    for (const SilentSource* source : _sources) source->Follow();
}

}  // namespace Quimbel
