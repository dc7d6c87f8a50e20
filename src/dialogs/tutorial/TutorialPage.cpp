#include "dialogs/tutorial/TutorialPage.h"

#include "base/Error.h"
#include "base/Utf8.h"
#include "data/Resources.h"
#include "dialogs/Colors.h"
#include "dialogs/tutorial/ClickArrow.h"
#include "display/scene/MovieClip.h"
#include "game/HudLayout.h"
#include "media/Library.h"
#include "widgets/buttons/ButtonDefault.h"

namespace dialogs {
namespace {

using display::Point;
using display::Pointer;

/// Where a clip stands on the screen.
enum class Place : std::uint8_t {
    /// Its origin in the middle of the screen.
    Origin,
    /// Its box in the middle of the screen.
    Centred,
    /// Its top left corner at `clipPoint`.
    Corner,
    /// Its left edge at `clipPoint.x`, its bottom `clipPoint.y` above the bottom of the screen.
    AboveBottom,
};

/// Points at the information panel or at a strike button. A negative y counts from the bottom of the screen.
struct Callout {
    Point arrow;
    double arrowDegrees;
};

struct Layout {
    std::string_view name;
    std::string_view clip;
    std::string_view buttonKey;
    bool loops;
    Place place;
    Point clipPoint{};
    std::optional<Callout> callout{};
};

/// In the order of `Lesson`.
constexpr Layout LAYOUTS[] = {
    {"TutorialWelcome", "tutorial_welcome", "TUTORIALNEXT", true, Place::Origin},
    {"TutorialEarn", "tutorial_earn", "TUTORIALNEXT", false, Place::Corner, {40, 15}, Callout{{60, 25}, 135}},
    {"TutorialGuards", "tutorial_guards", "TUTORIALNEXT", false, Place::Corner, {30, 30}, Callout{{55, 40}, 135}},
    {"TutorialRecon", "tutorial_recon", "TUTORIALDONE", true, Place::Centred},
    {"TutorialHealth", "tutorial_health", "TUTORIALDONE", false, Place::Centred},
    {"TutorialHelper1",
     "tutorial_helper1",
     "TUTORIALDONE",
     false,
     Place::AboveBottom,
     {100, 115},
     Callout{{56, -75}, 45}},
    {"TutorialHelper2",
     "tutorial_helper2",
     "TUTORIALDONE",
     false,
     Place::AboveBottom,
     {166, 115},
     Callout{{130, -75}, 45}},
};

const Layout& layoutOf(Lesson lesson) {
    return LAYOUTS[static_cast<std::size_t>(lesson)];
}

void place(display::MovieClip& clip, const Layout& layout) {
    const display::Rect screen = game::screenRect();
    switch (layout.place) {
    case Place::Origin: {
        clip.setPivot(clip.localBounds().center());
        return clip.setPosition(screen.center());
    }
    case Place::Centred:
        return clip.setPosition((screen.width - clip.width()) / 2, (screen.height - clip.height()) / 2);
    case Place::Corner: return clip.setPosition(layout.clipPoint);
    case Place::AboveBottom:
        return clip.setPosition(layout.clipPoint.x, screen.height - clip.height() - layout.clipPoint.y);
    }
}

Point fromCorner(Point point) {
    return {point.x, point.y < 0 ? game::screenRect().height + point.y : point.y};
}

} // namespace

TutorialPage::TutorialPage(Lesson lesson, game::BattleState& battle)
    : TutorialScreen(std::string(layoutOf(lesson).name), battle.hold(game::HoldKind::Blocking)) {
    const Layout& layout = layoutOf(lesson);
    auto symbol = media::Library::getInstance().getAnimatedSymbol(layout.clip);
    if (!symbol)
        throw base::Error("The tutorial has no clip \"{}\"", layout.clip);

    add<display::Shape>(game::screenRect(), DEFAULT_SHADOW_COLOR).setName("shadow");
    for (const Pointer type : {Pointer::Down, Pointer::Up, Pointer::Click, Pointer::Zoom})
        on(type, [](display::PointerEvent& event) { event.stopPropagation(); });

    auto& clip = addChild(std::move(symbol));
    clip.setName("clip");
    media::replacePlaceholdersInClip(clip);
    addNextButton(clip, layout.buttonKey);
    if (!layout.loops)
        clip.onFrame(clip.totalFrames() - 1, [&clip] { clip.stop(); });

    place(clip, layout);
    if (layout.callout)
        add<ClickArrow>(layout.callout->arrowDegrees).pointAt(fromCorner(layout.callout->arrow));
}

void TutorialPage::addNextButton(display::MovieClip& clip, std::string_view captionKey) {
    auto* place = clip.findByName<Container>("NextButton");
    if (!place)
        throw base::Error("The clip of {} has no \"NextButton\"", name());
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
