/*
 * Builds the bar with the switches for effects and music. A click changes the settings and does
 * not touch the button; the settings then signal the change, and the button redraws itself from
 * them. A change made elsewhere therefore shows here too.
 */
#include "widgets/buttons/PanelSound.h"

#include "media/pictures/GraphicTools.h"
#include "progress/Settings.h"
#include "widgets/buttons/ButtonSimple.h"

namespace widgets {

PanelSound::PanelSound() {
    constexpr double SLANT = 21;
    constexpr double HALF_LINE = 0.5;
    constexpr double LINE_ALPHA = 0.5;
    constexpr display::Point EFFECTS_PLACE{13, 0};
    constexpr display::Point MUSIC_PLACE{50, 0};
    setName("sound");
    // The left edge slants: it starts at x = 0 on top and ends at x = 21 at the bottom.
    const auto outline = display::Path::polygon({{0, 0}, {WIDTH, 0}, {WIDTH, HEIGHT}, {SLANT, HEIGHT}});
    // The line runs half a unit inside the edge, so that it covers whole pixels and the bar stays 101 x 42.
    const auto line = display::Path::polygon({{HALF_LINE, HALF_LINE},
                                              {WIDTH - HALF_LINE, HALF_LINE},
                                              {WIDTH - HALF_LINE, HEIGHT - HALF_LINE},
                                              {SLANT + HALF_LINE, HEIGHT - HALF_LINE}});
    auto& bar = add<display::Shape>()
                    .fill(outline, media::GraphicTools::SLATE_GLASS)
                    .stroke(line, 1, {media::GraphicTools::STEEL_LINE.rgb, LINE_ALPHA});
    bar.setName("bar");

    auto& settings = progress::Settings::getInstance();
    auto& effects = add<ButtonSound>();
    effects.setPosition(EFFECTS_PLACE);
    // The listener reports later changes, so the state at the start has to be set by hand.
    effects.setOn(settings.sfx());
    effects.listen(settings.sfxChanged, [&] { effects.setOn(settings.sfx()); });
    effects.onClick([&settings] {
        // The order matters, since the second line reads the new value: with effects on, a click
        // turns both effects and broadcast off. Broadcast thus follows effects even if the two
        // differed before.
        settings.setSfx(!settings.sfx());
        settings.setBroadcast(settings.sfx());
    });

    auto& music = add<ButtonMusic>();
    music.setPosition(MUSIC_PLACE);
    music.setOn(settings.music());
    music.listen(settings.musicChanged, [&] { music.setOn(settings.music()); });
    // Music is switched alone and leaves effects and broadcast as they are.
    music.onClick([&settings] { settings.setMusic(!settings.music()); });
}

} // namespace widgets
