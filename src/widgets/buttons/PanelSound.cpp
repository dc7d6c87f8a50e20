#include "widgets/buttons/PanelSound.h"

#include "media/pictures/GraphicTools.h"
#include "progress/Settings.h"
#include "widgets/buttons/ButtonSimple.h"

namespace widgets {

PanelSound::PanelSound() {
    constexpr double SLANT = 21;
    setName("sound");
    const auto outline = display::Path::polygon({{0, 0}, {WIDTH, 0}, {WIDTH, HEIGHT}, {SLANT, HEIGHT}});
    add<display::Shape>()
        .fill(outline, media::GraphicTools::SLATE_GLASS)
        .stroke(outline, 1, media::GraphicTools::STEEL_LINE);

    auto& settings = progress::Settings::getInstance();
    auto& effects = add<ButtonSound>();
    effects.setPosition(19, 1);
    effects.setOn(settings.sfx());
    effects.listen(settings.sfxChanged, [&] { effects.setOn(settings.sfx()); });
    effects.onClick([&settings] {
        settings.setSfx(!settings.sfx());
        settings.setBroadcast(settings.sfx());
    });

    auto& music = add<ButtonMusic>();
    music.setPosition(57, 1);
    music.setOn(settings.music());
    music.listen(settings.musicChanged, [&] { music.setOn(settings.music()); });
    music.onClick([&settings] { settings.setMusic(!settings.music()); });
}

} // namespace widgets
