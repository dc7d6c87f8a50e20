#pragma once

#include "display/scene/MovieClip.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace data {
class JsonReader;
}

namespace media {

/// A clip that is put together from other symbols, texts and boxes, each moved by key frames. The format is described
/// in docs/compositions.md.
class Composition {
public:
    /// Gives the picture or the flip book of a name, never null.
    using SymbolSource = std::function<std::unique_ptr<display::DisplayObject>(const std::string&)>;

    /// Throws `data::DataError`.
    explicit Composition(const data::JsonReader& description);

    /// A new clip on its first frame. Its texts still hold their "{KEY}" placeholders.
    [[nodiscard]] std::unique_ptr<display::MovieClip> build(const SymbolSource& symbols) const;

    struct Key {
        double frame = 0;
        double value = 0;
        /// How the value gets here from the key before. Without one it jumps.
        std::optional<display::Ease> ease;
    };

    /// One property of a piece over time. It has at least one key, and they are in order.
    struct Track {
        void (*set)(display::DisplayObject&, double) = nullptr;
        std::vector<Key> keys;

        [[nodiscard]] double valueAt(double frame) const;
    };

    struct Piece;

    struct Symbol {
        std::string name;
    };

    struct Text {
        std::string text;
        std::string style;
        display::Point size;
        std::optional<display::Rgb> color;
    };

    struct Box {
        display::Point size;
        display::Color color;
    };

    struct Group {
        std::vector<Piece> pieces;
        /// With frames of its own a group loops by itself; otherwise its pieces follow the timeline around it.
        std::optional<int> frameCount;
        /// Only this much of it shows.
        std::optional<display::Point> window;
    };

    struct Piece {
        std::string name;
        std::variant<Symbol, Text, Box, Group> content;
        std::vector<Track> tracks;
    };

private:
    Group _root;
};

} // namespace media
