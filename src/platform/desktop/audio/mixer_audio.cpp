/*
 * Opens the sound card through SDL_mixer and turns sound names into clips. Load answers from its
 * cache, or queues a listed file for the decoding thread, or decodes an unlisted one on the spot;
 * either way the clip holds a future of its samples. The lock guards just the queue and the
 * closing flag, as the decoding thread touches neither the clips nor the lengths. When the device
 * cannot be opened, OpenAudio falls back to the silent one.
 */
#include "platform/desktop/audio/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fstream>
#include <future>
#include <stdexcept>
#include <system_error>

#include "platform/desktop/audio/mixer.h"
#include "platform/engine/base/log.h"

namespace Quimbel {
namespace {

// Shared by the destructor and the failing constructor, because a constructor that throws never
// runs its destructor.
void CloseDevice() {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace

MixerAudio::MixerAudio(std::filesystem::path sounds) : _folder(std::move(sounds)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // The message is copied first, since the closing calls may overwrite SDL's error text.
        const std::string reason = Mix_GetError();
        CloseDevice();
        throw std::runtime_error(reason);
    }
    Mix_AllocateChannels(Sdl::Mixer::Channels);
    _mixer = std::make_shared<Sdl::Mixer>();
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    // Taken from the format actually opened: 44100 Hz with 2 channels of 16 bits gives 44100 * 2 *
    // 16 / 8 = 176400.
    _mixer->BytesPerSecond = frequency * channels * SDL_AUDIO_BITSIZE(format) / 8;
    std::ifstream manifest(_folder / "manifest.txt");
    std::string name;
    // Reading stops at the first pair that does not parse. Without a manifest the map stays empty
    // and Load decodes every clip itself.
    for (float seconds = 0; manifest >> name >> seconds;) _lengths[name] = seconds;
    // Started last, when all that the thread uses is in place; an exception after this would
    // destroy a joinable thread and end the program.
    _decoder = std::thread([this] { Decode(); });
}

void MixerAudio::Decode() {
    std::unique_lock lock(_lock);
    while (true) {
        _queued.wait(lock, [this] { return _closing || !_queue.empty(); });
        // The queue can be empty here only when closing. Three clips still queued at that moment
        // are decoded first, so each promise gets its value and nobody waiting on one is left
        // behind.
        if (_queue.empty()) return;
        Decoding next = std::move(_queue.front());
        _queue.pop_front();
        // Decoding runs unlocked so that Load can queue more clips meanwhile.
        lock.unlock();
        next.Samples.set_value(Mix_LoadWAV(next.File.c_str()));
        lock.lock();
    }
}

MixerAudio::~MixerAudio() {
    // The clips queued are decoded still, and no decoding goes on past the device.
    {
        const std::lock_guard lock(_lock);
        _closing = true;
    }
    _queued.notify_one();
    _decoder.join();
    // Halting also takes the pass followers off the channels before the mixer's state goes.
    Mix_HaltChannel(-1);
    _clips.clear();
    // From here the sources can no longer lock their weak pointers, and their calls do nothing.
    _mixer.reset();
    Mix_CloseAudio();
    CloseDevice();
}

ClipRef MixerAudio::Load(std::string_view name) {
    const std::string key(name);
    if (const auto found = _clips.find(key); found != _clips.end()) return found->second;
    const std::filesystem::path file = _folder / (key + ".ogg");
    std::error_code error;
    ClipRef clip;
    if (const auto known = _lengths.find(key);
        known != _lengths.end() && std::filesystem::is_regular_file(file, error)) {
        std::promise<Mix_Chunk*> samples;
        auto loaded = std::make_shared<Sdl::MixerClip>(samples.get_future().share());
        {
            const std::lock_guard lock(_lock);
            _queue.push_back({file, std::move(samples)});
        }
        _queued.notify_one();
        loaded->Name = key;
        loaded->Length = known->second;
        clip = std::move(loaded);
    } else if (Mix_Chunk* chunk = Mix_LoadWAV(file.c_str())) {
        std::promise<Mix_Chunk*> decoded;
        decoded.set_value(chunk);
        auto loaded = std::make_shared<Sdl::MixerClip>(decoded.get_future().share());
        loaded->Name = key;
        // At 176400 bytes a second, 352800 decoded bytes make 2 seconds.
        loaded->Length = static_cast<float>(chunk->alen) / static_cast<float>(_mixer->BytesPerSecond);
        clip = std::move(loaded);
    } else {
        Log::Warning("There is no sound " + file.string() + ": " + Mix_GetError());
    }
    // A failure is kept too, as a null clip, so a missing sound is looked for and warned about
    // once.
    _clips.emplace(key, clip);
    return clip;
}

std::unique_ptr<AudioSource> MixerAudio::CreateSource() {
    return std::make_unique<Sdl::MixerSource>(_mixer);
}

void MixerAudio::Update() {
    for (Sdl::MixerSource* source : _mixer->Sources) source->Update();
}

std::unique_ptr<AudioDevice> OpenAudio(const std::filesystem::path& sounds) {
    try {
        return std::make_unique<MixerAudio>(sounds);
    } catch (const std::exception& error) {
        Log::Warning(std::string("No sound device (") + error.what() + "): the game plays silently");
        return std::make_unique<SilentAudio>((sounds / "manifest.txt").string());
    }
}

}  // namespace Quimbel
