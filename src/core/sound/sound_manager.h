#pragma once

#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "core/base/singletons.h"
#include "core/bus/payloads.h"

namespace Quimbel {

class Payload;
class SessionModel;

// The one owner of the two audio outputs: music and effects. Features never play sound themselves;
// they ask on the bus. Music can wait its turn in a queue, a priority effect cuts the other effects
// and ducks everything to a tenth while it plays, and the player's two levels are kept in the
// preferences and mirrored into the session model, which tells the views about muting.
class SoundManager final : public BaseBehaviourSingleton<SoundManager> {
public:
    static constexpr float ToggleAudio = -1;  // as a level change: mute, or unmute to full
    static constexpr std::string_view PlayAudioEvent = "SoundManager/PlayAudio";
    static constexpr std::string_view StopLobbySound = "SoundManager/StopLobbySound";
    static constexpr std::string_view ChangeVolumeEffectEvent = "SoundManager/ChangeVolumeEffect";
    static constexpr std::string_view ChangeVolumeMusicEvent = "SoundManager/ChangeVolumeMusic";
    static constexpr std::string_view PlayGenericClick = "SoundManager/PlayGenericClick";
    static constexpr std::string_view PlayWelcome = "SoundManager/PlayWelcome";
    static constexpr float DuckedScale = 0.1f;  // what a priority effect leaves of the rest
    static constexpr float QuietClick = 0.25f;

    // Set by the start-up scene's builder.
    std::vector<ClipRef> WelcomeTracks;
    // Made when the manager wakes: from the sound device, and the content's "ButtonClickSound".
    std::unique_ptr<AudioSource> EffectsSource;
    std::unique_ptr<AudioSource> MusicSource;
    ClipRef ButtonClickGeneric;

    bool IsMusicMute() const { return musicVolume == 0; }
    bool IsEffectsMute() const { return effectsVolume == 0; }
    bool PrioritySoundPlaying() const { return _prioritySoundPlaying; }
    // Music requests waiting for the current music to end, oldest first.
    const std::deque<AudioRequestPayload>& Que() const { return _que; }

protected:
    void Inject(Injector& injector) override;
    void Awake() override;
    void Update() override;

private:
    void playAudio(const AudioRequestPayload& request);
    void stopLobbySound(const Payload&);
    void changeEffectVolume(float value);
    void changeMusicVolume(float value);
    void playGenericClick(bool loud);
    void playWelcome(const Payload&);
    void playSingleEffect(const ClipRef& clip, float volume);

    void PlayEffect(const AudioRequestPayload& request);
    void PlayMusic(const AudioRequestPayload& request);
    void RestoreAfterPriority();

    SessionModel* _sessionModel = nullptr;
    float musicVolume = 1;
    float effectsVolume = 1;
    bool _prioritySoundPlaying = false;
    std::deque<AudioRequestPayload> _que;
};

// Plays its clip once, as an effect, when it starts.
class AudioPlayer final : public BaseBehaviour {
public:
    ClipRef Audio;

protected:
    void Start() override;
};

}  // namespace Quimbel
