/*
 * Drives the sound manager from outside, by publishing its events, and checks what the recording
 * audio device says was started and at which volume. The fixture first silences the start-up scene
 * and empties that record, so a test sees just the sounds it asks for. Requests go through the
 * events manager to the manager's two sources, one for music and one for effects, while waiting
 * music sits in the queue until the music source falls idle. Time moves only when a test steps the
 * journey, so the expected moments follow from clip lengths. The closing test starts the
 * application twice on one home folder to show that the levels survive.
 */
#include "core/sound/sound_manager.h"

#include <gmock/gmock.h>

#include "app/application.h"
#include "core/bus/events_names.h"
#include "core/models/session_model.h"
#include "core/prefs/player_prefs_helper.h"
#include "platform/engine/audio/audio.h"
#include "platform/engine/time/clock.h"
#include "tests/journeys/journey_test.h"
#include "tests/test_support.h"

namespace Quimbel {
namespace {

// The sound manager of the start-up scene, on the silent device; clip lengths are the content's.
class SoundJourney : public Testing::JourneyTest {
protected:
    // A request without a clip is a stop, so these two calls silence what the start-up scene
    // began. The record is cleared last, after the step, or sounds started up to then would turn
    // up at the front of Played() and break the exact comparisons.
    SoundJourney() {
        Music(nullptr);
        Effect(nullptr);
        journey->Step();
        journey->Audio().ClearPlayed();
    }

    SoundManager& Manager() { return SoundManager::Instance(); }
    // The check does not end the test: a clip that fails to load still returns as an empty
    // reference, and the request made with it then acts as a stop.
    ClipRef Clip(const char* name) {
        ClipRef clip = journey->Audio().Load(name);
        EXPECT_TRUE(clip) << name;
        return clip;
    }
    static void Request(const AudioRequestPayload& request) {
        EventsManager::Instance().Publish(SoundManager::PlayAudioEvent, request);
    }
    // The braces fill the payload by position: scale, clip, type, loop, queued. The order matters,
    // since swapping the two flags would still compile.
    void Music(ClipRef clip, bool loop = false, bool queued = false, float scale = 1) {
        Request({scale, std::move(clip), AudioType::Music, loop, queued});
    }
    void Effect(ClipRef clip, float scale = 1, bool silenceOthers = false) {
        Request({scale, std::move(clip), AudioType::SoundFX, false, false, silenceOthers});
    }
    // The clips started so far, one-time effects marked with a "*".
    std::vector<std::string> Played() const {
        std::vector<std::string> names;
        for (const PlayedSound& sound : journey->Audio().Played())
            names.push_back(sound.OneShot ? "*" + sound.Clip : sound.Clip);
        return names;
    }
    // Finds the first start of the clip since the record was cleared, so a clip started twice
    // needs another way to reach its later volume. The -1 lies outside the range of levels and
    // cannot pass for a real one.
    float VolumeOf(const std::string& clip) const {
        for (const PlayedSound& sound : journey->Audio().Played()) {
            if (sound.Clip == clip) return sound.Volume;
        }
        ADD_FAILURE() << clip << " did not play";
        return -1;
    }
    // Steps until the clip starts; the real time at which it did.
    double WaitForStart(const std::string& clip, float seconds) {
        // The search covers the whole record, not just new entries, so a clip that had already
        // started before the call ends the wait at once and gives a time that is too late.
        journey->WaitUntil(
            clip + " to start",
            [&] {
                const auto& played = journey->Audio().Played();
                return std::any_of(played.begin(), played.end(),
                                   [&](const auto& s) { return s.Clip == clip; });
            },
            seconds);
        return Time().RealTime();
    }
    SessionModel& Session() { return journey->App().Project().Get<SessionModel>(); }
    static void ChangeLevel(std::string_view event, float value) {
        EventsManager::Instance().Publish<float>(event, value);
    }

