/*
 * Records the sound of a late battle and measures it. The first recording has everything playing,
 * with two strikes on top, and must stay below full scale. Then sources are switched off in turn,
 * with time to die away, so that music and radio can each be recorded alone and compared. The
 * order matters, since each recording relies on what was silenced before it.
 */
#include "base/Files.h"
#include "game/Game.h"
#include "levels/Orders.h"
#include "media/audio/BroadcastManager.h"
#include "media/audio/SoundManager.h"
#include "support/game/LateBattle.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numeric>

namespace play {
namespace {

using Recording = std::vector<float>;

constexpr int MAGNET = 1;
constexpr double HEAVY_FROM_SECONDS = 480;
constexpr double RECORDED_SECONDS = 20;
constexpr double DYING_AWAY_SECONDS = 5;
constexpr std::array DEFENCE = {130, 230, 110, 250, 150, 120, 210, 310};

/// Of the stretches in which anything is heard.
double levelInDecibels(Recording recording) {
    // Pauses would pull the average down, so near silence is left out. A steady 0.1 has a mean
    // square of 0.01, which gives -20 decibels. If nothing is left, 0/0 gives NaN, and the
    // comparison in the test fails.
    std::erase_if(recording, [](float sample) { return std::abs(sample) < 1e-6; });
    const double energy = std::inner_product(recording.begin(), recording.end(), recording.begin(), 0.0);
    return 10 * std::log10(energy / static_cast<double>(recording.size()));
}

/// A survival battle with every post manned, well under way at triple speed.
class BattleMix : public testing::Test, public support::GameHarness {
protected:
    BattleMix() : GameHarness({.audio = platform::AudioOutput::Loopback}) {
        support::playLateBattle(*this, MAGNET, DEFENCE, HEAVY_FROM_SECONDS);
    }

    /// Also leaves the samples in the build folder, where the sound report of art/ meters and draws them.
    Recording record(std::string_view name) {
        Recording recording = recordSound(RECORDED_SECONDS);
        // Writes the bare float samples, with no header for rate or channels.
        base::writeFileAtomically(
            fmt::format("{}/battle-mix/{}.f32", BUILD_DIR, name),
            {reinterpret_cast<const std::uint8_t*>(recording.data()), recording.size() * sizeof(float)});
        return recording;
    }
};

TEST_F(BattleMix, DoesNotClipAndRadioStandsAboveTheMusic) {
    // A copy of the list, so the iterator into it stays valid.
    const auto units = game().world().getUnits();
    const auto attacker =
        std::ranges::find_if(units, [](const auto& unit) { return unit->side() == data::Side::Attacker; });
    ASSERT_NE(attacker, units.end());
    const world::Point3D target = (*attacker)->position();
    for (const auto kind : {world::StrikeKind::Air, world::StrikeKind::Artillery})
        ASSERT_TRUE(game().orders().strike(kind, target));
    const auto [lowest, highest] = std::ranges::minmax(record("everything"));
    // The largest swing to either side counts, hence the negated minimum.
    EXPECT_LT(std::max(-lowest, highest), 1);

    auto& effects = media::SoundManager::getInstance();
    auto& radio = media::BroadcastManager::getInstance();
    EXPECT_THAT(effects.recordings().missing(), testing::IsEmpty());
    EXPECT_THAT(radio.recordings().missing(), testing::IsEmpty());
    effects.setAllowSFX(false);
    effects.stopAllSfx();
    radio.setAllowBroadcast(false);
    advance(DYING_AWAY_SECONDS);
    const double music = levelInDecibels(record("music"));

    // The music goes off before the radio comes back, so that the last recording holds the radio
    // alone.
    media::SoundManager::setAllowMusic(false);
    advance(DYING_AWAY_SECONDS);
    radio.setAllowBroadcast(true);
    radio.playBroadcast("select");
    EXPECT_GT(levelInDecibels(record("radio")), music + 1);
}

} // namespace
} // namespace play
