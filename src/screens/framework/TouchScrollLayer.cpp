/*
 * Slides a clipping rectangle along a row of pages and settles it on a whole page. Pills, swipes,
 * wheel and arrow keys all lead to setCurrentState, which tells the paginator once the slide has
 * ended. The paginator's signal then records the page, so a page turned by a swipe is remembered
 * only after it has arrived. Finger positions are held in pixels, scroll positions in points.
 */
#include "screens/framework/TouchScrollLayer.h"

#include "data/AppConfig.h"
#include "data/ScreenGeometry.h"
#include "display/Stage.h"
#include "platform/Scheduler.h"
#include "progress/GameState.h"

#include <algorithm>
#include <utility>

namespace screens {
namespace {

using display::Pointer;
using display::PointerEvent;
using progress::GameState;

constexpr double DRAG_THRESHOLD_PIXELS = 10;
constexpr double SNAP_SECONDS = 0.3;
/// From the panel's bottom edge up to the pills.
constexpr double PAGINATOR_RISE = 20;

double pixelsPerPoint() {
    return data::ScreenGeometry::getInstance().scale;
}

double now() {
    return platform::Scheduler::getInstance().now();
}

} // namespace

// Needs at least one page, since std::clamp requires an upper bound no lower than 0. A negative
// remembered state gives way to `defaultPage`, and a remembered 7 in a row of three pages becomes
// page 2.
TouchScrollLayer::TouchScrollLayer(BasicScreen& owner, int pages, double pageWidth, int defaultPage, PageMemory memory)
    : _screenName(owner.name()), _memory(memory), _pages(pages), _pageWidth(pageWidth) {
    setName("pages");
    const int remembered = GameState::getInstance().getScreenState(_screenName);
    _page = std::clamp(remembered < 0 ? defaultPage : remembered, 0, pages - 1);
    // scrollX() reads the scroll rectangle, so one must be set before the first drag.
    scrollTo(_page * pageWidth);
    if (pages == 1)
        return;

    _paginator = &owner.add<TouchScreenPaginator>(pages);
    _paginator->setPosition(BasicScreen::visibleWidth() / 2, BasicScreen::visibleHeight() - PAGINATOR_RISE);
    listen(_paginator->pageChanged, [this](int page) {
        remember(page);
        // After a slide the pill reports the page that _page already holds; without this test it
        // would start another slide.
        if (page != _page)
            setCurrentState(page);
    });
    _paginator->selectPage(_page);

    if (data::AppConfig::getInstance().mobile)
        listenToSwipes(owner);
    else
        listenToWheelAndKeys(owner);
}

void TouchScrollLayer::setCurrentState(int page) {
    _page = std::clamp(page, 0, _pages - 1);
    tween(SNAP_SECONDS).scrollX(_page * _pageWidth).ease(display::Ease::OutCubic).onComplete([this] {
        _swallowsClicks = false;
        if (_paginator)
            _paginator->selectPage(_page);
    });
}

void TouchScrollLayer::listenToSwipes(BasicScreen& owner) {
    _connections += owner.connect(Pointer::Down, [this](PointerEvent& event) {
        _pressed = true;
        _previousX = event.position.x * pixelsPerPoint();
        _swipe.press(_previousX, now());
    });
    _connections += owner.connect(Pointer::Drag, [this](PointerEvent& event) {
        if (_pressed)
            drag(event.position.x * pixelsPerPoint());
    });
    // A finger that leaves the panel lets go of the pages there, and its later release is its own affair.
    for (const Pointer end : {Pointer::Release, Pointer::RollOut})
        _connections += owner.connect(end, [this](PointerEvent&) {
            // A RollOut may be followed by a Release; the exchange lets just the first of them
            // settle the pages.
            if (std::exchange(_pressed, false))
                release();
        });
    on(Pointer::Click,
       [this](PointerEvent& event) {
           // The click that ends a swipe comes while the slide still runs. Capture stops it before
           // the page's contents receive it.
           if (_swallowsClicks)
               event.stopImmediatePropagation();
       },
       {.capture = true});
}

void TouchScrollLayer::listenToWheelAndKeys(BasicScreen& owner) {
    _connections += owner.connect(Pointer::Zoom, [this](PointerEvent& event) {
        // One flick of a wheel or a touchpad sends many steps.
        if (now() < _nextWheelTime)
            return;
        _nextWheelTime = now() + SNAP_SECONDS;
        setCurrentState(_page + (event.zoom < 1 ? 1 : -1));
    });
    listen(display::Stage::getInstance().keyDown, [this, &owner](platform::Key key) {
        // Keys also reach a screen that waits out of sight.
        if (owner.touchable() && (key == platform::Key::Left || key == platform::Key::Right))
            setCurrentState(_page + (key == platform::Key::Right ? 1 : -1));
    });
}

void TouchScrollLayer::drag(double pixelX) {
    const double shift = _previousX - pixelX;
    // _previousX stays at the press until the threshold is passed, so slow movement adds up. At a
    // scale of 2, a move from 400 to 380 pixels then scrolls 10 points onward.
    if (!_swallowsClicks && std::abs(shift) <= DRAG_THRESHOLD_PIXELS)
        return;
    _swallowsClicks = true;
    _previousX = pixelX;
    removeTweens();
    scrollTo(scrollX() + shift / pixelsPerPoint());
    _swipe.move(pixelX, now());
}

void TouchScrollLayer::release() {
    const double landing = scrollX() - _swipe.coastingDistance(_pageWidth / 2);
    // Rounds to the nearest page: with pages 600 wide and page 1 on show, a landing at 950 gives
    // 2, so the page is left. The velocity's sign picks the neighbour, and without velocity the
    // same page returns.
    const bool leavesPage = std::floor(landing / _pageWidth + 0.5) != _page;
    const int step = _swipe.velocity() < 0 ? 1 : _swipe.velocity() > 0 ? -1 : 0;
    setCurrentState(leavesPage ? _page + step : _page);
}

void TouchScrollLayer::remember(int page) const {
    GameState::getInstance().setScreenState(_screenName, page);
    if (_memory == PageMemory::Slot)
        GameState::getInstance().storeScreenState(_screenName, page);
}

void TouchScrollLayer::scrollTo(double x) {
    setScrollRect(display::Rect{x, 0, _pageWidth, BasicScreen::visibleHeight()});
}

} // namespace screens
