// The room round the player's machine: the strips of the other seats' mini machines, the lottery
// panel's place and the chat bar, and the layout that fits them and the cabinet to the screen.
#include "scenes/machines/mini_machines.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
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
#include "slots/machine/scalers.h"
#include "slots/reels/reel_manager.h"
#include "slots/reels/reel_symbols.h"
#include "slots/reels/spin_manager.h"
#include "slots/seats/mini_machine_container.h"
#include "slots/seats/mini_machine_manager.h"
#include "slots/seats/mini_machine_scaler.h"

namespace Quimbel {
namespace {

constexpr glm::vec2 Card = MachineLook::MiniCardSize;
constexpr float Gap = 10;
constexpr float TopBarHeight = 64, BottomBarHeight = 112, SocialHeight = 88, Margin = 12;
// The social bar's two tabs and their margin.
constexpr float SocialWidth = 424;
// The player's picture stands above the cabinet's corner, a little higher than the title.
constexpr float ZoomedHeadroom = 8;
// Through free spins a strip may gather into one column, its names a little smaller, not smaller
// than this in pixels.
constexpr float ZoomedNamePixels = 13;

// The size of `count` mini machines in `columns` columns, in the strip's units.
glm::vec2 GridSize(int count, int columns) {
    const int rows = (count + columns - 1) / columns;
    return {columns * Card.x + (columns - 1) * Gap, rows * Card.y + (rows - 1) * Gap};
}

int ColumnsOf(const Object& strip) {
    return static_cast<int>(std::lround((strip.Size.x + Gap) / (Card.x + Gap)));
}

// Puts a strip's mini machines in `columns` columns, row by row, from the top.
void Arrange(Object& strip, Object& slider, int columns) {
    const int count = static_cast<int>(slider.Children().size());
    const glm::vec2 content = GridSize(count, columns);
    strip.Size = slider.Size = content;
    for (int k = 0; k < count; ++k) {
        const int column = k % columns, row = k / columns;
        slider.Children()[static_cast<std::size_t>(k)]->Position = {
            column * (Card.x + Gap) - content.x * 0.5f + Card.x * 0.5f,
            row * (Card.y + Gap) - content.y * 0.5f + Card.y * 0.5f};
    }
}

// A strip of mini machines in `columns` columns. Its scaler comes first, so that the two-machine
// placement sees the strip at its scale.
MiniMachineContainer& Strip(Object& canvas, const std::string& name, glm::vec2 anchor, int count, int columns,
                            int& index, const MachineDefinition& machine, const MachineLook::Palette& palette,
                            BaseMachineManager& controller) {
    const int room = std::max(0, machine.Seats - 1);
    const bool right = anchor.x > 0.5f;
    Object& strip = kit::Node(canvas, name, {{0, 0}, Card, anchor});
    strip.HitTarget = true;
    // The strips stand in the room beside the cabinet, not in a side bar of the machine.
    auto& scaler = strip.Add<MiniMachineScaler>();
    scaler.SideBarAtMachine = false;
    scaler.RoomCount = room;
    scaler.RightSide = right;
    auto& container = strip.Add<MiniMachineContainer>();
    container.SideBarAtMachine = false;
    container.m_slots_pos_lottery = MiniMachineScaler::Lottery(room, {0, 0}).Position;
    if (right) container.m_slots_pos_lottery.x = -container.m_slots_pos_lottery.x;
    Object& slider = kit::Node(strip, "Slider", {{0, 0}, Card});
    container.m_slider = slider;
    for (int k = 0; k < count; ++k)
        controller.MiniMachines.emplace_back(
            MachineLook::MiniCard(slider, index++, {0, 0}, machine, palette));
    Arrange(strip, slider, columns);
    return container;
}

// The box round a strip's mini machines, in the strip's own units. A strip that slides keeps its
// box where it stood.
struct Extent {
    glm::vec2 Centre{0, 0}, Size{0, 0};
};
Extent ExtentOf(const MiniMachineContainer& strip) {
    const Object* slider = strip.m_slider.Get();
    if (!slider || slider->Children().empty()) return {};
    glm::vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    const glm::vec2 offset{strip.Drags() ? 0 : slider->Position.x, slider->Position.y};
    for (const auto& child : slider->Children()) {
        const glm::vec2 at = offset + slider->Scale * child->Position;
        const glm::vec2 half = slider->Scale * child->Size * 0.5f;
        low = glm::min(low, at - half);
        high = glm::max(high, at + half);
    }
    return {(low + high) * 0.5f, high - low};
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

    Object& social = kit::Node(canvas, "Social", {{0, 0}, {SocialWidth, 300}, {0, 1}});
    social.Pivot = {0, 1};
    BuildRoomSocial(social, cabinet, machine.Kind == "video");
    layout.Social = social;

    const int others = std::max(0, machine.Seats - 1);
    int index = 0;
    if (others == 2) {
        layout.Left = Strip(canvas, "MiniMachines", {0, 0}, 2, 1, index, machine, palette, controller);
    } else if (others >= 7) {
        const int left = (others + 1) / 2;
        // One column a side, so that the cabinet between them keeps most of the width.
        layout.Left = Strip(canvas, "MiniMachines", {0, 0}, left, 1, index, machine, palette, controller);
        layout.Right =
            Strip(canvas, "MiniMachinesRight", {1, 0}, others - left, 1, index, machine, palette, controller);
    } else if (others > 0) {
        layout.Left = Strip(canvas, "MiniMachines", {0, 0}, others, 2, index, machine, palette, controller);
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

MachineRoomLayout::View MachineRoomLayout::CameraView(glm::vec2 canvasSize, float leftEdge,
                                                      float rightEdge) const {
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
    // The top bar goes through free spins; the bottom bar and the strips stay.
    const glm::vec2 bandLow{leftEdge + Margin, Margin + ZoomedHeadroom};
    const glm::vec2 bandHigh{canvasSize.x - rightEdge - Margin, canvasSize.y - BottomBarHeight - Margin};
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
    const float top = TopBarHeight + 8;
    const float leftBottom = screen.y - BottomBarHeight - SocialHeight;
    // The scale a strip is drawn at, as large as its scaler wishes, though never so small that its
    // names are hard to read, unless the room for it is smaller.
    auto wantedScale = [&](const MiniMachineContainer& strip) {
        const auto* scaler = strip.GetObject().Get<MiniMachineScaler>();
        const float wanted = scaler ? scaler->maxLocalScale.x : MaxStripScale;
        const float inner = strip.m_slider ? std::max(strip.m_slider->Scale.y, 1e-4f) : 1.0f;
        return std::max(wanted, MachineLook::MiniNamePixels /
                                    (MachineLook::MiniNameSize * inner * Engine::Current().PixelsPerUnit()));
    };
    // The strips' columns. A room with strips at both sides has one column a side, any other two.
    // Under a lottery panel the left column would be too short for its mini machines: they stand two
    // by two. On a wide screen a side's strip takes two columns where the room that the cabinet at
    // its full size leaves beside it draws its mini machines larger so. Two mini machines stand at
    // their own places.
    const std::array<MiniMachineContainer*, 2> strips{Left.Get(), Right.Get()};
    std::array<float, 2> widths{share, share};
    std::array<int, 2> columns{0, 0};
    const float spare = (screen.x - Cabinet->Size.x - 40 - 4 * Margin) * 0.5f;
    auto count = [](const MiniMachineContainer& strip) {
        return static_cast<int>(strip.m_slider->Children().size());
    };
    auto scaleIn = [&](const MiniMachineContainer& strip, int across, float width, float height) {
        const glm::vec2 size = GridSize(count(strip), across) * std::max(strip.m_slider->Scale.y, 1e-4f);
        return std::min({wantedScale(strip), width / size.x, height / size.y});
    };
    // Under a lottery panel two mini machines stand a card and a gap apart, so that they can grow
    // into the room below it; their places are for a strip beside the cabinet.
    if (Left && Left->m_slider && count(*Left) == 2) {
        const auto* scaler = Left->GetObject().Get<MiniMachineScaler>();
        const bool under = lottery && (Left->LotteryShown() || (scaler && scaler->LotteryPlace()));
        if (under && !_twoGathered)
            Arrange(Left->GetObject(), *Left->m_slider, 1);
        else if (!under && _twoGathered)
            Left->PlaceTwo();
        _twoGathered = under;
    }
    for (std::size_t side = 0; side < 2; ++side) {
        MiniMachineContainer* strip = strips[side];
        if (!strip || !strip->m_slider || count(*strip) == 2) continue;
        columns[side] = twoSides ? 1 : 2;
        if (twoSides && side == 0 && lottery) {
            columns[side] = 2;
        } else if (twoSides && count(*strip) > 1 &&
                   scaleIn(*strip, 2, spare, leftBottom - top) >
                       scaleIn(*strip, 1, share, leftBottom - top)) {
            columns[side] = 2;
            widths[side] = spare;
        }
        if (ColumnsOf(strip->GetObject()) != columns[side])
            Arrange(strip->GetObject(), *strip->m_slider, columns[side]);
    }
    const float lotteryScale = std::min(0.75f, share / 440.0f);
    // The panel's ribbon stands above its top edge.
    const float ribbon = 26 * lotteryScale;
    const float lotteryHeight = lottery ? 132 * lotteryScale + ribbon + 8 : 0;
    // A strip is drawn at its wished-for scale where its scaler or its container put it, unless the
    // free space between the bars and beside the cabinet is smaller: then it shrinks and moves into
    // it. Returns the width it takes from its side of the screen.
    const glm::vec2 middle = screen * 0.5f;
    auto fit = [&](MiniMachineContainer* strip, float sideWidth, float boxTop, float boxBottom) {
        if (!strip) return 0.0f;
        const Extent extent = ExtentOf(*strip);
        if (extent.Size.x <= 0 || extent.Size.y <= 0) return 0.0f;
        Object& node = strip->GetObject();
        const auto* scaler = node.Get<MiniMachineScaler>();
        float s =
            std::min({wantedScale(*strip), sideWidth / extent.Size.x, (boxBottom - boxTop) / extent.Size.y});
        const bool right = node.Anchor.x > 0.5f;
        glm::vec2 half = extent.Size * s * 0.5f;
        glm::vec2 at{right ? screen.x - Margin - half.x : Margin + half.x, (boxTop + boxBottom) * 0.5f};
        // Beside a lottery panel the mini machines gather round the strip's lottery place.
        if (strip->LotteryShown())
            at = middle + WorldToDesign(strip->m_slots_pos_lottery);
        else if (scaler && scaler->LotteryPlace())
            at = middle + *scaler->LotteryPlace();
        else if (strip->PlacedCentre())
            at = middle + *strip->PlacedCentre();
        const float low = right ? screen.x - Margin - sideWidth : Margin;
        at.x = std::clamp(at.x, low + half.x, std::max(low + half.x, low + sideWidth - half.x));
        at.y = std::clamp(at.y, boxTop + half.y, std::max(boxTop + half.y, boxBottom - half.y));
        // Under a lottery panel the strip takes the room below it, as wide as the panel and down to
        // the social bar, and stands right below it in the middle: a wished-for place and scale
        // would leave it small and adrift there.
        if (lottery && !right && (strip->LotteryShown() || (scaler && scaler->LotteryPlace()))) {
            const float panel = 440 * lotteryScale;
            s = std::min(panel / extent.Size.x, (boxBottom - boxTop) / extent.Size.y);
            half = extent.Size * s * 0.5f;
            at = {Margin + panel * 0.5f, boxTop + half.y};
        }
        node.Scale = {s, s};
        node.Position = at - extent.Centre * s - node.Anchor * screen;
        return right ? screen.x - Margin - (at.x - half.x) : at.x + half.x - Margin;
    };
    const std::array<float, 2> tops{top + lotteryHeight, top};
    float left = fit(Left.Get(), widths[0], tops[0], leftBottom);
    const float right = fit(Right.Get(), widths[1], tops[1], leftBottom);
    if (lottery) left = std::max(left, 440 * lotteryScale);
    // Through free spins the social bar's tabs are hidden: the zoom needs room for the strips only.
    std::array<float, 2> zoomed{left, right};
    if (LotteryHolder) {
        LotteryHolder->Scale = {lotteryScale, lotteryScale};
        LotteryHolder->Position = {Margin + 220 * lotteryScale, top + ribbon + 66 * lotteryScale};
    }
    // The social bar keeps readable captions: beside a narrow strip it reaches past it, and the
    // cabinet keeps clear of it.
    float socialWidth = 0;
    if (Social) {
        const float s = std::clamp(std::max(left > 0 ? left : share, 300.0f) / SocialWidth, 0.75f, 1.0f);
        Social->Scale = {s, s};
        Social->Position = {0, -BottomBarHeight};
        socialWidth = SocialWidth * s;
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
    // Through free spins the cabinet zooms into the room between the strips, which stay whole where
    // they stand, and the lottery panel with them. A strip of two columns gathers into one there,
    // to leave the reels more room, where its names stay readable so.
    if (_camera && _startZoom > 0 && _camera->Zoom() > _startZoom * (1 + 1e-4f)) {
        const float ppu = Engine::Current().PixelsPerUnit();
        for (std::size_t side = 0; side < 2; ++side) {
            MiniMachineContainer* strip = strips[side];
            if (!strip || columns[side] < 2) continue;
            const float inner = std::max(strip->m_slider->Scale.y, 1e-4f);
            const float one = scaleIn(*strip, 1, widths[side], leftBottom - tops[side]);
            if (MachineLook::MiniNameSize * inner * one * ppu < ZoomedNamePixels) continue;
            Arrange(strip->GetObject(), *strip->m_slider, 1);
            zoomed[side] = fit(strip, widths[side], tops[side], leftBottom);
        }
        if (lottery) zoomed[0] = std::max(zoomed[0], 440 * lotteryScale);
    }
    const View view =
        CameraView(screen, zoomed[0] > 0 ? Margin + zoomed[0] : 0, zoomed[1] > 0 ? Margin + zoomed[1] : 0);
    for (Object* node : {Cabinet.Get(), Title.Get(), Decorations.Get()})
        if (node) FollowCamera(*node, screen, view);
    if (Decorations) ShowWholeDecorations(*Decorations, screen);
}

// A picture round the cabinet that the screen would cut, its glow and rays included, is not shown:
// beside a cabinet that the room pushes to the screen's edge, or zoomed with it.
void MachineRoomLayout::ShowWholeDecorations(Object& decorations, glm::vec2 screen) {
    const glm::vec2 origin = screen * decorations.Anchor + decorations.Position;
    for (const auto& art : decorations.Children()) {
        glm::vec2 size = art->Size;
        for (const auto& part : art->Children()) size = glm::max(size, part->Size);
        const glm::vec2 at = origin + art->Position * decorations.Scale;
        const glm::vec2 half = size * decorations.Scale * 0.5f;
        const bool whole = at.x - half.x >= 0 && at.x + half.x <= screen.x && at.y - half.y >= 0 &&
                           at.y + half.y <= screen.y - BottomBarHeight;
        if (art->ActiveSelf() != whole) art->SetActive(whole);
    }
}

}  // namespace Quimbel
