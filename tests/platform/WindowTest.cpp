/*
 * Opens a real window through the harness and checks its size, profiles, keep-awake switch and
 * graphics context id.
 */
#include "platform/Window.h"

#include "support/DisplayHarness.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(WindowTest, ReportsItsSizeProfilesAndContext) {
    {
        support::DisplayHarness harness({.pixelWidth = 640, .pixelHeight = 400});
        Window& window = harness.runtime().window();
        EXPECT_EQ(window.pixelWidth(), 640);
        EXPECT_GT(window.dpi(), 0);
        EXPECT_TRUE(window.supportsProfile("baselineExtended"));
        EXPECT_FALSE(window.supportsProfile("unheardOf"));
        EXPECT_FALSE(window.keepsAwake());
        window.setKeepAwake(true);
        EXPECT_TRUE(window.keepsAwake());

        const unsigned first = Window::contextId();
        // A new context must have a new id, so that holders of the old one can tell.
        window.recreateContext();
        EXPECT_NE(Window::contextId(), first);
    }
    // The inner scope has destroyed the harness, and no context is left.
    EXPECT_EQ(Window::contextId(), 0U);
}

} // namespace
} // namespace platform