    using Strings = std::vector<std::string>;
};

TEST_F(SoundJourney, QueuedMusicWaitsForThePassUnderWayToEnd) {
    // An intro, with its loop queued behind it: the loop starts the frame after the intro ends.
    Music(Clip("BonusTrigger"));
    Music(Clip("ReelSpinLoop"), true, true);
    const double start = Time().RealTime();
    // The intro lasts 2.2 seconds, so after 2.0 it is still playing and the loop must still be in
    // the queue.
    journey->Wait(2.0f);
    EXPECT_EQ(Played(), (Strings{"BonusTrigger"}));
    EXPECT_EQ(Manager().Que().size(), 1u);
    EXPECT_NEAR(WaitForStart("ReelSpinLoop", 1) - start, 2.2, 0.05);
    EXPECT_TRUE(Manager().Que().empty());

    // The loop keeps going; a request queued behind it lets the pass under way finish first.
    journey->Wait(1.2f);
    EXPECT_TRUE(Manager().MusicSource->IsPlaying());
    const double loopStart = start + 2.2;
    // Rounds up to the end of the pass under way. About 1.2 seconds into the loop, 1.2 / 0.55 is
    // 2.18, so two passes are complete and the third ends 3 * 0.55 = 1.65 seconds after the loop
    // began.
    const double passEnd = loopStart + 0.55 * (std::floor((Time().RealTime() - loopStart) / 0.55) + 1);
    Music(Clip("WinLine"), false, true);
    // Queueing behind a loop switches the looping off at once. Otherwise the source would never
    // fall idle and the queue would never move.
    EXPECT_FALSE(Manager().MusicSource->Loop);
    EXPECT_NEAR(WaitForStart("WinLine", 1), passEnd, 0.05);
    EXPECT_EQ(Played(), (Strings{"BonusTrigger", "ReelSpinLoop", "WinLine"}));
}

TEST_F(SoundJourney, AStopOrAnUnqueuedRequestLetsTheWaitingMusicFollowOnePerIdleFrame) {
    Music(Clip("LobbyMusic"), true);
    Music(Clip("WinSmall"), false, true);
    Music(Clip("WinLine"), false, true);
    // The lobby music is still in its pass, so a frame gone by takes nothing from the queue.
    journey->Step();
    EXPECT_EQ(Manager().Que().size(), 2u);

    // An unqueued request plays at once; the waiting ones follow it, one after the other.
    Music(Clip("ReelStop"));
    EXPECT_EQ(Played(), (Strings{"LobbyMusic", "ReelStop"}));
    // Long enough for the short ReelStop to end and WinSmall to follow, yet too short for WinSmall
    // to end as well, which is why one request is left.
    journey->Wait(0.4f);
    EXPECT_EQ(Played(), (Strings{"LobbyMusic", "ReelStop", "WinSmall"}));
    EXPECT_EQ(Manager().Que().size(), 1u);

    // A stop lets the oldest waiting request start in the next frame.
    Music(nullptr);
    // The stop empties the source but not the queue: WinLine is still waiting and starts with the
    // next step.
    EXPECT_FALSE(Manager().MusicSource->IsPlaying());
    journey->Step();
    EXPECT_EQ(Played().back(), "WinLine");
    EXPECT_TRUE(Manager().Que().empty());

    // A looping request holds the queue back for as long as it loops.
    Music(Clip("ReelSpinLoop"), true);
    Music(Clip("WinSmall"), false, true);
    Manager().MusicSource->Loop = true;  // as if something had set it looping again
    // Two seconds are more than three passes of 0.55, so WinSmall had several pass ends at which
    // it could have slipped in.
    journey->Wait(2.0f);
    EXPECT_EQ(Played().back(), "ReelSpinLoop");
}

TEST_F(SoundJourney, TheSameMusicAgainKeepsPlayingWithTheNewScaleAndLoop) {
    Music(Clip("LoginMusic"), false, false, 1);
    journey->Wait(1);
    // The clip is the one already playing, so only its settings change: the volume becomes level 1
    // times scale 0.5, and the source starts to loop.
    Music(Clip("LoginMusic"), true, false, 0.5f);
    EXPECT_EQ(Played(), (Strings{"LoginMusic"})) << "not restarted";
    EXPECT_TRUE(Testing::Logged("Duplicate music request ignored"));
    EXPECT_FLOAT_EQ(Manager().MusicSource->Volume(), 0.5f);
    EXPECT_TRUE(Manager().MusicSource->Loop);
}

TEST_F(SoundJourney, APriorityEffectCutsTheOthersAndDucksEverythingUntilItEnds) {
    Music(Clip("LobbyMusic"), true, false, 0.8f);
    Effect(Clip("BigWinMusic"));  // longer than the priority effect: it must be cut
    Effect(Clip("JackpotWin"), 0.9f, true);
    const double started = Time().RealTime();
    EXPECT_TRUE(Manager().PrioritySoundPlaying());
    // Ducking sets the music from its level alone, 1 * 0.1, and drops the request's scale; with
    // the 0.8 kept it would be 0.08.
    EXPECT_FLOAT_EQ(Manager().MusicSource->Volume(), 0.1f) << "the music level times a tenth";
    EXPECT_FLOAT_EQ(VolumeOf("JackpotWin"), 0.9f);

    Effect(Clip("ReelStop"), 0.5f);
    // An ordinary effect during the priority one keeps its scale and is ducked on top: 0.5 * 0.1.
    EXPECT_FLOAT_EQ(VolumeOf("ReelStop"), 0.05f);
    journey->Wait(1);
    Music(Clip("StoreMusic"), true, false, 0.6f);
    // Music requested while the ducking lasts does count its scale, 0.6 * 0.1, unlike the music
    // that was playing when the ducking began.
    EXPECT_FLOAT_EQ(VolumeOf("StoreMusic"), 0.06f);

    // A new music level applies at once, without the ducking.
    ChangeLevel(SoundManager::ChangeVolumeMusicEvent, 0.5f);
    EXPECT_FLOAT_EQ(Manager().MusicSource->Volume(), 0.5f);

    journey->WaitUntil(
        "the priority effect to end", [&] { return !Manager().PrioritySoundPlaying(); }, 6);
    // The time is the length of JackpotWin, counted from its own start and so including the second
    // waited above.
    EXPECT_NEAR(Time().RealTime() - started, 4.725, 0.05) << "the cut effect did not hold it up";
    EXPECT_FLOAT_EQ(Manager().EffectsSource->Volume(), 1);
    // When the ducking ends the music returns to the level set meanwhile. With StoreMusic's scale
    // it would be 0.5 * 0.6 = 0.3.
    EXPECT_FLOAT_EQ(Manager().MusicSource->Volume(), 0.5f) << "the plain level, without the request's scale";
    Effect(Clip("ReelStop"), 0.5f);
    // Takes the last record because VolumeOf would find the first ReelStop, which was started
    // ducked at 0.05.
    EXPECT_FLOAT_EQ(journey->Audio().Played().back().Volume, 0.5f);
}

TEST_F(SoundJourney, AnEffectWithoutAClipCutsEveryEffectAndAStopCutsBoth) {
    Effect(Clip("BigWinMusic"));
    Effect(Clip("CoinShower"));
    Effect(nullptr);
    EXPECT_FALSE(Manager().EffectsSource->IsPlaying());

    Music(Clip("LobbyMusic"), true);
    Effect(Clip("BigWinMusic"));
    EventsManager::Instance().Publish<bool>(SoundManager::StopLobbySound, true);
    EXPECT_FALSE(Manager().MusicSource->IsPlaying());
    EXPECT_FALSE(Manager().EffectsSource->IsPlaying());
}

TEST_F(SoundJourney, LevelChangesAreStoredAndTellTheSessionAboutMuting) {
    std::vector<bool> musicMuted;
    EventsManager::Instance().Subscribe<bool>(EventsNames::MusicMuteStatus,
                                              [&](bool muted) { musicMuted.push_back(muted); });
    // From is the level set beforehand, Value the one then published, Expected the level that must
    // result.
    struct Case {
        float From, Value, Expected;
    };
    // ToggleAudio is a command rather than a level: it turns a sounding 0.4 to 0, and a silent 0
    // to full 1, not back to an earlier level. The values 1.5 and -0.5 lie outside 0 to 1 and
    // leave the 0.7 as it was.
    for (const Case& each : {Case{0.4f, SoundManager::ToggleAudio, 0}, Case{0, SoundManager::ToggleAudio, 1},
                             Case{0.7f, 0.3f, 0.3f}, Case{0.7f, 1.5f, 0.7f}, Case{0.7f, -0.5f, 0.7f}}) {
        ChangeLevel(SoundManager::ChangeVolumeMusicEvent, each.From);
        // Setting the starting level publishes a mute status too. Clearing here leaves only the
        // answer to the change under test, which must be exactly one.
        musicMuted.clear();
        ChangeLevel(SoundManager::ChangeVolumeMusicEvent, each.Value);
        const std::string label = std::to_string(each.From) + " by " + std::to_string(each.Value);
        EXPECT_FLOAT_EQ(Manager().MusicSource->Volume(), each.Expected) << label;
        EXPECT_FLOAT_EQ(Session().MusicVolume(), each.Expected) << label;
        // The fallback of -1 tells a key that was never written from a stored 0.
        EXPECT_FLOAT_EQ(PlayerPrefsHelper::Get(PlayerPrefsKey::MusicVolume, -1.0f), each.Expected) << label;
        EXPECT_EQ(musicMuted, std::vector<bool>{each.Expected == 0}) << "published also when kept: " << label;
        EXPECT_EQ(Manager().IsMusicMute(), each.Expected == 0) << label;
    }

    // The effects level works alike, on its own source and key; at 0 every effect is silent.
    ChangeLevel(SoundManager::ChangeVolumeEffectEvent, SoundManager::ToggleAudio);
    EXPECT_TRUE(Manager().IsEffectsMute());
    EXPECT_FLOAT_EQ(PlayerPrefsHelper::Get(PlayerPrefsKey::EffectsVolume, -1.0f), 0);
    EXPECT_FLOAT_EQ(Session().EffectsVolume(), 0);
    EXPECT_FLOAT_EQ(Manager().MusicSource->Volume(), 0.7f) << "the music is left alone";
    EventsManager::Instance().Publish<bool>(SoundManager::PlayGenericClick, true);
    Effect(Clip("WinSmall"));
    // No music is requested in this test, so each record here is an effect.
    for (const PlayedSound& sound : journey->Audio().Played()) EXPECT_EQ(sound.Volume, 0) << sound.Clip;
}

TEST_F(SoundJourney, ClicksWelcomesAndAudioPlayersPlayOnceAsEffects) {
    EventsManager::Instance().Publish<bool>(SoundManager::PlayGenericClick, true);
    EventsManager::Instance().Publish<bool>(SoundManager::PlayGenericClick, false);
    EventsManager::Instance().Publish<bool>(SoundManager::PlayWelcome, true);
    Object& object = journey->Get("Login").AddChild("Chime");
    object.Add<AudioPlayer>().Audio = Clip("Notification");
    // The player received its clip after it was added, and this step gives it the frame in which
    // it plays it.
    journey->Step();
    const auto& played = journey->Audio().Played();
    ASSERT_EQ(played.size(), 4u) << ::testing::PrintToString(Played());
    EXPECT_EQ(Played()[0], "*ButtonClickSound");
    EXPECT_FLOAT_EQ(played[0].Volume, 1);
    // A click published with false is the quiet one, a quarter as loud as the click published with
    // true.
    EXPECT_FLOAT_EQ(played[1].Volume, 0.25f);
    // Any of the three welcome tracks will do, so the test does not depend on which one is picked.
    EXPECT_THAT(Played()[2], ::testing::MatchesRegex("\\*WelcomeTrack[123]"));
    EXPECT_EQ(Played()[3], "*Notification");
    EXPECT_FLOAT_EQ(played[3].Volume, 1);
}

TEST_F(SoundJourney, TheStartUpSceneLoadedAgainKeepsTheFirstManager) {
    SoundManager* first = &Manager();
    ChangeLevel(SoundManager::ChangeVolumeMusicEvent, 0.6f);
    Music(Clip("LobbyMusic"), true);
    Engine::Current().GetScenes().Load(0, LoadMode::Single);
    // The manager that came with the reloaded scene has removed itself by the end of these two
    // frames; the count below relies on that.
    journey->Step(2);
    EXPECT_EQ(&Manager(), first);
    std::size_t managers = 0;
    for (Object* root : Engine::Current().GetScenes().Roots())
        managers += root->GetAllInChildren<SoundManager>(true).size();
    EXPECT_EQ(managers, 1u) << "the second one removed itself";
    EXPECT_TRUE(Manager().MusicSource->IsPlaying()) << "the music carries on";
    journey->Audio().ClearPlayed();
    EventsManager::Instance().Publish<bool>(SoundManager::PlayGenericClick, true);
    // Each subscribed manager would answer the click with a sound of its own, so a second one
    // would show up as a second record.
    EXPECT_EQ(journey->Audio().Played().size(), 1u) << "one manager answers";
}

// The levels come back from the preferences at the next start, and reach the session model.
TEST(SoundManagerLevels, AreReadBackAtTheNextStart) {
    // Declared outside the inner block so that the folder outlives both journeys. The block ends
    // the first one before the second starts and reads the preferences it left there.
    Testing::ScratchFolder home;
    {
        Journey first(Journey::Options{.Home = home.Path()});
        EventsManager::Instance().Publish<float>(SoundManager::ChangeVolumeMusicEvent, 0.25f);
        EventsManager::Instance().Publish<float>(SoundManager::ChangeVolumeEffectEvent, 0);
    }
    Journey second(Journey::Options{.Home = home.Path()});
    // The start-up screen's music plays at a tenth of the stored level.
    EXPECT_FLOAT_EQ(SoundManager::Instance().MusicSource->Volume(), 0.25f * 0.1f);
    EXPECT_TRUE(SoundManager::Instance().IsEffectsMute());
    // The model holds the stored level itself, 0.25, while the source above plays at 0.25 * 0.1 =
    // 0.025.
    EXPECT_FLOAT_EQ(second.App().Project().Get<SessionModel>().MusicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(second.App().Project().Get<SessionModel>().EffectsVolume(), 0);
    Testing::CheckFaults();
}

}  // namespace
}  // namespace Quimbel
