/*
 * Parses JSON into a shared document and reads typed values from it. `parse` checks the nesting,
 * builds the tree and returns a reader for its top; `find`, `items` and `members` derive further
 * readers, each with a pointer into the same tree and a path that grows along the way. The typed
 * reads check the kind and range of a value, and their failures pass through `expected` and
 * `fail`, which put the file name and path into a `DataError`.
 */
#include "data/JsonReader.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

namespace data {

namespace {

using Json = nlohmann::ordered_json;

// The deepest level still accepted: 64 open brackets pass, and the 65th is refused.
constexpr int MAX_NESTING = 64;
// Measured on the written JSON, quotes included: a plain text of 58 characters is still quoted in
// an error, one of 59 is not.
constexpr std::size_t MAX_QUOTED_BYTES = 60;

/// Values are copied recursively while a document grows, so unbounded nesting would overflow the stack.
bool nestsTooDeeply(std::string_view text) {
    int depth = 0;
    bool inText = false;
    // A scan for brackets outside texts, which stops as soon as the limit is passed. In `"\"["`
    // the backslash skips the escaped quote, so the bracket still counts as text and the depth
    // stays 0. Whether brackets match is left to the parser.
    for (std::size_t i = 0; i < text.size() && depth <= MAX_NESTING; ++i) {
        const char c = text[i];
        if (c == '"')
            inText = !inText;
        else if (inText)
            i += c == '\\' ? 1 : 0;
        else if (c == '[' || c == '{')
            ++depth;
        else if (c == ']' || c == '}')
            --depth;
    }
    return depth > MAX_NESTING;
}

std::optional<double> numberOf(const Json& value) {
    if (value.is_number())
        return value.get<double>();
    if (!value.is_string())
        return std::nullopt;
    const auto& text = value.get_ref<const std::string&>();
    const char* const end = text.data() + text.size();
    double number = 0;
    // The whole text must be the number: "12" gives 12, while "12px", " 12", "+12" and the empty
    // text give nothing. "inf" and "nan" do convert, which is why `number` also checks that the
    // result is finite.
    const auto result = std::from_chars(text.data(), end, number);
    return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

std::string describe(const Json& value) {
    if (value.is_structured())
        return value.is_object() ? "an object" : "a list";
    const std::string written = value.dump();
    return written.size() <= MAX_QUOTED_BYTES ? written : "a long text";
}

} // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): the library frees a deep tree with the help of a list.
struct JsonReader::Document {
    std::string fileName;
    Json root;
};

// `value` must lie inside `document`. The reader holds a bare pointer to it, and the shared
// pointer keeps the tree alive for as long as any reader exists.
JsonReader::JsonReader(std::shared_ptr<const Document> document, const Json& value, std::string path)
    : _document(std::move(document)), _value(&value), _path(std::move(path)) {}

JsonReader JsonReader::parse(std::string_view text, std::string fileName) {
    return parse(text, std::move(fileName), {});
}

JsonReader JsonReader::parse(std::string_view text, std::string fileName, std::span<const std::string_view> members) {
    if (nestsTooDeeply(text))
        throw DataError(fmt::format("{}: nested deeper than {} levels", fileName, MAX_NESTING));
    const auto document = std::make_shared<Document>();
    document->fileName = std::move(fileName);
    try {
        // An empty list means no filter, not an empty result.
        if (members.empty()) {
            document->root = Json::parse(text);
        } else {
            // A member refused as its key is read is not built at all.
            document->root = Json::parse(text, [members](int depth, Json::parse_event_t event, const Json& parsed) {
                // Keys of the top object arrive at depth 1. Keys further down pass whatever their
                // name, so a member that is kept is kept whole.
                return depth != 1 || event != Json::parse_event_t::key ||
                       std::ranges::find(members, parsed.get_ref<const std::string&>()) != members.end();
            });
        }
    } catch (const Json::exception& error) {
        throw DataError(fmt::format("{}: not valid JSON: {}", document->fileName, error.what()));
    }
    return {document, document->root, ""};
}

std::string JsonReader::pathOf(std::string_view key) const {
    return _path.empty() ? std::string(key) : fmt::format("{}.{}", _path, key);
}

JsonReader JsonReader::operator[](std::string_view key) const {
    if (auto member = find(key))
        return std::move(*member);
    throw DataError(fmt::format("{}: {}: required, but missing", _document->fileName, pathOf(key)));
}

// Asking a value that is no object throws, even through `has` or the `...Or` methods: only a
// missing or null member counts as absent.
std::optional<JsonReader> JsonReader::find(std::string_view key) const {
    if (!isObject())
        expected("an object");
    const auto member = _value->find(key);
    if (member == _value->end() || member->is_null())
        return std::nullopt;
    return JsonReader(_document, *member, pathOf(key));
}

const std::string& JsonReader::fileName() const {
    return _document->fileName;
}

bool JsonReader::isNull() const {
    return _value->is_null();
}

bool JsonReader::isObject() const {
    return _value->is_object();
}

double JsonReader::number() const {
    const auto number = numberOf(*_value);
    if (!number || !std::isfinite(*number))
        expected("a number");
    return *number;
}

// Both ends are allowed.
double JsonReader::numberIn(double min, double max) const {
    const double value = number();
    if (value < min || value > max)
        expected(fmt::format("a number from {} to {}", min, max));
    return value;
}

int JsonReader::integer() const {
    return integerIn(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

int JsonReader::integerIn(int min, int max) const {
    // Cut before the range check, so 3.9 passes for a maximum of 3, and -0.5 for a minimum of 0.
    // The check must come before the cast, because converting a double that does not fit into an
    // `int` is undefined.
    const double value = std::trunc(number());
    if (value < min || value > max)
        expected(fmt::format("a whole number from {} to {}", min, max));
    return static_cast<int>(value);
}

std::string JsonReader::text() const {
    if (!_value->is_string())
        expected("a text");
    return _value->get<std::string>();
}

// Unlike `number`, this does not read numeric texts: "0" and "false" are true because they are not
// empty. Lists and objects are true even when empty.
bool JsonReader::flag() const {
    if (_value->is_boolean())
        return _value->get<bool>();
    if (_value->is_number())
        return _value->get<double>() != 0;
    if (_value->is_string())
        return !_value->get_ref<const std::string&>().empty();
    return !isNull();
}

std::vector<JsonReader> JsonReader::items() const {
    if (!_value->is_array())
        expected("a list");
    std::vector<JsonReader> items;
    items.reserve(_value->size());
    // The number of readers gathered so far is the index of the next, giving paths such as
    // "WEAPON[0]" and "WEAPON[1]".
    for (const Json& item : *_value)
        items.push_back({_document, item, fmt::format("{}[{}]", _path, items.size())});
    return items;
}

std::vector<std::pair<std::string, JsonReader>> JsonReader::members() const {
    if (!isObject())
        expected("an object");
    std::vector<std::pair<std::string, JsonReader>> members;
    members.reserve(_value->size());
    // Null members are included here, although `find` treats them as absent.
    for (const auto& [key, member] : _value->get_ref<const Json::object_t&>())
        members.emplace_back(key, JsonReader(_document, member, pathOf(key)));
    return members;
}

// The fallback stands in for an absent or null member only. One of the wrong kind still throws,
// and the same holds for the methods below.
double JsonReader::numberOr(std::string_view key, double fallback) const {
    const auto member = find(key);
    return member ? member->number() : fallback;
}

int JsonReader::integerOr(std::string_view key, int fallback) const {
    const auto member = find(key);
    return member ? member->integer() : fallback;
}

std::string JsonReader::textOr(std::string_view key, std::string_view fallback) const {
    const auto member = find(key);
    return member ? member->text() : std::string(fallback);
}

bool JsonReader::flagOr(std::string_view key, bool fallback) const {
    const auto member = find(key);
    return member ? member->flag() : fallback;
}

std::vector<JsonReader> JsonReader::itemsOrNone(std::string_view key) const {
    const auto member = find(key);
    return member ? member->items() : std::vector<JsonReader>();
}

// Never returns, so the callers can go on to use the value without a branch for the failure.
void JsonReader::expected(std::string_view what) const {
    fail(fmt::format("expected {}, found {}", what, describe(*_value)));
}

void JsonReader::fail(std::string_view problem) const {
    // The top value has an empty path, so its errors read like "units.json: (top level): expected
    // an object, found a list".
    throw DataError(fmt::format("{}: {}: {}", _document->fileName, _path.empty() ? "(top level)" : _path, problem));
}

} // namespace data
