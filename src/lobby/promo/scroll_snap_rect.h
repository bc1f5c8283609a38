#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/engine/draw/image.h"
#include "platform/engine/objects/component.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/scroll_view.h"

namespace Quimbel {

// Pages a scroll view whose content holds one child per page, side by side or down the screen as the
// view scrolls: a drag ends on the nearest page, or on the next for a quick short swipe; pages glide
// into place; the pages rotate by themselves in the direction last moved, and settling on the wrap
// page (a copy of page 0 after the last) jumps back to page 0, so that the rotation has no end.
class ScrollSnapRect final : public Component {
public:
    int startingPage = 0;
    float fastSwipeThresholdTime = 0.3f;
    int fastSwipeThresholdDistance = 100;
    float decelerationRate = 10;
    float timeBetweenRotations = 5;
    bool directionRight = true;
    SpriteRef unselectedPage, selectedPage;
    Ref<Object> pageSelectionIcons;  // one child with an image per page
    Ref<Button> prevButton, nextButton;
    bool allowBannerMovement = false;

    // Takes the scroll view and its pages; safe to call again, and called by whoever needs it first.
    void Init();
    void SetPageCount(int count) { _pageCount = count; }
    void SetPagePositions();
    void SetPage(int page);
    void LerpToPage(int page);
    void NextScreen() { LerpToPage(_currentPage + 1); }
    void PreviousScreen() { LerpToPage(_currentPage - 1); }
    void RotatePromoBox();
    void ControlBannersMovement(bool allow) { allowBannerMovement = allow; }
    // Leaves the wrap page: the pages laid out again and page 0 shown.
    void ShuffleBannerPositions();
    void ReleasePlayerDrag();
    bool PlayerIsTouchingScreen() const;
    int CurrentPage() const { return _currentPage; }
    const std::vector<glm::vec2>& PagePositions() const { return _pagePositions; }

protected:
    void Start() override { Init(); }
    void Update() override;

private:
    void OnBeginDrag();
    void OnDrag();
    void OnEndDrag();
    int NearestPage();
    void MarkPage(int page);
    glm::vec2 ContentPosition() const;
    float Along(glm::vec2 point) const { return _horizontal ? point.x : point.y; }

    bool _started = false;
    bool _horizontal = true;
    Ref<ScrollView> _scroll;
    Ref<Object> _container;
    int _pageCount = 0;
    std::vector<Ref<Object>> promoBanners;
    std::vector<glm::vec2> _pagePositions;
    int _currentPage = 0;
    bool _lerp = false;
    glm::vec2 _lerpTo{0, 0};
    bool _dragging = false;
    double _timeStamp = 0;
    glm::vec2 _startPosition{0, 0};
    int _fastSwipeThresholdMaxLimit = 0;
    float timeSinceLastRotation = 0;
    bool isLastBanner = false;
    bool shouldStopDragging = false;
    bool _showPageSelection = false;
    int _previousPageSelectionIndex = -1;
    std::vector<Ref<Image>> _pageSelectionImages;
};

}  // namespace Quimbel
