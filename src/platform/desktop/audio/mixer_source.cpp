/*
 * Plays clips on SDL_mixer's channels and tracks which sound is whose. Sources start and halt
 * sounds through Mixer, while FollowPass runs on the mixing thread and decides when a followed
 * clip has ended; the two sides meet only in the atomics of ChannelPass. A source needs its Update
 * each frame, which passes on the loop flag and frees the channel of an ended clip.
 */
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/desktop/audio/mixer.h"

namespace Quimbel::Sdl {
namespace {

// Runs on the mixing thread for each stretch of a followed clip. SDL_mixer never hands over a
// stretch that runs past the end of a pass, so a new pass always starts a stretch.
void FollowPass(int, void* stream, int length, void* data) {
    auto& pass = *static_cast<ChannelPass*>(data);
    // Position 0 with a pass behind it marks the start of a new pass. For a clip of 1000 bytes,
    // stretches of 400, 400 and 200 bring Position to 400, 800 and 0 and Passes to 1; the next
    // stretch then ends the clip unless Loop is set.
    if (!pass.Ended && pass.Position == 0 && pass.Passes > 0 && !pass.Loop) pass.Ended = true;
    if (pass.Ended) {
        std::memset(stream, 0, static_cast<std::size_t>(length));
        return;
    }
    int position = pass.Position + length;
    if (position >= pass.Length) {
        position -= pass.Length;
        ++pass.Passes;
    }
    pass.Position = position;
}

int MixVolume(float volume) {
    // SDL_mixer's full volume is 128, so 0.5 gives 64 and anything above 1 gives 128.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

std::shared_ptr<const MixerClip> Samples(const ClipRef& clip) {
    // Gives null for a null clip and for one that another kind of device made.
    return std::dynamic_pointer_cast<const MixerClip>(clip);
}

}  // namespace

bool Mixer::Live(const Handle& sound) const {
    // The channel is tested first because an empty handle has -1, which must not index the array.
    // The count tells this sound from a later one on the same channel.
    return sound.Channel >= 0 && Generation[sound.Channel] == sound.Generation && Mix_Playing(sound.Channel);
}

Mixer::Handle Mixer::Start(std::shared_ptr<const MixerClip> clip, float volume, std::optional<bool> loop) {
    // This waits if the clip is still being decoded.
    Mix_Chunk* samples = clip->Samples();
    if (!samples) return {};
    for (int channel = 0; channel < Channels; ++channel) {
        // Only this thread starts sounds, so a channel that is free now stays free until we play on it.
        if (Mix_Playing(channel)) continue;
        Mix_UnregisterAllEffects(channel);
        Mix_Volume(channel, MixVolume(volume));
        if (loop) {
            // The state is reset before playing starts, since the mixing thread may call the
            // follower at once.
            ChannelPass& pass = Passes[channel];
            pass.Length = static_cast<int>(samples->alen);
            pass.Position = pass.Passes = 0;
            pass.Loop = *loop;
            pass.Ended = false;
            Mix_RegisterEffect(channel, FollowPass, nullptr, &pass);
        }
        // Any given `loop`, even false, plays endlessly here and leaves the ending to FollowPass;
        // without one the clip plays once.
        if (Mix_PlayChannel(channel, samples, loop ? -1 : 0) < 0) return {};
        return {channel, ++Generation[channel], 1, std::move(clip)};
    }
    return {};
}

void Mixer::Halt(Handle& sound) {
    // The channel may have passed to another sound, which must not be cut off.
    if (Live(sound)) Mix_HaltChannel(sound.Channel);
    sound = {};
}

MixerSource::MixerSource(const std::shared_ptr<Mixer>& mixer) : _mixer(mixer) {
    mixer->Sources.push_back(this);
}

MixerSource::~MixerSource() {
    if (const auto mixer = _mixer.lock()) {
        Stop();
        // Otherwise the device's next Update would call a source that is gone.
        std::erase(mixer->Sources, this);
    }
}

void MixerSource::Play() {
    const auto mixer = _mixer.lock();
    if (!mixer) return;
    mixer->Halt(_clip);
    if (auto samples = Samples(Clip)) _clip = mixer->Start(std::move(samples), _volume, Loop);
}

void MixerSource::Stop() {
    const auto mixer = _mixer.lock();
    if (!mixer) return;
    mixer->Halt(_clip);
    for (auto& shot : _shots) mixer->Halt(shot);
    _shots.clear();
}

bool MixerSource::IsPlaying() const {
    const auto mixer = _mixer.lock();
    if (!mixer) return false;
    // An ended clip keeps its channel, playing silence, until Update halts it, so Live alone is
    // not enough.
    if (mixer->Live(_clip) && !mixer->Passes[_clip.Channel].Ended) return true;
    return std::any_of(_shots.begin(), _shots.end(), [&](const auto& shot) { return mixer->Live(shot); });
}

void MixerSource::PlayOneShot(ClipRef clip, float scale) {
    const auto mixer = _mixer.lock();
    auto samples = Samples(clip);
    if (!mixer || !samples) return;
    std::erase_if(_shots, [&](const auto& shot) { return !mixer->Live(shot); });
    Mixer::Handle shot = mixer->Start(std::move(samples), _volume * scale, std::nullopt);
    // Kept so that SetVolume preserves the proportion: volume 0.5 with scale 0.5 mixes at 32 of
    // 128.
    shot.Scale = scale;
    if (shot.Channel >= 0) _shots.push_back(std::move(shot));
}

void MixerSource::SetVolume(float volume) {
    _volume = volume;
    const auto mixer = _mixer.lock();
    if (!mixer) return;
    if (mixer->Live(_clip)) Mix_Volume(_clip.Channel, MixVolume(volume));
    for (const auto& shot : _shots) {
        if (mixer->Live(shot)) Mix_Volume(shot.Channel, MixVolume(volume * shot.Scale));
    }
}

void MixerSource::Update() {
    const auto mixer = _mixer.lock();
    if (!mixer) return;
    if (mixer->Live(_clip)) {
        ChannelPass& pass = mixer->Passes[_clip.Channel];
        pass.Loop = Loop;
        // Ending is final: setting Loop again after this point does not revive the clip.
        if (pass.Ended) mixer->Halt(_clip);
    }
    std::erase_if(_shots, [&](const auto& shot) { return !mixer->Live(shot); });
}

}  // namespace Quimbel::Sdl
