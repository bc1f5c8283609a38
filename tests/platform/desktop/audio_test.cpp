/*
 * Opens the audio device twice over, once with SDL's dummy driver and once with a driver name that
 * gives no device, and expects the same answers from both. The fixture makes a short sound and its
 * manifest in a temporary folder, then opens the device on that folder. Tests move time on through
 * Frame(), which advances the game's clock and then updates the device; playback does not progress
 * between those calls in the silent case.
 */
#include "platform/desktop/audio/mixer_audio.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "platform/engine/base/log.h"
#include "platform/engine/time/clock.h"

namespace Quimbel {
namespace {

constexpr float BlipLength = 0.25f;
constexpr float FrameSeconds = 0.02f;  // 20 ms of real time a frame on the sound card

// Runs on the sound card's stand-in, and with no sound card at all: the game must hear the same.
class DesktopAudio : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        _folder = std::filesystem::temp_directory_path() / ("lumora-sounds-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_folder);
        const std::string blip = (_folder / "blip.ogg").string();
        // Needs the sox program on the path. The 0.25 seconds here must agree with BlipLength,
        // which goes into the manifest and is what the tests expect as the clip's length.
        ASSERT_EQ(std::system(("sox -n -r 44100 -c 2 '" + blip + "' synth 0.25 sine 660").c_str()), 0);
        std::ofstream(_folder / "manifest.txt") << "blip " << BlipLength << "\n";
        // The driver's name and the log sink have to be in place before OpenAudio, since SDL reads
        // the variable when it starts audio and the first test counts what opening logs.
        setenv("SDL_AUDIODRIVER", GetParam().c_str(), 1);
        _sink = Log::SetSink([this](Log::Level level, std::string_view line) {
            if (level != Log::Level::Info) Logged.emplace_back(line);
        });
        Device = OpenAudio(_folder);
    }
    void TearDown() override {
        // The device goes first, while its folder, its driver setting and the sink that points at
        // this fixture still exist.
        Device.reset();
        Log::SetSink(_sink);
        unsetenv("SDL_AUDIODRIVER");
        std::filesystem::remove_all(_folder);
    }
    // Lets real time pass in frames, as the game does.
    void Wait(float seconds) {
        for (int frame = 0; frame < Frames(seconds); ++frame) Frame();
    }
    // Whether the source falls silent within `seconds`; a busy machine may mix a little late.
    bool EndsWithin(const AudioSource& source, float seconds) {
        for (int frame = 0; frame < Frames(seconds) && source.IsPlaying(); ++frame) Frame();
        return !source.IsPlaying();
    }
    // Rounds up, so a wait is not cut short: 0.05 seconds is 2.5 frames and becomes 3.
    static int Frames(float seconds) { return static_cast<int>(std::ceil(seconds / FrameSeconds)); }
    bool Real() const { return GetParam() == "dummy"; }
    void Frame() {
        // The dummy driver consumes sound in real time, so the frame must really last; without a
        // device the clock alone is enough and the test runs at full speed.
        if (Real()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        Time().Advance(FrameSeconds);
        Device->Update();
    }

    std::unique_ptr<AudioDevice> Device;
    std::vector<std::string> Logged;

private:
    std::filesystem::path _folder;
    Log::Sink _sink;
};

TEST_P(DesktopAudio, PlaysLoopsAndStopsClipsAndOneTimeSounds) {
    EXPECT_EQ(dynamic_cast<MixerAudio*>(Device.get()) != nullptr, Real());
    EXPECT_EQ(Logged.size(), Real() ? 0u : 1u) << "without a device, one line says so";
    const ClipRef blip = Device->Load("blip");
    ASSERT_TRUE(blip);
    EXPECT_EQ(blip->Name, "blip");
    EXPECT_NEAR(blip->Length, BlipLength, 0.01);

    const auto source = Device->CreateSource();
    EXPECT_FALSE(source->IsPlaying());
    source->Clip = blip;
    source->Play();
    Wait(0.1f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(EndsWithin(*source, 1)) << "a clip that does not loop ends";

    source->Loop = true;
    source->Play();
    // Longer than two passes of 0.25 seconds, so a clip that failed to loop would be silent by
    // now.
    Wait(0.6f);
    EXPECT_TRUE(source->IsPlaying()) << "a looping clip goes round";
    source->Loop = false;
    Wait(0.02f);
    EXPECT_TRUE(source->IsPlaying()) << "with the loop off, it plays out the current pass";
    EXPECT_TRUE(EndsWithin(*source, 1));

    source->PlayOneShot(blip, 0.5f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(EndsWithin(*source, 1));

    // The looping clip and a one-time sound are both sounding when Stop comes, so that it has to
    // end the two together.
    source->Loop = true;
    source->Play();
    source->PlayOneShot(blip, 1);
    source->SetVolume(0.3f);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying()) << "stopping ends the clip and the one-time sounds";
}

TEST_P(DesktopAudio, AnUnknownSoundIsNone) {
    EXPECT_FALSE(Device->Load("nothing"));
    const auto source = Device->CreateSource();
    // A null clip, and playing a source that was given no clip, must leave the source silent
    // rather than fail.
    source->PlayOneShot(nullptr, 1);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Devices, DesktopAudio, testing::Values("dummy", "none"),
                         [](const auto& info) { return info.param == "dummy" ? "Mixed" : "Silent"; });

}  // namespace
}  // namespace Quimbel
