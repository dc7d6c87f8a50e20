/*
 * Reads a list of named regions from XML and keeps each as a texture that shares the atlas's page.
 * `fromXml` takes the entries from `readRegions`, converts them to units, checks them with
 * `requireInside` and only then adds them, so one bad entry means that no atlas is returned.
 */
#include "display/texture/TextureAtlas.h"

#include "base/Error.h"

#include <pugixml.hpp>

namespace display {

void requireInside(std::string_view name, const Rect& area, Point size) {
    // Room for the rounding of a list that is scaled to a smaller picture.
    constexpr double TOLERANCE = 1e-6;
    // The size test is negated so that it also catches a NaN, for which every comparison is false.
    if (area.x < -TOLERANCE || area.y < -TOLERANCE || !(area.width >= 0 && area.height >= 0) ||
        area.right() > size.x + TOLERANCE || area.bottom() > size.y + TOLERANCE)
        throw base::Error("The region \"{}\" at {}, {} of {} x {} lies outside the picture of {} x {}", name, area.x,
                          area.y, area.width, area.height, size.x, size.y);
}

TextureAtlas::TextureAtlas(Texture texture) : _texture(std::move(texture)) {}

TextureAtlas TextureAtlas::fromXml(Texture texture, std::string_view xml, std::optional<double> listScale) {
    // Must be read before `texture` is moved from. With a scale of 2, a listed x of 64 becomes 32
    // units.
    const double scale = listScale.value_or(texture.scale());
    const auto scaled = [scale](const Rect& rect) {
        return Rect{rect.x / scale, rect.y / scale, rect.width / scale, rect.height / scale};
    };
    TextureAtlas atlas(std::move(texture));
    for (const ListedRegion& region : readRegions(xml)) {
        const Rect area = scaled(region.area);
        // Checked first, because `Texture::region` would quietly cut the area down to the picture.
        requireInside(region.name, area, {atlas._texture.width(), atlas._texture.height()});
        atlas.addRegion(region.name, area, region.frame ? std::optional(scaled(*region.frame)) : std::nullopt);
    }
    return atlas;
}

std::vector<ListedRegion> TextureAtlas::readRegions(std::string_view xml) {
    pugi::xml_document document;
    // Parses a copy of the text, which therefore needs no terminating zero.
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result)
        throw base::Error("The region list is not XML: {}", result.description());
    const pugi::xml_node list = document.child("TextureAtlas");
    if (!list)
        throw base::Error("The region list has no TextureAtlas element");

    std::vector<ListedRegion> regions;
    for (const pugi::xml_node region : list.children("SubTexture")) {
        // A missing attribute counts as 0, so x and y may be left out.
        const auto number = [&](const char* key) { return region.attribute(key).as_double(); };
        std::string name = region.attribute("name").as_string();
        // A missing name reads as an empty one and is refused too.
        if (name.empty() || !region.attribute("width") || !region.attribute("height"))
            throw base::Error("The region \"{}\" needs a name, a width and a height", name);
        // Without frame attributes this is all zeros, which counts as empty and means an untrimmed
        // region.
        const Rect frame{number("frameX"), number("frameY"), number("frameWidth"), number("frameHeight")};
        regions.push_back({std::move(name),
                           {number("x"), number("y"), number("width"), number("height")},
                           frame.empty() ? std::nullopt : std::optional(frame)});
    }
    return regions;
}

void TextureAtlas::addRegion(std::string name, const Rect& area, const std::optional<Rect>& frame) {
    // A name that is used again replaces the earlier region. Textures already handed out keep the
    // old one.
    _regions.insert_or_assign(std::move(name), _texture.region(area, frame));
}

// The result is a copy that keeps the page alive even when the atlas is gone.
Texture TextureAtlas::getTexture(std::string_view name) const {
    const auto found = _regions.find(name);
    return found == _regions.end() ? Texture{} : found->second;
}

} // namespace display
