#include "base/Files.h"
#include "display/texture/TexturePage.h"
#include "support/media/MediaFixture.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace media {
namespace {

/// The texels of a texture as the GPU holds them, in RGBA order and premultiplied, rows from the top.
std::vector<std::array<std::uint8_t, 4>> readTexels(display::TexturePage& page) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, page.glName(), 0);
    std::vector<std::array<std::uint8_t, 4>> texels(static_cast<std::size_t>(page.width()) * page.height());
    glReadPixels(0, 0, page.width(), page.height(), GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    return texels;
}

/// What a texel of a straight-alpha pixel must be, rounded to the nearest.
std::array<std::uint8_t, 4> premultiplied(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(std::lround((argb >> shift & 0xFF) * alpha / 255.0));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

struct Region {
    std::string name;
    int left, top, right, bottom;
};

/// Every frame of the atlas's description, in pixels of the file of that scale, with the texel around it that
/// filtering reads.
std::vector<Region> regionsOf(const std::string& prefix, double scale) {
    const auto description = nlohmann::json::parse(base::readFile(SOURCE_DIR "/" + prefix + ".json").value());
    std::vector<Region> regions;
    for (const auto& [name, animation] : description.items())
        for (const auto& state : animation["states"])
            for (const auto& frame : state["frames"]) {
                const double x = frame["x"].get<double>() * scale;
                const double y = frame["y"].get<double>() * scale;
                regions.push_back({fmt::format("{} at {}", name, state["rotation"].get<int>()),
                                   static_cast<int>(std::floor(x - 0.5)), static_cast<int>(std::floor(y - 0.5)),
                                   static_cast<int>(std::ceil(x + frame["width"].get<double>() * scale + 0.5)),
                                   static_cast<int>(std::ceil(y + frame["height"].get<double>() * scale + 0.5))});
            }
    return regions;
}

// The art pipeline writes each animation atlas as a palette PNG, kept in the sources as the reference but not
// installed, and cuts it into the bands that the game loads. The PNG is read here by the ordinary decoder.
TEST(AnimationAtlas, EveryRegionOnTheGpuHoldsTheArtPipelinesPixelsAtEveryResolution) {
    support::MediaFixture media({.atlases = false});
    const struct {
        data::Resolution resolution;
        std::string_view suffix;
        double scale;
    } sizes[] = {{data::Resolution::Low, "-ld", 0.390625},
                 {data::Resolution::Standard, "-sd", 0.5},
                 {data::Resolution::High, "", 1}};
    for (const std::string prefix : {"assets/atlas1", "assets/atlas2"})
        for (const auto& [resolution, suffix, scale] : sizes) {
            media.globals.resolution = resolution;
            // The second goes into room made on the GPU beforehand, as at start-up; the first straight up.
            if (prefix == "assets/atlas2")
                media.textures.reserve(prefix);
            const BestTexture best = media.textures.loadBestTexture(prefix);
            ASSERT_EQ(best.suffix, suffix) << prefix;
            const std::string file = fmt::format("{}{}", prefix, suffix);
            EXPECT_TRUE(std::filesystem::exists(SOURCE_DIR "/" + file + ".bands")) << "the game loads the bands";

            const platform::Bitmap source =
                platform::Bitmap::decode(base::readFile(SOURCE_DIR "/" + file + ".png").value());
            display::TexturePage& page = *best.texture.page();
            ASSERT_EQ(page.width(), source.width()) << file;
            ASSERT_EQ(page.height(), source.height()) << file;
            const auto texels = readTexels(page);
            // The framebuffer's first row is the texture's first row.
            const auto texel = [&](int x, int y) { return texels[static_cast<std::size_t>(y) * source.width() + x]; };

            std::vector<std::string> differing;
            const std::vector<Region> regions = regionsOf(prefix, scale);
            ASSERT_GT(regions.size(), 50U) << file;
            for (const Region& region : regions) {
                int wrong = 0;
                for (int y = std::max(region.top, 0); y < std::min(region.bottom, source.height()); ++y)
                    for (int x = std::max(region.left, 0); x < std::min(region.right, source.width()); ++x)
                        wrong += texel(x, y) != premultiplied(source.pixel(x, y)) ? 1 : 0;
                if (wrong > 0 && differing.size() < 10)
                    differing.push_back(fmt::format("{}: {} pixels", region.name, wrong));
            }
            EXPECT_TRUE(differing.empty()) << file << " differs in " << testing::PrintToString(differing);

            int wrong = 0;
            for (int y = 0; y < source.height(); ++y)
                for (int x = 0; x < source.width(); ++x)
                    wrong += texel(x, y) != premultiplied(source.pixel(x, y)) ? 1 : 0;
            EXPECT_EQ(wrong, 0) << file << ", the picture as a whole";
        }
}

} // namespace
} // namespace media
