#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/base/base_behaviour.h"
#include "platform/engine/anim/animator.h"
#include "platform/engine/audio/audio.h"
#include "platform/engine/base/ref.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/draw/label.h"
#include "platform/engine/routines/routine.h"
#include "records/game/models/contest_models.h"
#include "records/game/models/room_models.h"
#include "records/game/results.h"

namespace Quimbel {

class ISystemBridge;

class HttpClient;
class SlotMachineModel;
class SpinManager;

// The small machine of another seated player: their picture and name, a small reel set that replays
// their spins, and the marks of their nudges, emojis and wins. Which seat it shows, and when its reels
// turn, the machine controller decides.
class MiniMachineManager final : public BaseBehaviour {
public:
    using PlayerModel = GameServer::Models::PlayerModel;

    // Set by the scene's builder.
    Ref<SpinManager> spinManager;
    // The picture of an emoji key; the room's chat knows them.
    std::function<std::string(const std::string&)> EmojiOf;
    std::int32_t SeatIndex = 0;     // this mini machine's place in the controller's list
    std::int32_t SFSSeatIndex = 0;  // the seat shown, written by the controller
    std::int32_t UserId = 0;
    Ref<Image> UserImage;
    SpriteRef UserDefaultImage, MaleImage, FemaleImage;
    Ref<Label> UserName;
    Ref<Object> BigWin, FreeSpinsBackground, NormalBackground;
    Ref<Object> friendMessageBubble;
    Ref<Label> friendMessageContent;
    bool IsMuted = false, IsMutedByMe = false;
    Ref<Object> MuteOnImage, MuteOffImage, SelfMuteImage;
    Ref<Animator> anim;  // "ShowMachine", "ClearMachine"
    std::string myUserImageUrl;
    Ref<Object> NudgeSign;
    ClipRef NudgeSound;
    bool MachineFilled = false;

    void FillMiniMachine(const PlayerModel& Player);
    // The form of the rooms whose players come as short records; `index` is the seat.
    void FillMiniMachine(const GameServer::Models::ShortUserModel& Player, std::int32_t index);
    void ClearMachine();
    void ShowFriendProfile();
    void ShowNudge();
    // Shows the emoji of a chat message in the bubble for 3 seconds.
    void ShowFriendMessageBubble(const GameServer::Response::MessageResponse& response);

    // Names of more than 16 characters keep their first word and the initials of the others.
    static std::string ShortName(const std::string& fullName);

protected:
    void Inject(Injector& injector) override;

private:
    Routine GetUserImage(std::string address);
    Routine HideNudge();
    Routine HideBubble();
    void SetPicture(SpriteRef picture);

    SlotMachineModel* _slotMachineModel = nullptr;
    HttpClient* _http = nullptr;
    ISystemBridge* _system = nullptr;
};

}  // namespace Quimbel
