/*
 * Builds what dialogs share, from back to front: the shadow, the frame and, if asked for, a logo.
 * The constructor takes the battle hold and switches the popup music on, and leaving the stage
 * gives both back. The GPU tree is stopped when a dialog enters the stage and started when the
 * last shown one leaves.
 */
#include "dialogs/FormModal.h"

#include "data/Resources.h"
#include "display/Stage.h"
#include "display/scene/Shape.h"
#include "game/Game.h"
#include "game/HudLayout.h"
#include "media/Library.h"
#include "media/audio/MusicManager.h"
#include "media/text/SmartTextField.h"
#include "widgets/decorations/Flare.h"
#include "widgets/decorations/MainBackground.h"
#include "widgets/decorations/Shining.h"

namespace dialogs {
namespace {

using display::Pointer;

constexpr double HEADER_TOP = 7;
/// The glint runs just outside the frame's top and left edges.
constexpr display::Point FLARE_CORNER{-1, -1};

} // namespace

FormModal::FormModal(const Look& look) : _accompanyMusic(look.accompanyMusic) {
    if (game::Game* battle = game::Game::getInstance(); battle && look.holdsBattle)
        _hold = battle->state().hold(game::HoldKind::Blocking);
    if (_accompanyMusic)
        media::MusicManager::getInstance().setPopup(true);

    add<display::Shape>(game::screenRect(), look.shadowColor).setName("shadow");
    _modalframe = &add<widgets::MainBackground>(look.size.x, look.size.y);
    // Centred to the fraction, as the shadow's middle lies.
    _modalframe->setPosition(game::screenRect().center() - look.size * 0.5);
    _modalframe->setName("modalframe");
    _modalframe->setAlpha(FRAME_ALPHA);
    if (!look.logo.code.empty())
        addLogo(look.logo);

    // Only these three kinds of event end here; others, such as RollOver, are left alone.
    for (const Pointer type : {Pointer::Down, Pointer::Click, Pointer::Zoom})
        on(type, [](display::PointerEvent& event) { event.stopImmediatePropagation(); });
}

display::Rect FormModal::frame() const {
    return {_modalframe->x(), _modalframe->y(), _modalframe->width(), _modalframe->height()};
}

display::Rect FormModal::centred(display::Point size) {
    const display::Point corner = game::screenRect().center() - size * 0.5;
    // Rounds down: a size of 500 by 346 on a screen of 801 by 600 gives the corner (150, 127), not
    // (150.5, 127).
    return {std::floor(corner.x), std::floor(corner.y), size.x, size.y};
}

void FormModal::addLogo(const Logo& logo) {
    const display::Point place{frame().center().x, frame().y};
    _logo = &addChild(media::picture(logo.code));
    _logo->setName("logo");
    _logo->setPosition(place);
    // The default initial scale is zero, so the logo grows from a point unless the Look says
    // otherwise.
    _logo->setScale(logo.initialScale.x, logo.initialScale.y);
    _logo->setAlpha(0);
    _logo->tween(logo.seconds).scale(1).alpha(1).ease(display::Ease::InOutSine);
    // The burst lights the logo from the front.
    if (logo.shining) {
        auto& shining = add<widgets::Shining>();
        shining.setName("shining");
        shining.setPosition(place);
    }
}

display::DisplayObject& FormModal::addHeader(std::string_view key) {
    auto& header = add<media::SmartTextField>(data::Resources::getText(key), "form-title");
    header.setName("header");
    return header.alignTo(frame().center().x, frame().y + HEADER_TOP, display::VerticalAlign::Top,
                          display::Align::Center);
}

void FormModal::addFlare() {
    // The flare reaches from -1 to the frame's far edge: a frame 580 wide needs 580 + 1 = 581.
    auto& flare =
        _modalframe->add<widgets::Flare>(_modalframe->width() - FLARE_CORNER.x, _modalframe->height() - FLARE_CORNER.y);
    flare.setPosition(FLARE_CORNER);
    _flare = flare;
}

void FormModal::removeFlare() {
    if (_flare)
        _flare->removeFromParent();
}

void FormModal::onAddedToStage() {
    _shown = true;
    display::Stage::getInstance().gpuTree().stop();
    addFlare();
}

void FormModal::onRemovedFromStage() {
    // Must be cleared before the search below, or this dialog could count itself as shown and the
    // GPU tree would stay stopped.
    _shown = false;
    auto& stage = display::Stage::getInstance();
    if (std::ranges::none_of(stage.vectorTree().findAll<FormModal>(), &FormModal::_shown))
        stage.gpuTree().start();
    if (_accompanyMusic)
        media::MusicManager::getInstance().setPopup(false);
    _hold.release();
}

} // namespace dialogs
