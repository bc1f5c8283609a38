#pragma once

#include <array>
#include <cstdint>

#include "platform/engine/audio/audio.h"
#include "platform/engine/base/event.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/draw/label.h"
#include "platform/engine/routines/routine.h"
#include "platform/engine/ui/button.h"
#include "slots/bonus/base_bonus_level.h"

namespace Quimbel {

// One fogged picture frame of the haunted house: a tap wipes the fog and shows what hides behind it.
class HauntedHouseFrame final : public Component {
public:
    enum class ImageTypes { Bat = 0, Book = 1, Skull = 2 };

    Ref<Image> Fog;
    Ref<Object> Bat, Book, Skull;
    Ref<Label> WinAmount;
    Ref<Object> DustParticle;
    Ref<Button> Tap;
    Event<int> frameCleared;

    void Reset();
    void SetImage(int id, ImageTypes type);
    void ImageClicked();
    bool Cleared() const { return _cleared; }

private:
    Routine Wipe();
    int _id = 0;
    bool _cleared = false, _tapped = false;
};

// Nine frames hide three bats, three books and three skulls, each worth an amount; the first kind
// found three times wins, its third frame showing what is left of the prize.
class HauntedHouseBonusLevel final : public BaseBonusLevel {
public:
    using ImageTypes = HauntedHouseFrame::ImageTypes;

    Ref<Button> StartButton, CollectButton;
    ClipRef BGMusic, PickOne, PickTwo, Win;
    Ref<Label> FinalText;
    std::array<Ref<HauntedHouseFrame>, 9> Frames;
    // Shown by stage: the invitation, the frames, the prize.
    Ref<Object> IntroPanel, FramesPanel, FinalPanel;

    void StartBonusLevel() override;
    void StartGame() override;
    void CollectSelected() override;
    void onCleared(int id);
    int Stage() const { return _stage; }
    // The rounding unit of the frames' amounts: the last non-zero digit of the prize in coins.
    static float RoundingUnit(std::int64_t totalBonus);

protected:
    void Start() override;

private:
    void ShowStage();
    void Play(const ClipRef& clip, bool music);
    Routine EndLater();

    std::array<ImageTypes, 9> ImageLocations{};
    std::array<double, 9> ImageWorth{};
    std::array<int, 3> found{};
    std::array<double, 3> totals{};
    bool _won = false;
};

}  // namespace Quimbel
