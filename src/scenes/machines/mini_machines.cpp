// The room round the player's machine: the strips of the other seats' mini machines, the lottery
// panel's place and the chat bar, and the layout that fits them and the cabinet to the screen.
#include "scenes/machines/mini_machines.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/anim/animator.h"
#include "platform/engine/audio/audio.h"
#include "platform/engine/draw/graphic.h"
#include "platform/engine/engine.h"
#include "platform/engine/ui/button.h"
#include "rooms/chat/chat_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/machines/machine_parts.h"
#include "scenes/rooms/room_templates.h"
#include "slots/lines/line_manager.h"
#include "slots/machine/base_machine_manager.h"
#include "slots/machine/machine_file.h"
#include "slots/reels/reel_manager.h"
#include "slots/reels/reel_symbols.h"
#include "slots/reels/spin_manager.h"
#include "slots/seats/mini_machine_container.h"
#include "slots/seats/mini_machine_manager.h"

namespace Quimbel {
namespace {

constexpr glm::vec2 Card = MachineLook::MiniCardSize;
constexpr float Gap = 10;
constexpr float TopBarHeight = 64, BottomBarHeight = 112, SocialHeight = 88, Margin = 12;
// The player's picture stands above the cabinet's corner, a little higher than the title.
constexpr float ZoomedHeadroom = 8;

// A strip of mini machines in `columns` columns, row by row, from the top.
MiniMachineContainer& Strip(Object& canvas, const std::string& name, glm::vec2 anchor, int count, int columns,
                            int& index, const MachineDefinition& machine, const MachineLook::Palette& palette,
                            BaseMachineManager& controller, glm::vec2& content) {
    const int rows = (count + columns - 1) / columns;
    content = {columns * Card.x + (columns - 1) * Gap, rows * Card.y + (rows - 1) * Gap};
    Object& strip = kit::Node(canvas, name, {{0, 0}, content, anchor});
    strip.HitTarget = true;
    auto& container = strip.Add<MiniMachineContainer>();
    Object& slider = kit::Node(strip, "Slider", {{0, 0}, content});
    container.m_slider = slider;
    for (int k = 0; k < count; ++k) {
        const int column = k % columns, row = k / columns;
        const glm::vec2 at{column * (Card.x + Gap) - content.x * 0.5f + Card.x * 0.5f,
                           row * (Card.y + Gap) - content.y * 0.5f + Card.y * 0.5f};
        controller.MiniMachines.emplace_back(MachineLook::MiniCard(slider, index++, at, machine, palette));
    }
    return container;
}

void WireChat(Object& canvas, BaseMachineManager& controller) {
    Object* node = FindNamed(canvas, "ChatManager");
    Ref<ChatManager> chat = node ? node->Get<ChatManager>() : nullptr;
    for (const auto& mini : controller.MiniMachines) {
        if (!mini) continue;
        mini->EmojiOf = [chat](const std::string& key) {
            return chat ? chat->GetEmojiSprite(key) : std::string("❔");
        };
    }
}

}  // namespace

namespace MachineLook {

void RoomSeats(Object& canvas, Object& cabinet, const MachineDefinition& machine, const Palette& palette,
               BaseMachineManager& controller) {
    auto& layout = canvas.Add<MachineRoomLayout>();
    layout.Cabinet = cabinet;
    layout.Title = canvas.Find("Title");
    Object& lottery = kit::Node(canvas, "Lottery", {{0, 0}, {440, 132}, {0, 0}});
    controller.LotteryHolder = lottery;
    layout.LotteryHolder = lottery;

    Object& social = kit::Node(canvas, "Social", {{0, 0}, {400, 300}, {0, 1}});
    social.Pivot = {0, 1};
    BuildRoomSocial(social, cabinet, machine.Kind == "video");
    layout.Social = social;

    const int others = std::max(0, machine.Seats - 1);
    int index = 0;
    if (others == 2) {
        layout.Left = Strip(canvas, "MiniMachines", {0, 0}, 2, 1, index, machine, palette, controller,
                            layout.LeftContent);
        layout.MaxStripScale = 1.2f;
    } else if (others >= 7) {
        const int left = (others + 1) / 2;
        // One column a side, so that the cabinet between them keeps most of the width.
        layout.Left = Strip(canvas, "MiniMachines", {0, 0}, left, 1, index, machine, palette, controller,
                            layout.LeftContent);
        layout.Right = Strip(canvas, "MiniMachinesRight", {1, 0}, others - left, 1, index, machine, palette,
                             controller, layout.RightContent);
    } else if (others > 0) {
        layout.Left = Strip(canvas, "MiniMachines", {0, 0}, others, 2, index, machine, palette, controller,
                            layout.LeftContent);
    }
    // The chat panel opens over the strips.
    social.SetSiblingIndex(static_cast<int>(canvas.Children().size()) - 1);
    WireChat(canvas, controller);
}

}  // namespace MachineLook

void MachineRoomLayout::Start() {
    if (Cabinet) _cabinetAt = Cabinet->Position;
    if (Title) _titleAt = Title->Position;
    Object* root = GetObject().Parent();
    _camera = root ? root->Get<Camera>() : nullptr;
    if (!_camera) return;
    _startZoom = _camera->Zoom();
    _startPosition = _camera->Position;
}

MachineRoomLayout::View MachineRoomLayout::CameraView(glm::vec2 canvasSize) const {
    if (!_camera || _startZoom <= 0) return {};
    const float zoom = _camera->Zoom();
    View view{zoom / _startZoom, (_startPosition - _camera->Position) * zoom};
    if (view.Scale <= 1 + 1e-4f) return view;
    // The cabinet and its title as the layout placed them.
    glm::vec2 low(canvasSize), high(0, 0);
    for (const Object* node : {Cabinet.Get(), Title.Get()}) {
        if (!node) continue;
        const glm::vec2 at = canvasSize * node->Anchor + node->Position;
        const glm::vec2 half = node->Size * node->Scale * 0.5f;
        low = glm::min(low, at - half);
        high = glm::max(high, at + half);
    }
    if (high.x <= low.x || high.y <= low.y) return view;
    // The top bar goes through free spins; the bottom bar stays.
    const glm::vec2 bandLow{Margin, Margin + ZoomedHeadroom};
    const glm::vec2 bandHigh{canvasSize.x - Margin, canvasSize.y - BottomBarHeight - Margin};
    const glm::vec2 room = (bandHigh - bandLow) / (high - low);
    const float fit = std::max(1.0f, std::min(room.x, room.y));
    if (view.Scale > fit) {
        // The camera's way towards the reels shortens with its zoom.
        view.Shift *= (fit - 1) / (view.Scale - 1);
        view.Scale = fit;
    }
    const glm::vec2 centre = canvasSize * 0.5f;
    const glm::vec2 from = centre + (low - centre) * view.Scale + view.Shift;
    const glm::vec2 to = centre + (high - centre) * view.Scale + view.Shift;
    for (int axis : {0, 1}) {
        if (to[axis] - from[axis] > bandHigh[axis] - bandLow[axis])
            view.Shift[axis] += (bandLow[axis] + bandHigh[axis] - from[axis] - to[axis]) * 0.5f;
        else if (from[axis] < bandLow[axis])
            view.Shift[axis] += bandLow[axis] - from[axis];
        else if (to[axis] > bandHigh[axis])
            view.Shift[axis] -= to[axis] - bandHigh[axis];
    }
    return view;
}

void MachineRoomLayout::FollowCamera(Object& node, glm::vec2 canvasSize, const View& view) {
    if (std::abs(view.Scale - 1) < 1e-4f && view.Shift == glm::vec2(0, 0)) return;
    const glm::vec2 anchor = canvasSize * node.Anchor;
    const glm::vec2 centre = canvasSize * 0.5f;
    const glm::vec2 at = anchor + node.Position;
    node.Position = centre + view.Shift + (at - centre) * view.Scale - anchor;
    node.Scale *= view.Scale;
}

// Widths are shares of the screen, so a 4:3 screen shrinks everything a little and a wide one keeps
// the cabinet whole.
void MachineRoomLayout::LateUpdate() {
    Object* canvas = GetObject().Parent() ? &GetObject() : nullptr;
    if (!canvas || !Cabinet) return;
    const glm::vec2 screen = canvas->Size;
    const bool twoSides = static_cast<bool>(Right);
    const bool lottery = LotteryHolder && !LotteryHolder->Children().empty() &&
                         LotteryHolder->Children().front()->ActiveSelf();
    const float share = screen.x * (twoSides ? 0.22f : 0.27f);
    const float lotteryScale = std::min(0.75f, share / 440.0f);
    // The panel's ribbon stands above its top edge.
    const float ribbon = 26 * lotteryScale;
    const float lotteryHeight = lottery ? 132 * lotteryScale + ribbon + 8 : 0;
    const float top = TopBarHeight + 8;
    const float leftBottom = screen.y - BottomBarHeight - SocialHeight;
    auto fit = [&](MiniMachineContainer* strip, glm::vec2 content, float boxTop, float boxBottom) {
        if (!strip || content.x <= 0) return 0.0f;
        const float s = std::min({MaxStripScale, share / content.x, (boxBottom - boxTop) / content.y});
        Object& node = strip->GetObject();
        node.Scale = {s, s};
        const float x = Margin + content.x * s * 0.5f;
        node.Position = {node.Anchor.x > 0.5f ? -x : x, (boxTop + boxBottom) * 0.5f};
        return content.x * s;
    };
    float left = fit(Left.Get(), LeftContent, top + lotteryHeight, leftBottom);
    const float right = fit(Right.Get(), RightContent, top + lotteryHeight, leftBottom);
    if (lottery) left = std::max(left, 440 * lotteryScale);
    if (LotteryHolder) {
        LotteryHolder->Scale = {lotteryScale, lotteryScale};
        LotteryHolder->Position = {Margin + 220 * lotteryScale, top + ribbon + 66 * lotteryScale};
    }
    // The social bar keeps readable captions: beside a narrow strip it reaches past it, and the
    // cabinet keeps clear of it.
    float socialWidth = 0;
    if (Social) {
        const float s = std::clamp(std::max(left > 0 ? left : share, 300.0f) / 400.0f, 0.75f, 1.0f);
        Social->Scale = {s, s};
        Social->Position = {0, -BottomBarHeight};
        socialWidth = 400 * s;
    }
    const float rightEdge = right > 0 ? Margin + right : 0;
    auto scaleBeside = [&](float leftWidth) {
        const float leftEdge = leftWidth > 0 ? Margin + leftWidth : 0;
        return std::min(1.0f, (screen.x - leftEdge - rightEdge - 2 * Margin) / (Cabinet->Size.x + 40));
    };
    // Where the cabinet would reach down beside the social bar, it keeps clear of it: it shrinks to
    // end above the bar, or moves aside, whichever leaves it larger.
    float s = scaleBeside(left);
    const auto bottomAt = [&](float scale) {
        return screen.y * 0.5f + _cabinetAt.y * scale + (1 - scale) * 20 + Cabinet->Size.y * 0.5f * scale;
    };
    const float cabinetLeft = (Margin + left + screen.x - rightEdge) * 0.5f - (Cabinet->Size.x * 0.5f) * s;
    if (bottomAt(s) > leftBottom && cabinetLeft < socialWidth) {
        const float above =
            (leftBottom - screen.y * 0.5f - 20) / (_cabinetAt.y - 20 + Cabinet->Size.y * 0.5f);
        const float aside = scaleBeside(std::max(left, socialWidth - Margin));
        if (aside >= above) left = std::max(left, socialWidth - Margin);
        s = std::max(above, aside);
    }
    const float leftEdge = left > 0 ? Margin + left : 0;
    const float centre = (leftEdge - rightEdge) * 0.5f;
    Cabinet->Scale = {s, s};
    Cabinet->Position = {_cabinetAt.x + centre, _cabinetAt.y * s + (1 - s) * 20};
    if (Decorations) {
        Decorations->Scale = Cabinet->Scale;
        Decorations->Position = Cabinet->Position;
    }
    if (Title) {
        Title->Scale = {s, s};
        Title->Position = {_titleAt.x + centre,
                           _cabinetAt.y + (_titleAt.y - _cabinetAt.y) * s + (1 - s) * 20};
    }
    const View view = CameraView(screen);
    for (Object* node : {Cabinet.Get(), Title.Get(), Decorations.Get(), LotteryHolder.Get(),
                         Left ? &Left->GetObject() : nullptr, Right ? &Right->GetObject() : nullptr})
        if (node) FollowCamera(*node, screen, view);
}

}  // namespace Quimbel
