#include "display/scene/Image.h"
#include "screens/map/LevelPreview.h"
#include "support/game/GameHarness.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using screens::LevelPreview;

/// The menus give their pictures up to a battle, and the map must get every one of them back.
class MapReturnTest : public testing::Test, protected support::GameHarness {
protected:
    [[nodiscard]] std::vector<LevelPreview*> previews() { return vectorTree().findAll<LevelPreview>(); }

    [[nodiscard]] bool previewsShown() {
        return std::ranges::all_of(previews(), [](const LevelPreview* preview) { return bool(preview->texture()); });
    }
};

TEST_F(MapReturnTest, EachWayBackToTheMapBringsEveryPreviewAndTheBackground) {
    openMap();
    ASSERT_TRUE(waitFor([this] { return previewsShown(); }));
    const std::size_t tiles = previews().size();
    ASSERT_GT(tiles, 0);

    const auto leaveBy = [this](std::string_view pauseButton) {
        launchFromMap({.levelnumber = 0});
        for (const LevelPreview* preview : previews())
            EXPECT_FALSE(preview->texture());
        EXPECT_EQ(find("screensBG"), nullptr);
        EXPECT_EQ(find("briefing"), nullptr);
        dismissOverlays();
        tap("btnconfig");
        tap(pauseButton);
    };
    leaveBy("btnquit");
    await("gameselector");
    EXPECT_TRUE(waitFor([this] { return previewsShown(); }));
    EXPECT_EQ(previews().size(), tiles);
    EXPECT_EQ(get("screensBG").alpha(), 1);

    // A restart builds a second battle beneath the menus, and the way back must still find them whole.
    leaveBy("btnrestart");
    await("btnplay");
    dismissOverlays();
    tap("btnconfig");
    tap("btnquit");
    await("gameselector");
    EXPECT_TRUE(waitFor([this] { return previewsShown(); }));
    EXPECT_EQ(previews().size(), tiles);
    EXPECT_TRUE(shows("screensBG"));
}

} // namespace
