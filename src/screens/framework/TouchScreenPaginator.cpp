/*
 * Shows one faint pill for each page and a bright selector over the current one. A click on a pill
 * goes through `selectPage`, which moves the selector and then emits `pageChanged`.
 */
#include "screens/framework/TouchScreenPaginator.h"

#include "display/scene/Shape.h"

namespace screens {
namespace {

constexpr display::Rect PILL{0, 0, 30, 8};
constexpr double PILL_RADIUS = 2;
constexpr double PILL_GAP = 10;
constexpr double PITCH = PILL.width + PILL_GAP;
constexpr double PILL_ALPHA = 0.25;
/// A pill is too thin to hit, so the room around it counts too.
constexpr display::Rect HIT_AREA = PILL.inflated(PILL_GAP / 2, 11);

std::unique_ptr<display::Shape> makePill() {
    auto pill = std::make_unique<display::Shape>();
    pill->fill(display::Path::roundRect(PILL, PILL_RADIUS), display::WHITE);
    return pill;
}

} // namespace

TouchScreenPaginator::TouchScreenPaginator(int pages) {
    // Centres the row on its position: 3 pages span 3 * 40 - 10 = 110, so the pivot is at 55.
    setPivot((pages * PITCH - PILL_GAP) / 2, 0);
    for (int page = 0; page < pages; ++page) {
        auto& pill = addChild(makePill());
        pill.setName("page" + std::to_string(page));
        pill.setX(page * PITCH);
        pill.setAlpha(PILL_ALPHA);
        pill.setHitArea(HIT_AREA);
        pill.setUseHandCursor(true);
        pill.onClick([this, page] { selectPage(page); });
    }
    _selector = &addChild(makePill());
    _selector->setName("selector");
    // The selector covers a pill, so it must let clicks through.
    _selector->setTouchable(false);
}

void TouchScreenPaginator::selectPage(int page) {
    // Choosing the current page again emits nothing.
    if (page == _current)
        return;
    _current = page;
    _selector->setX(page * PITCH);
    pageChanged.emit(page);
}

} // namespace screens
