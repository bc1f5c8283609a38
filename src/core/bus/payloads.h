#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/audio/audio.h"
#include "platform/engine/base/decimal.h"
#include "records/bus_payload.h"

namespace Quimbel {

enum class AudioType { Music = 0, SoundFX = 1 };

// A sound request on "SoundManager/PlayAudio". A request without a clip stops that kind of sound.
struct AudioRequestPayload : BasePayload {
    AudioRequestPayload() = default;
    AudioRequestPayload(float volumeMultiplyer, ClipRef clip, AudioType type, bool loop = false,
                        bool queToPlay = false, bool silenceOthers = false)
        : VolumeMultiplyer(volumeMultiplyer),
          Clip(std::move(clip)),
          Type(type),
          Loop(loop),
          QueToPlay(queToPlay),
          SilenceOthers(silenceOthers) {}

    float VolumeMultiplyer = 1;  // times the current music or effects level
    ClipRef Clip;
    AudioType Type = AudioType::SoundFX;
    bool Loop = false;           // music: the clip loops
    bool QueToPlay = false;      // music: waits for the current music to end instead of replacing it
    bool SilenceOthers = false;  // effects: cuts the others and ducks the music while it plays
};

// Free spins begin (InOut) or end on a machine: the camera zooms towards Position, to the size Size.
struct FreeSpinPayload : BasePayload {
    FreeSpinPayload(glm::vec2 position, float size, bool inOut)
        : Position(position), Size(size), InOut(inOut) {}

    glm::vec2 Position{};  // world coordinates
    float Size = 0;        // orthographic size
    bool InOut = false;
};

// The outcome of a purchase that the back end has verified.
struct PurchaseResponsePayload : BasePayload {
    bool Success = false;
    float NewBalance = 0;
    float CoinsBought = 0;
    bool IsTestPurchase = false;
    bool IsFirstDeposit = false;
    Decimal PurchasePrice;
};

struct ShowWinLinePayload : BasePayload {
    explicit ShowWinLinePayload(std::vector<glm::vec3> line) : Line(std::move(line)) {}

    std::vector<glm::vec3> Line;
};

// The machine to open, carried by "START_MACHINE".
struct StartMachineModel {
    std::string ServerName;  // the machine's room on the game server
    std::string ClientName;  // the address of the machine's scene and content
    bool isLoaded = false;   // the lobby believes the content is on the device
    bool isReconnect = false;
};

// The end of one of the preloader's animations: "EnterAnimationEnded" or "AnimationEnded".
struct PreloaderEvent {
    std::string Data;
};

struct BundleDownloadedPayload {
    int TotalDownloads = 0;
    int CurrentDownload = 0;
    std::string DownloadName;
};

struct LoginFlowFinishedPayload {};

struct LoginFlowResetPayload {
    std::string UserMessage;
};

class BaseDialogData;

struct DialogScreenData {
    std::shared_ptr<BaseDialogData> DialogData;
};

}  // namespace Quimbel
