#include "app/title/TitleBackdrop.h"

#include "data/AppConfig.h"
#include "data/GlobalVars.h"
#include "data/Resources.h"
#include "data/ScreenGeometry.h"
#include "media/Library.h"
#include "media/text/SmartTextField.h"
#include "widgets/buttons/PanelSound.h"

#include <algorithm>

namespace app {
namespace {

constexpr double FOOTER_MARGIN = 20;

std::string_view pictureName() {
    const data::Resolution resolution = data::GlobalVars::getInstance().resolution;
    if (resolution == data::Resolution::Standard)
        return "splash_uniaspect_sd_jpg";
    if (resolution == data::Resolution::Low && !data::AppConfig::getInstance().mobile)
        return "splash_ld_jpg";
    return "splash_uniaspect_jpg";
}

} // namespace

TitleBackdrop::TitleBackdrop() {
    setName("title");
    addPicture();
    add<widgets::PanelSound>().setX(data::fillWidth() - widgets::PanelSound::WIDTH);
    addFooter();
}

/// A full-aspect picture shows the part that this screen's shape asks for. Where the screen asks for more than there
/// is, the picture grows to cover it.
void TitleBackdrop::addPicture() {
    const double width = data::fillWidth();
    const double height = data::fillHeight();
    auto& picture = addChild(media::picture(pictureName()));
    if (!picture.texture())
        return;
    const auto crop = data::ScreenGeometry::getInstance().getRectOfUniaspect(picture.width(), picture.height());
    const bool isFullAspect = picture.width() > data::APPLICATIONWIDTH;
    const double toCover = std::max(width / picture.width(), height / picture.height());
    picture.centerPivot();
    picture.setScale(std::max(isFullAspect ? width / crop.width : 1, toCover));
    picture.setPosition(width / 2, height / 2);
}

void TitleBackdrop::addFooter() {
    using display::Align;
    const double bottom = data::fillHeight() - FOOTER_MARGIN;
    add<media::SmartTextField>(data::Resources::getText("COPYRIGHT"), "copyright")
        .alignTo(data::fillWidth() / 2.0, bottom, display::VerticalAlign::Bottom, Align::Center);
    add<media::SmartTextField>("v" + data::AppConfig::getInstance().version, "version")
        .alignTo(data::fillWidth() - FOOTER_MARGIN, bottom, display::VerticalAlign::Bottom, Align::Right);
}

} // namespace app
