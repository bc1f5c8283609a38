#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/audio/audio.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/draw/label.h"
#include "platform/engine/routines/routine.h"
#include "platform/engine/ui/button.h"
#include "store/coin_store/coin_store_base_dialog.h"

namespace Quimbel {

class CoinStoreBall;
class PhysicsBody2D;
class TriggerArea2D;

// The older coin store: the same package lines and purchases as the current one, with a ball roll for
// its bonus. Whoever shows it hands it the store reply; it asks for none itself.
class CoinStoreDialogOld final : public CoinStoreBaseDialog {
public:
    // Set by the template's builder, with the lines.
    Ref<Image> Background, xpTag;
    std::vector<SpriteRef> LoyaltyBadgeSprites;  // by VIP level
    std::vector<Ref<CoinStoreBall>> BonusBalls;
    std::vector<Color> BallColor{Color::Hex(0xe8455a), Color::Hex(0x2ecc71), Color::Hex(0x39a0ff),
                                 Color::Hex(0x2b2b33), Color::Hex(0xf4f4f8), Color::Hex(0x1fd1c1),
                                 Color::Hex(0xffd24a), Color::Hex(0xff5fb0), Color::Hex(0x9aa7b8)};
    Ref<Object> BonusWind;
    int BonusRollTime = 3;
    Ref<Label> BonusText;
    Ref<Button> BonusButton;
    Ref<Object> BonusTimer;
    Ref<Label> BonusTimerText;
    Ref<Object> ParticleSystem;
    ClipRef BallScramble, BallFalling, CoinsMultiply;

    void init(const Api::StoreResposne& data);
    void PurchseLine(int lineID);
    void CloseStore();
    void OnBonusButton();
    void OnAnimationFinished();
    void BonusCollectClicked();

    bool BonusInProgress = false;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void FillLines();
    void FillBalls();
    void FillBonus();
    bool CanRoll() const;
    Routine Countdown();
    Routine SelectBonus(float after);
    void OnBonusCollected(bool accepted, const std::string& message);
    void OnPurchaserSetup(const PurchaseFailedModel& model) override;
    void onPurchaseResponse(const PurchaseResponsePayload& payload) override;
    void SetBlocked(bool blocked);

    bool bonusSelected = false;
};

// A bonus ball: blown upward while it is in the air stream; once chosen, it leaves the others and
// flies into the drop slot, whose ball then takes its face.
class CoinStoreBall final : public BaseBehaviour {
public:
    static constexpr float AirForce = 5000;  // times the step's length
    Ref<CoinStoreBall> DropBall;
    Ref<CoinStoreDialogOld> manager;
    int Number = 0;
    Ref<TriggerArea2D> AirStream;

    std::string text() const;
    void SetText(std::string value);
    void SetColor(Color color);
    Color GetColor() const;
    void OnSelected();
    bool Selected() const { return selected; }
    PhysicsBody2D* Body() const { return body.Get(); }

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void Fly(float step);

    Ref<PhysicsBody2D> body;
    Ref<Image> picture;
    Ref<Label> textField;
    float time = 0;
    bool selected = false;
};

}  // namespace Quimbel
