#pragma once

#include "display/texture/Texture.h"

#include <map>
#include <string>
#include <string_view>

namespace display {

/// One texture with named regions. Everything drawn from one atlas can share a draw call.
class TextureAtlas {
public:
    explicit TextureAtlas(Texture texture);

    /// Reads `<TextureAtlas><SubTexture name x y width height [frameX frameY frameWidth frameHeight]/>...`, whose
    /// numbers are `listScale` to a unit: by default the picture's own pixels. Throws `base::Error` when the list is
    /// malformed.
    [[nodiscard]] static TextureAtlas fromXml(Texture texture, std::string_view xml,
                                              std::optional<double> listScale = std::nullopt);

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
