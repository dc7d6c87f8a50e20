#include "game/tooltips/InteligenceTooltip.h"
#include "support/media/MediaFixture.h"

#include <gmock/gmock.h>

namespace game {
namespace {

/// What a card holds besides its background: the sale's text, a unit's header, rows and description, or nothing.
TEST(Tooltip, EachCodeGetsItsCardAndOnlyThat) {
    support::MediaFixture media;
    struct Case {
        int code;
        bool fromFactory;
        std::size_t children;
        bool recon;
    };
    // A unit card: background, header, seven rows and the description.
    for (const Case& each : {Case{0, true, 2, false}, Case{100, true, 10, false}, Case{250, false, 10, false},
                             Case{300, true, 0, true}, Case{300, false, 0, false}, Case{-110, false, 0, false}}) {
        SCOPED_TRACE(each.code);
        const std::unique_ptr<Tooltip> card =
            each.fromFactory ? Tooltip::getToolTip(each.code) : std::make_unique<Tooltip>(each.code);
        EXPECT_EQ(card->name(), fmt::format("tooltip{}", each.code));
        EXPECT_EQ(dynamic_cast<InteligenceTooltip*>(card.get()) != nullptr, each.recon);
        if (each.recon)
            continue;
        EXPECT_EQ(card->numChildren(), each.children);
        if (each.children == 0) {
            EXPECT_EQ(card->bounds().width, 0);
        }
    }
}

} // namespace
} // namespace game
