/*
 * Turns the JSON text of a deployment file into `DeploymentSettings`, refusing keys it does not
 * know. `parse` starts from the defaults and hands them to `readMembers`, which looks up each
 * dotted key in the table of `fieldsOf` and lets `Assign` store the value through the pointer
 * found there. Settings that the file leaves out keep their defaults. The first problem ends the
 * reading with a `DataError`.
 */
#include "data/AppConfig.h"

#include "data/JsonReader.h"

#include <nlohmann/json.hpp>

#include <map>
#include <variant>

namespace data {
namespace {

// A type of its own, so that `std::visit` picks the stricter overload for addresses, although both
// kinds point to a string.
struct Address {
    std::string* text;
};

using Field = std::variant<bool*, std::string*, Address>;

std::map<std::string, Field> fieldsOf(DeploymentSettings& settings) {
    return {
        {"withGA", &settings.withGA},
        {"withDC", &settings.withDC},
        {"analytics.gatoken", &settings.analytics.gatoken},
        {"analytics.datacollectorURL", Address{&settings.analytics.datacollectorURL}},
        {"analytics.hashSalt", &settings.analytics.hashSalt},
        {"analytics.trackerFile", &settings.analytics.trackerFile},
        {"deviceinfoPath", &settings.deviceinfoPath},
        {"fbId", &settings.fbId},
        {"userId", &settings.userId},
        {"cloudUrlGet", Address{&settings.cloudUrlGet}},
        {"cloudUrlPost", Address{&settings.cloudUrlPost}},
        {"cloudSalt", &settings.cloudSalt},
        {"adsEnabled", &settings.adsEnabled},
        {"adsUrl", Address{&settings.adsUrl}},
        {"allowButtonsGlow", &settings.allowButtonsGlow},
    };
}

/// Stores a value in a field, or tells what was expected instead.
struct Assign {
    const nlohmann::json& value;

    const char* operator()(bool* field) const {
        if (!value.is_boolean())
            return "true or false";
        *field = value;
        return nullptr;
    }

    const char* operator()(std::string* field) const {
        if (!value.is_string())
            return "a text";
        *field = value;
        return nullptr;
    }

    const char* operator()(Address field) const {
        // A reference, so it shows the new text once the next line has assigned it; the address
        // check must therefore come after. A refused address is already stored by then, but the
        // exception discards the half-read settings.
        const std::string& text = *field.text;
        const bool isText = (*this)(field.text) == nullptr;
        const bool isAddress = text.empty() || text.starts_with("http://") || text.starts_with("https://");
        return isText && isAddress ? nullptr : "an http or https address";
    }
};

void readMembers(const nlohmann::json& object, const std::string& prefix, DeploymentSettings& settings,
                 const std::string& fileName) {
    const auto fields = fieldsOf(settings);
    for (const auto& [name, value] : object.items()) {
        const std::string key = prefix + name;
        // Matches at the top level only: one level down, the key reads "analytics.hashSalt" or the
        // like. An "analytics" that is no object falls through to "no such setting".
        if (key == "analytics" && value.is_object())
            readMembers(value, key + '.', settings, fileName);
        else if (!fields.contains(key))
            throw DataError("{}: {}: no such setting", fileName, key);
        else if (const char* expected = std::visit(Assign{value}, fields.at(key)))
            throw DataError("{}: {}: expected {}", fileName, key, expected);
    }
}

} // namespace

DeploymentSettings DeploymentSettings::parse(std::string_view json, const std::string& fileName) {
    // Not JsonReader, whose errors quote what they found.
    const auto root = nlohmann::json::parse(json, nullptr, false);
    // With exceptions turned off, invalid JSON gives a discarded value, which is no object either,
    // so both cases end here.
    if (!root.is_object())
        throw DataError("{}: expected a JSON object", fileName);
    DeploymentSettings settings;
    readMembers(root, "", settings, fileName);
    return settings;
}

std::string_view gameVersion() {
    return ROADHOLD_VERSION;
}

AppConfig::AppConfig(DeploymentSettings settings, bool mobile)
    : DeploymentSettings(std::move(settings)), version(gameVersion()), mobile(mobile) {}

} // namespace data
