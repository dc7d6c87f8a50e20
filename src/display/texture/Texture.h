#pragma once

#include "display/geometry/Geometry.h"
#include "platform/BandedPicture.h"
#include "platform/Bitmap.h"

#include <functional>
#include <memory>
#include <optional>

namespace display {

class TexturePage;

struct TextureOptions {
    /// Pixels of the picture per unit of the stage.
    double scale = 1;
    /// Lets reduced copies be made once the picture is drawn at less than half its size. Their texels mix
    /// neighbouring regions, so tightly packed atlases turn this off.
    bool mipmaps = true;
};

/// A picture on the GPU, or a region of one. It is a cheap value: copies and regions share the pixels, which are
/// freed with the last of them. A default texture is empty and draws nothing. Sizes are in units, not pixels.
class Texture {
public:
    /// Gives the pixels. It is kept, and called again after a lost GPU context.
    using Loader = std::function<platform::Bitmap()>;

    Texture() = default;
    explicit Texture(std::shared_ptr<TexturePage> page, double scale = 1);

    /// Calls `loader` now, uploads its picture and keeps no copy of it.
    [[nodiscard]] static Texture load(Loader loader, const TextureOptions& options = {});
    /// The same for a picture that a worker has decoded already.
    [[nodiscard]] static Texture load(const platform::Bitmap& decoded, Loader loader,
                                      const TextureOptions& options = {});
    /// The same for a banded picture, which goes up through its palette without a bitmap in between.
    [[nodiscard]] static Texture load(const platform::BandedPicture& decoded, Loader loader,
                                      const TextureOptions& options = {});
    /// For small generated pictures: keeps the bitmap to restore from.
    [[nodiscard]] static Texture fromBitmap(platform::Bitmap bitmap, const TextureOptions& options = {});

    /// The part `area` of this texture. `frame` restores a trimmed border: its size is the untrimmed size, and its
    /// position (zero or negative) that of the untrimmed corner relative to `area`.
    [[nodiscard]] Texture region(const Rect& area, const std::optional<Rect>& frame = std::nullopt) const;

    explicit operator bool() const { return _page != nullptr; }
    /// True when no other texture shares these pixels.
    [[nodiscard]] bool unique() const { return _page.use_count() == 1; }
    /// The untrimmed size.
    [[nodiscard]] double width() const { return _size.x; }
    [[nodiscard]] double height() const { return _size.y; }
    [[nodiscard]] double scale() const { return _scale; }

    /// Where the stored pixels lie within the untrimmed size.
    [[nodiscard]] const Rect& content() const { return _content; }
    /// Where the stored pixels lie on the page, from 0 to 1.
    [[nodiscard]] const Rect& uv() const { return _uv; }
    /// Only such a texture can be repeated by the GPU.
    [[nodiscard]] bool isWholePage() const {
        return _uv == Rect{0, 0, 1, 1} && _content == Rect{0, 0, _size.x, _size.y};
    }
    [[nodiscard]] TexturePage* page() const { return _page.get(); }

    friend bool operator==(const Texture&, const Texture&) = default;

private:
    std::shared_ptr<TexturePage> _page;
    Rect _uv;
    Rect _content;
    Point _size;
    double _scale = 1;
};

} // namespace display
