#include "play/battle/BattleFixture.h"
#include "world/World.h"

namespace play {
namespace {

/// Cached layers are painted anew in one go, which rounds differently by a step for each crater on top of another.
constexpr int TOLERANCE = 8;

int countDifferentPixels(const platform::Bitmap& a, const platform::Bitmap& b) {
    int count = 0;
    for (std::size_t pixel = 0; pixel < a.pixels().size(); ++pixel) {
        const auto differs = [&](unsigned shift) {
            const auto channel = [&](const auto& bitmap) {
                return static_cast<int>(bitmap.pixels()[pixel] >> shift & 0xFFU);
            };
            return std::abs(channel(a) - channel(b)) > TOLERANCE;
        };
        count += differs(0) || differs(8) || differs(16) ? 1 : 0;
    }
    return count;
}

TEST(LostContext, InMidBattleIsRestoredToTheSamePicture) {
    BattleFixture battle;
    battle.begin();
    battle.order(0, 100);
    battle.game().orders().forceWave();
    battle.game().state().set(game::State::Play);
    battle.runtime().present();
    // Craters are painted onto the cached ground, and must come back with it.
    ASSERT_TRUE(battle.game().orders().strike(world::StrikeKind::Artillery, {0, -15, 0}));
    for (int second = 0; second < 8; ++second) {
        battle.advance(1);
        battle.runtime().present();
    }
    battle.openMenu(1);
    ASSERT_GT(battle.world().getUnits().size(), 1U);
    const platform::Bitmap before = battle.screenshot();
    const unsigned context = platform::Window::contextId();

    battle.runtime().dispatch(platform::WindowNotice::ContextLost);

    EXPECT_NE(platform::Window::contextId(), context);
    EXPECT_EQ(countDifferentPixels(battle.screenshot(), before), 0);
    battle.advance(1);
    EXPECT_GT(countDifferentPixels(battle.screenshot(), before), 0);
}

} // namespace
} // namespace play
