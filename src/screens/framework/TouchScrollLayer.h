#pragma once

#include "screens/framework/BasicScreen.h"
#include "screens/framework/SwipeTracker.h"
#include "screens/framework/TouchScreenPaginator.h"

namespace screens {

enum class PageMemory {
    /// Until another save slot is chosen.
    Visit,
    /// In the save slot.
    Slot,
};

/// A window on a row of equal pages, which the owner fills side by side. A page is turned by its pill; with touch
/// controls also by a swipe anywhere on the owner, and otherwise by the wheel and the arrow keys. The page is
/// remembered under the owner's display name.
class TouchScrollLayer : public display::Container {
public:
    /// Pages count from 0; `defaultPage` shows when none is remembered. The pills are added to the owner.
    TouchScrollLayer(BasicScreen& owner, int pages, double pageWidth, int defaultPage, PageMemory memory);

    /// The page on show or on its way.
    [[nodiscard]] int currentState() const { return _page; }
    void setCurrentState(int page);

private:
    void listenToSwipes(BasicScreen& owner);
    void listenToWheelAndKeys(BasicScreen& owner);
    void drag(double pixelX);
    void release();
    void remember(int page) const;
    void scrollTo(double x);
    [[nodiscard]] double scrollX() const { return scrollRect()->x; }

    std::string _screenName;
    PageMemory _memory;
    int _pages;
    double _pageWidth;
    int _page = 0;
    TouchScreenPaginator* _paginator = nullptr;
    SwipeTracker _swipe;
    /// From a press on the owner until its release or until the pointer leaves the owner.
    bool _pressed = false;
    double _previousX = 0;
    /// From the start of a drag until the pages are at rest again.
    bool _swallowsClicks = false;
    double _nextWheelTime = 0;
    base::Connections _connections;
};

} // namespace screens
