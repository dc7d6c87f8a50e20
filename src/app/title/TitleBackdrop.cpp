#include "app/title/TitleBackdrop.h"

#include "data/AppConfig.h"
#include "data/GlobalVars.h"
#include "data/Resources.h"
#include "data/ScreenGeometry.h"
#include "media/Library.h"
#include "media/text/SmartTextField.h"
#include "widgets/buttons/PanelSound.h"

namespace app {
namespace {

constexpr double FOOTER_MARGIN = 20;
/// From the right edge to the sound panel's left.
constexpr double SOUND_PANEL_INSET = 100;

struct TitlePicture {
    std::string_view name;
    /// A full-aspect picture, cut to the screen's shape; otherwise it is the design stage itself.
    bool fullAspect = true;
};

/// Each comes with the scale that it was drawn for.
TitlePicture titlePicture(data::Resolution resolution) {
    if (resolution == data::Resolution::Standard)
        return {"splash_uniaspect_sd_jpg", true};
    if (resolution == data::Resolution::Low && !data::AppConfig::getInstance().mobile)
        return {"splash_ld_jpg", false};
    return {"splash_uniaspect_jpg", true};
}

} // namespace

TitleBackdrop::TitleBackdrop(data::Locale locale) {
    setName("title");
    addPicture();
    add<widgets::PanelSound>().setX(data::fillWidth() - SOUND_PANEL_INSET);
    addFooter(locale);
}

void TitleBackdrop::prefetchPicture(data::Resolution resolution) {
    media::Library::getInstance().prefetch(titlePicture(resolution).name);
}

/// A full-aspect picture is cut to the part that this screen's shape asks for, at the scale that it was drawn for.
void TitleBackdrop::addPicture() {
    const TitlePicture chosen = titlePicture(data::GlobalVars::getInstance().resolution);
    auto& picture = addChild(media::picture(chosen.name));
    picture.setName(PICTURE_NAME);
    if (!chosen.fullAspect || !picture.texture())
        return;
    const auto crop = data::ScreenGeometry::getInstance().getRectOfUniaspect(picture.width(), picture.height());
    picture.setScrollRect(display::Rect{crop.x, crop.y, crop.width, crop.height});
}

void TitleBackdrop::addFooter(data::Locale locale) {
    using display::Align;
    const double bottom = data::fillHeight() - FOOTER_MARGIN;
    auto& copyright = add<media::SmartTextField>(data::Resources::getText("COPYRIGHT", locale), "copyright");
    copyright.setName("copyright");
    copyright.alignTo(data::fillWidth() / 2.0, bottom, display::VerticalAlign::Bottom, Align::Center);
    auto& version = add<media::SmartTextField>("v" + data::AppConfig::getInstance().version, "version");
    version.setName("version");
    version.alignTo(data::fillWidth() - FOOTER_MARGIN, bottom, display::VerticalAlign::Bottom, Align::Right);
}

} // namespace app
