#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/bus/events_manager.h"
#include "core/dialogs/base_dialog.h"
#include "core/dialogs/dialog_manager.h"
#include "core/models/screens_and_dialogs_model.h"
#include "platform/engine/draw/label.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/ui/button.h"

namespace Quimbel {

// The two-button message that every feature uses for errors, notices and simple questions.
class GenericDialogData : public BaseDialogData {
public:
    using Action = std::function<void()>;

    GenericDialogData(std::string title, std::string content, std::string positiveButtonText,
                      Action positiveClickCallback = {},
                      std::optional<std::string> negativeButtonText = std::nullopt,
                      Action negativeClickCallback = {});
    // For dialogs with texts of their own, over this one's component.
    explicit GenericDialogData(DialogViewType view);

    std::optional<std::string> TitleText;
    std::optional<std::string> ContentText;
    std::optional<std::string> PositiveButtonText;
    std::optional<std::string> NegativeButtonText;  // none or empty: one button
    Action PositiveClickCallback;
    Action NegativeClickCallback;
    // Held against the back key while it shows, for a message whose every way out must run its action.
    bool BlocksExit = false;
    // The back key acts as the exit button does, for a message whose every way out must run its action.
    bool BackAsExit = false;
};

// Its template is "GenericDialog"; dialogs with texts of their own reuse it over their own record.
template <class T = GenericDialogData>
class GenericDialog : public BaseDialog<T> {
public:
    enum class ExitButtonBehaviour { AsPositive = 0, AsNegative = 1, Default = 2 };

    // Set by the template's builder.
    Ref<Label> TitleText, ContentText, PositiveButtonText, NegativeButtonText;
    Ref<Button> PositiveButton, NegativeButton, ExitButton;

    void Back() override {
        if (!this->Data() || !this->Data()->BackAsExit) return this->Dismiss();
        switch (_exitBehaviour) {
            case ExitButtonBehaviour::AsPositive: return onPositiveButtonClick();
            case ExitButtonBehaviour::AsNegative: return onNegativeButtonClick();
            default: return this->Dismiss();
        }
    }

protected:
    void Start() override {
        // One dialog shows at a time, so while this one shows the flag is its own.
        if (this->Data() && this->Data()->BlocksExit && this->_screensAndDialogsModel) {
            this->_screensAndDialogsModel->IsBlockedToExit = true;
            _blocksExit = true;
        }
        setData(ExitButtonBehaviour::AsNegative);
        setSingleButton();
        DialogManager::Instance().DialogDoneLoading();
    }

    virtual void setData(ExitButtonBehaviour exitButtonBehaviour) {
        T* data = this->Data();
        if (!data) return;
        if (TitleText) TitleText->SetText(data->TitleText.value_or(""));
        if (ContentText) ContentText->SetText(data->ContentText.value_or(""));
        if (PositiveButtonText) PositiveButtonText->SetText(data->PositiveButtonText.value_or(""));
        if (NegativeButtonText) NegativeButtonText->SetText(data->NegativeButtonText.value_or(""));
        if (NegativeButton) NegativeButton->OnClick.Add(*this, [this] { onNegativeButtonClick(); });
        if (PositiveButton) PositiveButton->OnClick.Add(*this, [this] { onPositiveButtonClick(); });
        _exitBehaviour = exitButtonBehaviour;
        if (!ExitButton) return;
        switch (exitButtonBehaviour) {
            case ExitButtonBehaviour::AsPositive:
                ExitButton->OnClick.Add(*this, [this] { onPositiveButtonClick(); });
                break;
            case ExitButtonBehaviour::AsNegative:
                ExitButton->OnClick.Add(*this, [this] { onNegativeButtonClick(); });
                break;
            default: ExitButton->OnClick.Add(*this, [this] { this->Dismiss(); }); break;
        }
    }

    virtual void setSingleButton() {
        T* data = this->Data();
        if (!data || (data->NegativeButtonText && !data->NegativeButtonText->empty())) return;
        if (NegativeButton && NegativeButton->GetObject().Parent())
            NegativeButton->GetObject().Parent()->SetActive(false);
        if (PositiveButton && PositiveButton->GetObject().Parent())
            PositiveButton->GetObject().Parent()->Position.x = 0;
    }

    virtual void onPositiveButtonClick() {
        Press(this->Data() ? this->Data()->PositiveClickCallback : nullptr);
    }
    virtual void onNegativeButtonClick() {
        Press(this->Data() ? this->Data()->NegativeClickCallback : nullptr);
    }

    void OnDestroy() override {
        if (_blocksExit && this->_screensAndDialogsModel)
            this->_screensAndDialogsModel->IsBlockedToExit = false;
        BaseDialog<T>::OnDestroy();
    }

private:
    bool _blocksExit = false;
    ExitButtonBehaviour _exitBehaviour = ExitButtonBehaviour::AsNegative;

    // The callback runs while this is still the current dialog; what it queues shows after it.
    void Press(const GenericDialogData::Action& callback) {
        EventsManager::Instance().Publish<bool>("SoundManager/PlayGenericClick", true);
        if (callback) callback();
        this->Dismiss();
    }
};

}  // namespace Quimbel
