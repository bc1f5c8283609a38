#include "core/dialogs/info_dialog.h"
#include "scenes/dialogs/dialog_templates.h"
#include "scenes/kit/kit.h"

// The campaign pop-up: the campaign's picture in a gold frame, and a button that closes it.
namespace Quimbel {
namespace {

constexpr glm::vec2 PictureSize{768, 432};
constexpr float Border = 16;

// Sparkles that twinkle on the frame's corners.
void Twinkles(Object& frame) {
    const glm::vec2 half = frame.Size / 2.0f;
    const glm::vec3 spots[] = {{-1, -1, 54}, {1, 1, 46}, {-1, 1, 34}, {0.56f, -1, 30}};
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 at = glm::vec2(spots[i]) * (half - 6.0f);
        Object& sparkle = kit::Shape(frame, "Sparkle", Svg::Sparkle(64, Color::Hex(0xfff6c0)),
                                     {at, {spots[i].z, spots[i].z}})
                              .GetObject();
        sparkle.InputEnabled = false;
        kit::Pulse(sparkle, 0.35f, 1.2f + i * 0.4f);
    }
}

}  // namespace

void BuildInfoDialog(Object& root) {
    root.Stretch = Insets{};
    auto& dialog = root.Add<InfoDialog>();
    Object& container = kit::Node(root, "Container", {{0, -14}, {PictureSize.x + 40, 560}});
    dialog.Container = container;
    kit::Shape(container, "Halo", Svg::Glow(400, Color::Hex(0xffd24a, 0.4f)), {{0, -30}, {1040, 640}})
        .GetObject()
        .InputEnabled = false;

    const glm::vec2 frameSize = PictureSize + 2 * Border;
    constexpr float frameY = -30;
    Object& picture = kit::PictureFrame(container, "Frame", {{0, frameY}, frameSize}, Border);
    Object& frame = *picture.Parent();
    // The template's own background, which the campaign's picture replaces: the loaders expect the
    // image to show one.
    Image& background =
        kit::FullScreen(picture, "Background")
            .Add<Image>(Sprite::Document(Svg::Backdrop(PictureSize, kit::Colors::Violet, kit::Colors::Night,
                                                       Color::Hex(0xffd24a, 0.25f), 11)));
    background.Fit = ImageFit::Cover;
    dialog.bgImage = background;
    Twinkles(frame);
    kit::CloseButton(frame, "Close", {{-6, 6}, {64, 64}, {1, 0}}).OnClick.Add(dialog, &InfoDialog::Leave);

    // The button sits over the frame's lower edge.
    Button& button = kit::MakeButton(
        container, "Button", {"OK", {{0, frameY + frameSize.y / 2 + 8}, {300, 96}}, kit::ButtonColor::Green});
    button.OnClick.Add(dialog, &InfoDialog::Leave);
    Image& face = *button.GetObject().Get<Image>();
    face.Fit = ImageFit::Contain;  // a campaign's button picture keeps its shape
    dialog.buttonImage = face;
    dialog.buttonText = button.GetObject().Find("Label");
    kit::Pulse(button.GetObject(), 0.04f, 1.4f);
}

}  // namespace Quimbel
