#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/bus/payloads.h"
#include "core/dialogs/dialog_data.h"
#include "platform/engine/draw/graphics.h"
#include "platform/engine/draw/image.h"
#include "slots/machine/machine_file.h"

// The requests of the machine's own dialogs. The machine controller queues them; amounts are whole
// coins, already divided by 100 by the caller.
namespace Quimbel {

using DialogAction = std::function<void()>;

class BigWinDialogData : public BaseDialogData {
public:
    BigWinDialogData(double wonAmount, SpriteRef backgroundImage)
        : BaseDialogData(DialogViewType::BigWin, Priority::Normal, DialogType::UI),
          WonAmount(wonAmount),
          BackgroundImage(std::move(backgroundImage)) {}

    double WonAmount;
    SpriteRef BackgroundImage;
};

class JackpotDialogData : public BaseDialogData {
public:
    explicit JackpotDialogData(double wonAmount)
        : BaseDialogData(DialogViewType::Jackpot, Priority::Normal, DialogType::UI), WonAmount(wonAmount) {}

    double WonAmount;
};

class FreeSpinSummaryDialogData : public BaseDialogData {
public:
    FreeSpinSummaryDialogData(double wonAmount, std::int32_t freeSpinsPlayed, SpriteRef backgroundImage,
                              DialogAction callback)
        : BaseDialogData(DialogViewType::FreeSpinSummary, Priority::Normal, DialogType::UI),
          WonAmount(wonAmount),
          FreeSpinsPlayed(freeSpinsPlayed),
          BackgroundImage(std::move(backgroundImage)),
          Callback(std::move(callback)) {}

    double WonAmount;
    std::int32_t FreeSpinsPlayed;
    SpriteRef BackgroundImage;  // none: the template's own
    DialogAction Callback;      // the bet panel's unlock; runs once however the summary closes
};

// The idle prompt: phase 0 is the first question, phase 1 the last before the lobby.
class StillPlayingDialogData : public BaseDialogData {
public:
    StillPlayingDialogData(std::int32_t phase, DialogAction callback, DialogAction closeCallback)
        : BaseDialogData(DialogViewType::StillPlaying, Priority::Normal, DialogType::UI),
          Phase(static_cast<float>(phase)),
          Callback(std::move(callback)),
          CloseCallback(std::move(closeCallback)) {}

    float Phase;
    DialogAction Callback;       // the spin-now answer
    DialogAction CloseCallback;  // closed without leaving
};

class WelcomeBackDialogData : public BaseDialogData {
public:
    explicit WelcomeBackDialogData(StartMachineModel machineModel)
        : BaseDialogData(DialogViewType::WelcomeBack, Priority::Normal, DialogType::UI),
          MachineModel(std::move(machineModel)) {}

    StartMachineModel MachineModel;
};

class PaytableDialogData : public BaseDialogData {
public:
    PaytableDialogData() : BaseDialogData(DialogViewType::Paytable, Priority::Normal, DialogType::UI) {}

    // The pages in order; the opener sets them. A page has a picture, a text (the machine file's, whose
    // emoji show as symbols), or both.
    std::vector<SpriteRef> BackgroundImages;
    std::vector<PaytablePage> Pages;
};

// The bet rooms offered before a machine opens. Only the scene name is read; the rest is plain data.
class BetsSelectionDialogData : public BaseDialogData {
public:
    explicit BetsSelectionDialogData(std::string machineType)
        : BaseDialogData(DialogViewType::BetSelect, Priority::High, DialogType::UI),
          machineType(std::move(machineType)) {}

    std::string machineType;
    double BeginnerMin = 0, BeginnerMax = 0, HigMin = 0, HighMax = 0, BestMin = 0, BestMax = 0;
    Color BeginnerColor{1, 1, 1, 1}, HighColor{1, 1, 1, 1}, BestColor{1, 1, 1, 1};
    SpriteRef BeginnerSprite, HighSprite, BestSprite;
};

}  // namespace Quimbel
