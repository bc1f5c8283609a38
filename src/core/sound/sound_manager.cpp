/*
 * Turns requests from the bus into calls on two audio sources, one for music and one for effects.
 * Awake has to run first: it makes the sources that the handlers and Update use unchecked, loads
 * the stored levels and subscribes the handlers. Queued music waits in _que until Update finds the
 * music source idle. A priority effect sets _prioritySoundPlaying, which scales down other sounds
 * until Update finds the effects source idle.
 */
#include "core/sound/sound_manager.h"

#include "core/models/session_model.h"
#include "core/prefs/player_prefs_helper.h"
#include "platform/engine/inject/injector.h"
#include "platform/engine/time/clock.h"

namespace Quimbel {
namespace {

// The level after a change: a toggle mutes or unmutes to full, a value from 0 to 1 is taken, and
// anything else leaves the level alone.
float ChangedLevel(float level, float value, AudioSource& source) {
    // The toggle doesn't remember the old level: 0.3 becomes 0, and the next toggle gives 1.
    if (value == SoundManager::ToggleAudio) {
        level = level > 0 ? 0 : 1;
    } else if (value >= 0 && value <= 1) {
        level = value;
    } else {
        // A value such as 1.5 leaves the source untouched; the callers then store the old level
        // again.
        return level;
    }
    source.SetVolume(level);
    return level;
}

}  // namespace

void SoundManager::Inject(Injector& injector) {
    BaseBehaviourSingleton::Inject(injector);
    _sessionModel = injector.TryGet<SessionModel>();
}

void SoundManager::Awake() {
    BaseBehaviourSingleton::Awake();
    // The base Awake can leave this object destroyed, and such an object must not make sources or
    // subscribe.
    if (GetObject().IsDestroyed()) return;
    AudioDevice& device = Engine::Current().Audio();
    // Sources already set are kept.
    if (!MusicSource) MusicSource = device.CreateSource();
    if (!EffectsSource) EffectsSource = device.CreateSource();
    _que.clear();
    subscribeToEvent(&SoundManager::playAudio, PlayAudioEvent);
    subscribeToEvent(&SoundManager::stopLobbySound, StopLobbySound);
    subscribeToEvent(&SoundManager::changeEffectVolume, ChangeVolumeEffectEvent);
    subscribeToEvent(&SoundManager::changeMusicVolume, ChangeVolumeMusicEvent);
    subscribeToEvent(&SoundManager::playGenericClick, PlayGenericClick);
    subscribeToEvent(&SoundManager::playWelcome, PlayWelcome);
    // A player with no stored level starts at full volume.
    musicVolume = PlayerPrefsHelper::Get(PlayerPrefsKey::MusicVolume, 1.0f);
    effectsVolume = PlayerPrefsHelper::Get(PlayerPrefsKey::EffectsVolume, 1.0f);
    MusicSource->SetVolume(musicVolume);
    EffectsSource->SetVolume(effectsVolume);
    if (_sessionModel) {
        _sessionModel->SetMusicVolume(musicVolume);
        _sessionModel->SetEffectsVolume(effectsVolume);
    }
    ButtonClickGeneric = device.Load("ButtonClickSound");
}

void SoundManager::Update() {
    // The music is idle, so the oldest waiting request plays rather than waiting again.
    if (!MusicSource->IsPlaying() && !_que.empty()) {
        const AudioRequestPayload next = _que.front();
        playAudio(next);
        _que.pop_front();
    }
    // The ducking ends when the effects source as a whole falls idle; no particular clip is
    // tracked.
    if (_prioritySoundPlaying && !EffectsSource->IsPlaying()) RestoreAfterPriority();
}

void SoundManager::playAudio(const AudioRequestPayload& request) {
    switch (request.Type) {
        case AudioType::SoundFX: PlayEffect(request); break;
        case AudioType::Music: PlayMusic(request); break;
    }
}

void SoundManager::PlayEffect(const AudioRequestPayload& request) {
    // A priority request first cuts the running effects, then ducks the music: a level of 0.8
    // drops to 0.08. Its own clip plays at the full requested scale. Without a clip the ducking
    // still begins, and Update lifts it once the effects source is idle.
    if (request.SilenceOthers) {
        EffectsSource->Stop();
        _prioritySoundPlaying = true;
        MusicSource->SetVolume(musicVolume * DuckedScale);
        playSingleEffect(request.Clip, request.VolumeMultiplyer);
    } else if (!request.Clip) {
        // An ordinary request with no clip is the way to stop the effects.
        EffectsSource->Stop();
    } else {
        // While a priority effect plays, an ordinary one asked for at 0.5 is played at 0.05.
        playSingleEffect(request.Clip, request.VolumeMultiplyer * (_prioritySoundPlaying ? DuckedScale : 1));
    }
}

void SoundManager::PlayMusic(const AudioRequestPayload& request) {
    // A request waits only if music is playing; otherwise it starts at once, even when marked for
    // the queue. Looping has to be switched off for the wait to end, because a looping clip would
    // never let Update find the source idle.
    if (request.QueToPlay && MusicSource->IsPlaying()) {
        _que.push_back(request);
        MusicSource->Loop = false;  // the current clip ends after the pass under way
        return;
    }
    // The volume is set before the clip is looked at, so a repeated request for the same clip
    // still changes it. A level of 0.8 with a multiplier of 0.5 gives 0.4, or 0.04 while ducked.
    MusicSource->SetVolume(musicVolume * request.VolumeMultiplyer *
                           (_prioritySoundPlaying ? DuckedScale : 1));
    if (!request.Clip) {
        MusicSource->Stop();
    } else if (MusicSource->IsPlaying() && MusicSource->Clip &&
               MusicSource->Clip->Name == request.Clip->Name) {
        // Clips are matched by name, and the one playing carries on from where it is instead of
        // restarting.
        log("Duplicate music request ignored");
    } else {
        MusicSource->Clip = request.Clip;
        MusicSource->Loop = request.Loop;
        MusicSource->Play();
    }
    // Reached by the duplicate case too, so a repeated request can still change the looping.
    MusicSource->Loop = request.Loop;
}

// The current music request's own scale is not restored: the music returns to the plain level.
void SoundManager::RestoreAfterPriority() {
    _prioritySoundPlaying = false;
    EffectsSource->SetVolume(effectsVolume);
    MusicSource->SetVolume(musicVolume);
}

void SoundManager::stopLobbySound(const Payload&) {
    // The queue is not emptied here: a waiting music request starts at a later Update.
    if (MusicSource->IsPlaying()) MusicSource->Stop();
    if (EffectsSource->IsPlaying()) EffectsSource->Stop();
}

void SoundManager::changeEffectVolume(float value) {
    effectsVolume = ChangedLevel(effectsVolume, value, *EffectsSource);
    if (_sessionModel) _sessionModel->SetEffectsVolume(effectsVolume);
    PlayerPrefsHelper::Set(PlayerPrefsKey::EffectsVolume, effectsVolume);
}

void SoundManager::changeMusicVolume(float value) {
    musicVolume = ChangedLevel(musicVolume, value, *MusicSource);
    if (_sessionModel) _sessionModel->SetMusicVolume(musicVolume);
    PlayerPrefsHelper::Set(PlayerPrefsKey::MusicVolume, musicVolume);
}

void SoundManager::playGenericClick(bool loud) {
    // The player's level isn't multiplied in, because the source already carries it.
    playSingleEffect(ButtonClickGeneric, loud ? 1 : QuietClick);
}

void SoundManager::playWelcome(const Payload&) {
    // An empty list has no valid index to draw.
    if (WelcomeTracks.empty()) return;
    playSingleEffect(WelcomeTracks[Chance().Range(0, static_cast<int>(WelcomeTracks.size()))], 1);
}

void SoundManager::playSingleEffect(const ClipRef& clip, float volume) {
    if (clip) EffectsSource->PlayOneShot(clip, volume);
}

void AudioPlayer::Start() {
    // Going through the bus gives this clip the same level and ducking as other effects.
    EventsManager::Instance().Publish(SoundManager::PlayAudioEvent,
                                      AudioRequestPayload(1, Audio, AudioType::SoundFX));
}

}  // namespace Quimbel
