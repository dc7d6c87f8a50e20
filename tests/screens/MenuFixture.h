#pragma once

#include "levels/LevelManager.h"
#include "screens/map/PanelStar.h"
#include "screens/map/ScreenLevels.h"
#include "support/media/MediaFixture.h"
#include "widgets/buttons/PanelSound.h"
#include "widgets/decorations/MainBackground.h"

#include <gmock/gmock.h>

namespace screens {

/// The menus as the application sets them up once a slot is chosen, worked by pointer.
class MenuFixture : public support::MediaFixture {
public:
    using MediaFixture::MediaFixture;
    ~MenuFixture() { stage().clear(); }

    /// Books a win as the end of a battle does. `number` counts from 1.
    void win(int number, int stars = 3, int difficulty = data::DIFFICULTY_NORMAL) {
        progress::SlotData& slot = save.getslotInfo(0);
        progress::MapRecord& record = slot.maps.at(static_cast<std::size_t>(number - 1));
        const int added = std::max(stars - record.best(), 0);
        record.addWin(stars, difficulty);
        slot.stars += added;
        slot.totalstars += added;
    }

    void winUpTo(int number) {
        for (int each = 1; each <= number; ++each)
            win(each);
    }

    ScreenLevels& openMap() {
        menu.removeChildren();
        menu.add<widgets::MainBackground>(geometry.fillWidth, geometry.fillHeight).setName("screensBG");
        menu.add<PanelStar>(state.gettotalStars());
        menu.add<widgets::PanelSound>().setX(geometry.fillWidth - widgets::PanelSound::WIDTH);
        auto& map = menu.add<ScreenLevels>();
        settle();
        return map;
    }

    /// Long enough for a slide and the rise of the buttons.
    void settle() { advance(0.7); }

    void go(std::string_view name) {
        click(name);
        settle();
    }

    [[nodiscard]] bool shows(std::string_view name) {
        const auto* object = find(name);
        return object && isShown(*object) && object->stageBounds().center().x > 0 &&
               object->stageBounds().center().x < stage().width();
    }

    [[nodiscard]] std::string textOf(std::string_view name) { return get<display::TextField>(name).text(); }

    levels::LevelManager catalogue{assets, resources.tables()};
    display::Container& menu = vectorTree().add<display::Container>();
};

} // namespace screens
