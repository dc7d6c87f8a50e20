/*
 * Converts the game's dynamic values to JSON text by visiting each variant and descending through
 * arrays and objects until plain values remain. Only the finished tree is turned into text.
 */
#include "services/analytics/Json.h"

#include <nlohmann/json.hpp>

namespace services {
namespace {

using Json = nlohmann::ordered_json;

struct Converter {
    // Takes whatever the exact overloads below do not; a new container type needs its own
    // overload, or it would land here.
    Json operator()(const auto& plain) const { return plain; }
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(const base::ObjectVector& vector) const { return (*this)(vector.items); }

    Json operator()(const base::Array& items) const {
        Json json = Json::array();
        for (const base::Value& item : items)
            json.push_back(std::visit(*this, item.variant()));
        return json;
    }

    Json operator()(const base::Object& object) const {
        Json json = Json::object();
        // The ordered JSON type keeps members in the order they are visited, instead of sorting
        // them by name.
        for (const auto& [name, value] : object.members)
            json[name] = std::visit(*this, value.variant());
        return json;
    }
};

} // namespace

std::string toJson(const base::Value& value) {
    // An indent of -1 keeps the text on one line. The replace handler matters because the default
    // one throws on invalid UTF-8.
    return std::visit(Converter(), value.variant()).dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace services
