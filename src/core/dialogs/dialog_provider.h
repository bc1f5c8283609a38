#pragma once

#include <functional>
#include <string>

#include "core/dialogs/dialog_data.h"
#include "platform/engine/scenes/scenes.h"

namespace Quimbel {

// A dialog's template: the builder that makes its objects, found by its resource name.
struct DialogTemplate {
    std::string Name;
    const Builder* Build = nullptr;
    explicit operator bool() const { return Build != nullptr; }
};

class IDialogProvider {
public:
    virtual ~IDialogProvider() = default;
    virtual DialogTemplate LoadDialog(const std::string& name) = 0;
    virtual DialogTemplate LoadDialog(DialogViewType type) = 0;
    virtual void LoadDialogAsync(DialogViewType type, std::function<void(DialogTemplate)> callback) = 0;
    virtual void LoadDialogAsync(const std::string& name, std::function<void(DialogTemplate)> callback) = 0;
};

// Finds templates among the application's built-in ones, under the view's name followed by "Dialog".
class ResourceDialogProvider final : public IDialogProvider {
public:
    static std::string NameOf(DialogViewType type);

    DialogTemplate LoadDialog(const std::string& name) override;
    DialogTemplate LoadDialog(DialogViewType type) override;
    // Completes in the next frame, as a resource load would.
    void LoadDialogAsync(DialogViewType type, std::function<void(DialogTemplate)> callback) override;
    void LoadDialogAsync(const std::string& name, std::function<void(DialogTemplate)> callback) override;
};

}  // namespace Quimbel
