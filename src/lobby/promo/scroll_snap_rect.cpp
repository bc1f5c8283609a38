#include "lobby/promo/scroll_snap_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/base/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/time/clock.h"

namespace Quimbel {

void ScrollSnapRect::Init() {
    if (_started) return;
    _started = true;
    _scroll = Get<ScrollView>();
    if (!_scroll || !_scroll->Content) {
        Log::Error("The carousel needs a scroll view with its content");
        return;
    }
    _container = _scroll->Content;
    _scroll->Clamped = false;
    // The wheel would leave the content between two pages.
    _scroll->WheelStep = 0;
    _pageCount = static_cast<int>(_container->Children().size());
    for (const auto& child : _container->Children()) promoBanners.emplace_back(child.get());
    allowBannerMovement = false;
    _scroll->BeganDrag.Add(*this, &ScrollSnapRect::OnBeginDrag);
    _scroll->Dragged.Add(*this, &ScrollSnapRect::OnDrag);
    _scroll->EndedDrag.Add(*this, &ScrollSnapRect::OnEndDrag);
    if (_scroll->Horizontal == _scroll->Vertical)
        Log::Warning("Confusing setting of horizontal/vertical direction. Default set to horizontal.");
    _horizontal = _scroll->Horizontal || !_scroll->Vertical;
    _lerp = false;
    SetPagePositions();
    SetPage(startingPage);
    _showPageSelection = unselectedPage && selectedPage;
    if (_showPageSelection && !pageSelectionIcons) {
        Log::Warning("Different count of pages and selection icons - will not show page selection");
        _showPageSelection = false;
    }
    if (_showPageSelection) {
        _previousPageSelectionIndex = -1;
        int index = 0;
        for (const auto& icon : pageSelectionIcons->Children()) {
            if (!icon->Get<Image>())
                Log::Warning("Page selection icon at position " + std::to_string(index) +
                             " is missing Image component");
            _pageSelectionImages.emplace_back(icon->Get<Image>());
            ++index;
        }
    }
    MarkPage(startingPage);
    if (nextButton) nextButton->OnClick.Add(*this, &ScrollSnapRect::NextScreen);
    if (prevButton) prevButton->OnClick.Add(*this, &ScrollSnapRect::PreviousScreen);
}

glm::vec2 ScrollSnapRect::ContentPosition() const {
    return _container ? _container->Position : glm::vec2{0, 0};
}

// Side by side, pages stand 0.98 page widths apart around the content's middle; down the screen,
// one page height apart from page 0 at the top.
void ScrollSnapRect::SetPagePositions() {
    if (!_container) return;
    _pagePositions.clear();
    if (!_horizontal) {
        const int h = static_cast<int>(GetObject().Size.y);
        _fastSwipeThresholdMaxLimit = h;
        _container->Size = {GetObject().Size.x, static_cast<float>(_pageCount * h)};
        for (std::size_t i = 0; i < promoBanners.size(); ++i) {
            const int y = static_cast<int>(i) * h - (_pageCount * h / 2 - h / 2);
            if (promoBanners[i]) promoBanners[i]->Position = {0, static_cast<float>(y)};
            _pagePositions.push_back({0, static_cast<float>(-y)});
        }
        return;
    }
    const int w = static_cast<int>(GetObject().Size.x);
    _fastSwipeThresholdMaxLimit = w;
    const int cw = static_cast<int>(1.25f * w * _pageCount);
    _container->Size = {static_cast<float>(cw), GetObject().Size.y};
    for (std::size_t i = 0; i < promoBanners.size(); ++i) {
        // Whole units first, as the layout always placed its pages, then the narrowing.
        const int place = static_cast<int>(i) * w - cw / 2 + w / 2;
        const int x = static_cast<int>(0.98 * place);
        if (promoBanners[i]) promoBanners[i]->Position = {static_cast<float>(x), 0};
        // The content is centred in the view: page i shows when the content stands at minus its place.
        _pagePositions.push_back({static_cast<float>(-x), 0});
    }
}

void ScrollSnapRect::SetPage(int page) {
    if (_pagePositions.empty()) return;
    page = std::clamp(page, 0, std::min(_pageCount, static_cast<int>(_pagePositions.size()) - 1));
    _container->Position = _pagePositions[page];
    _currentPage = page;
}

void ScrollSnapRect::LerpToPage(int page) {
    if (_pagePositions.empty()) return;
    page = std::clamp(page, 0, std::min(_pageCount, static_cast<int>(_pagePositions.size()) - 1));
    _lerpTo = _pagePositions[page];
    _lerp = true;
    _currentPage = page;
}

void ScrollSnapRect::ShuffleBannerPositions() {
    isLastBanner = false;
    SetPagePositions();
    SetPage(0);
}

void ScrollSnapRect::RotatePromoBox() {
    LerpToPage(directionRight ? _currentPage + 1 : _currentPage - 1);
    timeSinceLastRotation = 0;
}

void ScrollSnapRect::Update() {
    if (!allowBannerMovement || !_container) return;
    const float dt = Time().DeltaTime();
    timeSinceLastRotation += dt;
    if (timeSinceLastRotation > timeBetweenRotations && !_dragging && !_lerp) RotatePromoBox();
    if (!_lerp) return;
    const float t = std::clamp(std::min(decelerationRate * dt, 1.0f), 0.0f, 1.0f);
    _container->Position = glm::mix(_container->Position, _lerpTo, t);
    const glm::vec2 gap = _container->Position - _lerpTo;
    if (glm::dot(gap, gap) < 0.25f) {
        _container->Position = _lerpTo;
        _lerp = false;
        if (_scroll) {
            _scroll->StopMovement();
            if (!PlayerIsTouchingScreen()) _scroll->SetEnabled(true);
        }
        if (isLastBanner) ShuffleBannerPositions();
    }
    const int page = NearestPage();
    MarkPage(_showPageSelection && page < _pageCount ? page : 0);
}

int ScrollSnapRect::NearestPage() {
    if (_pagePositions.empty()) return _currentPage;
    int nearest = 0;
    float best = INFINITY;
    for (std::size_t i = 0; i < _pagePositions.size(); ++i) {
        const glm::vec2 gap = _pagePositions[i] - ContentPosition();
        if (const float d = glm::dot(gap, gap); d < best) {
            best = d;
            nearest = static_cast<int>(i);
        }
    }
    if (nearest == _pageCount) isLastBanner = true;
    return nearest;
}

void ScrollSnapRect::MarkPage(int page) {
    if (page == _previousPageSelectionIndex) {
        if (page == 0) directionRight = true;
        return;
    }
    if (!_showPageSelection) {
        directionRight = true;
        return;
    }
    const auto image = [&](int index) -> Image* {
        return index >= 0 && index < static_cast<int>(_pageSelectionImages.size())
                   ? _pageSelectionImages[index].Get()
                   : nullptr;
    };
    if (Image* previous = image(_previousPageSelectionIndex)) previous->Picture = unselectedPage;
    if (Image* current = image(page)) current->Picture = selectedPage;
    if (_previousPageSelectionIndex >= 0 && !isLastBanner)
        directionRight = _previousPageSelectionIndex <= page;
    _previousPageSelectionIndex = page;
    if (_dragging) ReleasePlayerDrag();
}

// The swipe is measured from when and where the content stood as the drag began, before it moved:
// the first move of a quick swipe may be most of it. A drag cut short before is over by now.
void ScrollSnapRect::OnBeginDrag() {
    _lerp = false;
    _dragging = false;
    shouldStopDragging = false;
    _timeStamp = Time().RealTime();
    _startPosition = ContentPosition();
}

void ScrollSnapRect::OnDrag() {
    if (shouldStopDragging) {
        shouldStopDragging = false;
        _dragging = false;
        return;
    }
    if (!_dragging) {
        _dragging = true;
        return;
    }
    const int page = NearestPage();
    MarkPage(_showPageSelection && page < static_cast<int>(_pagePositions.size()) - 1 ? page : 0);
}

// Towards lower positions (left, or up the screen) is towards the next page.
void ScrollSnapRect::OnEndDrag() {
    const float d = Along(_startPosition) - Along(ContentPosition());
    const double seconds = Time().RealTime() - _timeStamp;
    const float distance = std::abs(d);
    if (seconds < fastSwipeThresholdTime && distance > fastSwipeThresholdDistance &&
        distance < _fastSwipeThresholdMaxLimit) {
        if (d > 0) {
            NextScreen();
        } else {
            PreviousScreen();
        }
    } else {
        LerpToPage(NearestPage());
    }
    if (_scroll) _scroll->StopMovement();
    timeSinceLastRotation = 0;
    _dragging = false;
}

// The pointer held down is a touch on the screen.
bool ScrollSnapRect::PlayerIsTouchingScreen() const {
    if (!Engine::Current().GetInput().PointerHeld()) return false;
    Log::Info("touching!");
    return true;
}

// A drag that reaches another page ends there, and the carousel glides one page on. The scroll view
// that is turned off hears no more of it, its end included.
void ScrollSnapRect::ReleasePlayerDrag() {
    if (_scroll) _scroll->SetEnabled(false);
    _dragging = false;
    shouldStopDragging = true;
    RotatePromoBox();
}

}  // namespace Quimbel
