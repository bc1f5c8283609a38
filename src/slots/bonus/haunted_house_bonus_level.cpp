/*
 * Stages a pick game whose prize is known beforehand. Stage 1 invites, StartGame deals the
 * pictures and amounts for stage 2, and each tapped frame wipes its fog and reports its id to
 * onCleared. The third picture of a kind brings stage 3, and CollectSelected pays the prize and
 * closes the level through stage 4.
 */
#include "slots/bonus/haunted_house_bonus_level.h"

#include <fmt/format.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/bus/payloads.h"
#include "core/helpers/currency_helper.h"
#include "core/helpers/number_format.h"
#include "platform/engine/anim/animator.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/time/clock.h"

namespace Quimbel {

void HauntedHouseFrame::Reset() {
    for (const Ref<Object>& picture : {Bat, Book, Skull})
        if (picture) picture->SetActive(false);
    if (Fog) Fog->Tint = Color{1, 1, 1, 1};
    if (WinAmount) WinAmount->SetText("");
    if (DustParticle) DustParticle->SetActive(false);
    if (Tap) Tap->GetObject().InputEnabled = true;
    _cleared = _tapped = false;
}

void HauntedHouseFrame::SetImage(int id, ImageTypes type) {
    _id = id;
    const Ref<Object>& shown = type == ImageTypes::Bat ? Bat : type == ImageTypes::Book ? Book : Skull;
    if (shown) shown->SetActive(true);
}

void HauntedHouseFrame::ImageClicked() {
    // _tapped covers the time of the wipe, when _cleared is still false; a second routine would
    // report the frame twice and count its picture double.
    if (_cleared || _tapped) return;
    _tapped = true;
    // The frame stays bright once tapped; it only stops hearing the pointer.
    if (Tap) Tap->GetObject().InputEnabled = false;
    if (DustParticle) DustParticle->SetActive(true);
    StartRoutine(Wipe());
}

Routine HauntedHouseFrame::Wipe() {
    co_await Seconds{0.25f};
    // The fog fades by frames, not by time: about 40 steps from full alpha, or two thirds of a
    // second at 60 frames a second. A frame without fog is reported right after the pause.
    while (Fog && Fog->Tint.A > 0) {
        Fog->Tint.A -= 0.025f;
        co_await NextFrame{};
    }
    _cleared = true;
    frameCleared.Raise(_id);
}

// The builder hands the frames over after the component is made, so they are wired at the start.
void HauntedHouseBonusLevel::Start() {
    MyAnimator = GetObject().Get<Animator>();
    for (const Ref<HauntedHouseFrame>& frame : Frames)
        if (frame) frame->frameCleared.Add(*this, [this](int id) { onCleared(id); });
}

// Gives the unit one decimal place below the last non-zero digit of the prize in coins. A prize of
// 1500000 is 15000 coins with three trailing zeros, so the unit is 100; 101 coins give 0.1. A
// prize under 100 has no such digit and gives 1.
float HauntedHouseBonusLevel::RoundingUnit(std::int64_t totalBonus) {
    const std::string coins = std::to_string(totalBonus / 100);
    const auto last = coins.find_last_not_of('0');
    if (last == std::string::npos) return 1;
    const int z = static_cast<int>(coins.size() - last - 1);
    return std::pow(10.0f, static_cast<float>(z - 1));
}

void HauntedHouseBonusLevel::StartBonusLevel() {
    for (const Ref<HauntedHouseFrame>& frame : Frames)
        if (frame) frame->Reset();
    if (StartButton) StartButton->SetInteractable(true);
    started = false;
    _won = false;
    SetStage(1);
    ShowStage();
}

void HauntedHouseBonusLevel::StartGame() {
    if (started) return;
    found = {};
    totals = {};
    const float unit = RoundingUnit(_totalBonus);
    std::vector<ImageTypes> pool = {ImageTypes::Bat,   ImageTypes::Bat,   ImageTypes::Bat,
                                    ImageTypes::Book,  ImageTypes::Book,  ImageTypes::Book,
                                    ImageTypes::Skull, ImageTypes::Skull, ImageTypes::Skull};
    for (int id = 0; id < 9; ++id) {
        const float r = Chance().Range(0.6f, 1.2f);
        // Each amount is 0.6 to 1.2 times a third of the prize, rounded to the unit: for 15000
        // coins and r = 0.777, 3885 becomes 3900. Two amounts come to about 0.8 of the prize at
        // most, which leaves something for the winning third frame.
        const float w = r * (static_cast<float>(_totalBonus) / 3.0f / 100.0f) / unit;
        ImageWorth[id] = std::nearbyint(static_cast<double>(w)) * static_cast<double>(unit);
        const int k = Chance().Range(0, static_cast<int>(pool.size()));
        ImageLocations[id] = pool[k];
        if (Frames[id]) Frames[id]->SetImage(id, pool[k]);
        // Drawing without putting back keeps exactly three of each kind. Range must leave out its
        // upper bound, or pool[k] would read past the end.
        pool.erase(pool.begin() + k);
    }
    Play(BGMusic, true);
    if (StartButton) StartButton->SetInteractable(false);
    SetStage(2);
    started = true;
    ShowStage();
}

// Frames cleared after a kind has won change nothing.
void HauntedHouseBonusLevel::onCleared(int id) {
    if (!started || _won || id < 0 || id >= 9) return;
    const auto kind = static_cast<std::size_t>(ImageLocations[id]);
    ++found[kind];
    Label* amount = Frames[id] ? Frames[id]->WinAmount.Get() : nullptr;
    // A win comes by the seventh frame at the latest, since six can hold at most two of each kind.
    if (found[kind] == 3) {
        _won = true;
        SetStage(3);
        Play(PickTwo, false);
        if (FinalText) FinalText->SetText(NumberFormat::Format(WholeCoins(_totalBonus), "$#,##0"));
        // The third frame's own drawn amount is not used. After 3900 and 4600 of a 15000 prize it
        // shows 6500, so the three add up to the prize.
        if (amount) amount->SetText(fmt::format("{}", WholeCoins(_totalBonus) - totals[kind]));
        ShowStage();
        return;
    }
    totals[kind] += ImageWorth[id];
    if (amount) amount->SetText(fmt::format("{}", ImageWorth[id]));
    Play(PickOne, false);
}

void HauntedHouseBonusLevel::CollectSelected() {
    // Credit comes second so that nothing is paid before a win; its false on a repeat stops a
    // second press from starting another ending.
    if (!_won || !Credit()) return;
    Play(Win, false);
    SetStage(4);
    if (collectParticles) {
        // Switching off first makes the object activate afresh even if it was already showing.
        collectParticles->SetActive(false);
        collectParticles->SetActive(true);
    }
    EventsManager::Instance().Publish(NotificationNames::ContinueAutoSpin, true);
    StartRoutine(EndLater());
}

// Stage 4's closing: the screen goes back to the machine.
Routine HauntedHouseBonusLevel::EndLater() {
    co_await Seconds{1.2f};
    EndBonusLevel();
}

// Reads _stage, so SetStage has to come first. The frames stay visible behind the prize in stages
// 3 and 4.
void HauntedHouseBonusLevel::ShowStage() {
    if (IntroPanel) IntroPanel->SetActive(_stage == 1);
    if (FramesPanel) FramesPanel->SetActive(_stage >= 2);
    if (FinalPanel) FinalPanel->SetActive(_stage >= 3);
}

void HauntedHouseBonusLevel::Play(const ClipRef& clip, bool music) {
    if (!clip) return;
    EventsManager::Instance().Publish(
        "SoundManager/PlayAudio",
        AudioRequestPayload(1, clip, music ? AudioType::Music : AudioType::SoundFX));
}

}  // namespace Quimbel
