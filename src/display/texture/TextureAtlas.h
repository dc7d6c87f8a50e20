#pragma once

#include "display/texture/Texture.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace display {

/// A region as a list names it, in the list's own units.
struct ListedRegion {
    std::string name;
    Rect area;
    std::optional<Rect> frame;
};

/// Throws `base::Error` when the region does not lie wholly inside a picture of `size`, in the same units.
void requireInside(std::string_view name, const Rect& area, Point size);

/// One texture with named regions. Everything drawn from one atlas can share a draw call.
class TextureAtlas {
public:
    explicit TextureAtlas(Texture texture);

    /// Reads `<TextureAtlas><SubTexture name x y width height [frameX frameY frameWidth frameHeight]/>...`, whose
    /// numbers are `listScale` to a unit: by default the picture's own pixels. Throws `base::Error` when the list is
    /// malformed, or names a region outside the texture.
    [[nodiscard]] static TextureAtlas fromXml(Texture texture, std::string_view xml,
                                              std::optional<double> listScale = std::nullopt);
    /// The regions of such a list, as it gives them. Throws `base::Error` when it is malformed.
    [[nodiscard]] static std::vector<ListedRegion> readRegions(std::string_view xml);

    /// Names a region, in units; see `Texture::region`.
    void addRegion(std::string name, const Rect& area, const std::optional<Rect>& frame = std::nullopt);

    /// An empty texture when there is no such region.
    [[nodiscard]] Texture getTexture(std::string_view name) const;
    [[nodiscard]] const Texture& texture() const { return _texture; }

private:
    Texture _texture;
    std::map<std::string, Texture, std::less<>> _regions;
};

} // namespace display
