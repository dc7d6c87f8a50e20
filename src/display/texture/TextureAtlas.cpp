#include "display/texture/TextureAtlas.h"

#include "base/Error.h"

#include <pugixml.hpp>

namespace display {

TextureAtlas::TextureAtlas(Texture texture) : _texture(std::move(texture)) {}

TextureAtlas TextureAtlas::fromXml(Texture texture, std::string_view xml, std::optional<double> listScale) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result)
        throw base::Error("The region list is not XML: {}", result.description());
    const pugi::xml_node list = document.child("TextureAtlas");
    if (!list)
        throw base::Error("The region list has no TextureAtlas element");

    const double scale = listScale.value_or(texture.scale());
    TextureAtlas atlas(std::move(texture));
    for (const pugi::xml_node region : list.children("SubTexture")) {
        const auto number = [&](const char* key) { return region.attribute(key).as_double() / scale; };
        const std::string name = region.attribute("name").as_string();
        if (name.empty() || !region.attribute("width") || !region.attribute("height"))
            throw base::Error("The region \"{}\" needs a name, a width and a height", name);
        const Rect frame{number("frameX"), number("frameY"), number("frameWidth"), number("frameHeight")};
        atlas.addRegion(name, {number("x"), number("y"), number("width"), number("height")},
                        frame.empty() ? std::nullopt : std::optional(frame));
    }
    return atlas;
}

void TextureAtlas::addRegion(std::string name, const Rect& area, const std::optional<Rect>& frame) {
    _regions.insert_or_assign(std::move(name), _texture.region(area, frame));
}

Texture TextureAtlas::getTexture(std::string_view name) const {
    const auto found = _regions.find(name);
    return found == _regions.end() ? Texture{} : found->second;
}

} // namespace display
