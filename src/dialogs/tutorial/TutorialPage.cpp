/*
 * Builds a lesson's page from its row in a table. The constructor lays a shadow that keeps pointer
 * events from the battle, adds the clip with a button in its placeholder, and then centres the
 * clip or places it beside a callout to the HUD. The button is the page's way out: its click calls
 * `finish`, which emits the signal and removes the page.
 */
#include "dialogs/tutorial/TutorialPage.h"

#include "base/Error.h"
#include "base/Utf8.h"
#include "data/Resources.h"
#include "dialogs/Colors.h"
#include "dialogs/tutorial/ClickArrow.h"
#include "game/HudLayout.h"
#include "media/Library.h"
#include "widgets/buttons/ButtonDefault.h"

namespace dialogs {
namespace {

using display::Point;
using display::Pointer;

constexpr double FADE_SECONDS = 0.25;
constexpr double RING_WIDTH = 2;
constexpr display::Color RING_LIGHT{media::GraphicTools::COLOR_AMBER, 0.18};

/// Points at the information panel or at a strike button. A negative y counts from the bottom of the screen, and
/// there `clip` is the clip's lower left corner.
struct Callout {
    // Only its distance from `arrow` counts, and that is not scaled: for the Earn lesson {40, 15}
    // - {60, 25} = {-20, -10}.
    Point clip;
    // The arrow's tip, at a HUD scale of 1.
    Point arrow;
    // Counted as in `ClickArrow`: 45 points to the lower left and 135 to the upper left.
    double arrowDegrees;
    /// Gets a ring, since its neighbour lies too close for an arrow alone.
    display::Rect subject;
};

struct Layout {
    std::string_view name;
    std::string_view clip;
    std::string_view buttonKey;
    // Without it the clip plays once and rests on its last frame.
    bool loops;
    /// A clip without one stands in the middle.
    std::optional<Callout> callout;
};

/// In the order of `Lesson`.
constexpr Layout LAYOUTS[] = {
    {"TutorialWelcome", "tutorial_welcome", "TUTORIALNEXT", true, {}},
    {"TutorialEarn", "tutorial_earn", "TUTORIALNEXT", false, Callout{{40, 15}, {60, 25}, 135, {3, 3, 62, 20}}},
    {"TutorialGuards", "tutorial_guards", "TUTORIALNEXT", false, Callout{{30, 30}, {55, 40}, 135, {3, 23, 56, 20}}},
    {"TutorialRecon", "tutorial_recon", "TUTORIALDONE", true, {}},
    {"TutorialHealth", "tutorial_health", "TUTORIALDONE", false, {}},
    {"TutorialHelper1", "tutorial_helper1", "TUTORIALDONE", false,
     Callout{{100, -115}, {56, -75}, 45, {4, -68, 64, 64}}},
    {"TutorialHelper2", "tutorial_helper2", "TUTORIALDONE", false,
     Callout{{166, -115}, {130, -75}, 45, {69, -68, 64, 64}}},
};

// The lesson's value is the index, so a new lesson needs its row at the same place, or the read
// goes to a wrong row or past the end.
const Layout& layoutOf(Lesson lesson) {
    return LAYOUTS[static_cast<std::size_t>(lesson)];
}

void addCallout(display::Container& page, display::MovieClip& clip, const Callout& callout) {
    const bool fromBottom = callout.arrow.y < 0;
    // The HUD grows out of its corner on a small screen, and ring, arrow and clip go with it.
    const Point corner{0, fromBottom ? game::screenRect().height : 0};
    // A radius of half the height makes a pill of the 62 by 20 panel and a circle of a 64 by 64
    // button.
    const auto outline = display::Path::roundRect(callout.subject, callout.subject.height / 2);
    auto& ring = page.add<display::Shape>().fill(outline, RING_LIGHT).stroke(outline, RING_WIDTH, RING_LIGHT.rgb);
    ring.setPosition(corner);
    ring.setScale(game::hudScale());

    // At a HUD scale of 1.5 the tip of the Earn lesson moves from {60, 25} to {90, 37.5}, and its
    // clip starts at {70, 27.5}.
    const Point tip = corner + callout.arrow * game::hudScale();
    page.add<ClickArrow>(callout.arrowDegrees).pointAt(tip);
    clip.setPosition(tip + callout.clip - callout.arrow - Point{0, fromBottom ? clip.height() : 0});
    // Only the clip is shifted, so ring and arrow stay on their subject even where the clip lacks
    // room.
    clip.setPosition(clip.position() + game::shiftInto(clip.bounds(), game::screenRect()));
}

} // namespace

TutorialPage::TutorialPage(Lesson lesson, game::BattleState& battle)
    : TutorialScreen(std::string(layoutOf(lesson).name), battle.hold(game::HoldKind::Blocking)) {
    const Layout& layout = layoutOf(lesson);
    auto symbol = media::Library::getInstance().getAnimatedSymbol(layout.clip);
    // Without the clip there would be no button and the page could not be finished, so this is an
    // error.
    if (!symbol)
        throw base::Error("The tutorial has no clip \"{}\"", layout.clip);

    add<display::Shape>(game::screenRect(), DEFAULT_SHADOW_COLOR);
    for (const Pointer type : {Pointer::Down, Pointer::Up, Pointer::Click, Pointer::Zoom})
        on(type, [](display::PointerEvent& event) { event.stopPropagation(); });

    auto& clip = addChild(std::move(symbol));
    clip.setName("clip");
    media::replacePlaceholdersInClip(clip);
    addNextButton(clip, layout.buttonKey);
    if (!layout.loops)
        clip.onFrame(clip.totalFrames() - 1, [&clip] { clip.stop(); });

    // The centring counts on the clip not having been moved yet, since it subtracts the centre of
    // its present bounds.
    if (layout.callout)
        addCallout(*this, clip, *layout.callout);
    else
        clip.setPosition(game::screenRect().center() - clip.bounds().center());
    // The clip fades as one picture, so its overlapping parts do not show through each other.
    clip.setGroupOpacity(true);
    clip.setAlpha(0);
    clip.tween(FADE_SECONDS).alpha(1).ease(display::Ease::OutCubic);
}

void TutorialPage::addNextButton(display::MovieClip& clip, std::string_view captionKey) {
    auto* place = clip.findByName<Container>("NextButton");
    if (!place)
        throw base::Error("The clip of {} has no \"NextButton\"", name());
    // Measured before the button is added, which would otherwise count towards the bounds.
    const display::Rect box = place->localBounds();
    auto& button = place->add<widgets::ButtonDefault>(
        widgets::ButtonLook{.name = "btnnext",
                            .label = base::utf8::toUpper(data::Resources::getText(captionKey)),
                            .width = box.width,
                            .height = box.height,
                            .style = "button-caption-larger"});
    button.onClick([this] { finish(); });
}

} // namespace dialogs
