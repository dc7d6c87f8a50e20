#pragma once

#include "base/Error.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace data {

/// A file is malformed. The text names the file, the key and what was expected there.
class DataError : public base::Error {
public:
    using base::Error::Error;
};

/// One word of a closed vocabulary and its meaning; see JsonReader::choice.
template <typename T>
using Word = std::pair<std::string_view, T>;

/// One value of a JSON document that knows where it stands, so that every failed read throws a DataError such as
/// `units.json: Rebel.WEAPON[0]: expected a text`. Readers are cheap to copy and keep their document alive.
/// Objects keep the order of the file. Numbers may be written as numeric texts, and a null member counts as absent.
class JsonReader {
public:
    /// Ignores a byte-order mark. `fileName` only serves the error texts.
    [[nodiscard]] static JsonReader parse(std::string_view text, std::string fileName);
    /// The same, keeping only the members of the top object that are named in `members`: for a large file of which
    /// little is read. The whole text must still be valid.
    [[nodiscard]] static JsonReader parse(std::string_view text, std::string fileName,
                                          std::span<const std::string_view> members);

    /// A member that must be there.
    [[nodiscard]] JsonReader operator[](std::string_view key) const;
    [[nodiscard]] std::optional<JsonReader> find(std::string_view key) const;
    [[nodiscard]] bool has(std::string_view key) const { return find(key).has_value(); }

    [[nodiscard]] const std::string& fileName() const;
    [[nodiscard]] bool isNull() const;
    [[nodiscard]] bool isObject() const;

    /// A finite number.
    [[nodiscard]] double number() const;
    [[nodiscard]] double numberIn(double min, double max) const;
    /// A fraction is cut toward zero.
    [[nodiscard]] int integer() const;
    [[nodiscard]] int integerIn(int min, int max) const;
    [[nodiscard]] std::string text() const;
    /// False for false, 0, null and the empty text; true for anything else.
    [[nodiscard]] bool flag() const;
    [[nodiscard]] std::vector<JsonReader> items() const;
    [[nodiscard]] std::vector<std::pair<std::string, JsonReader>> members() const;

    /// Members that may be absent.
    [[nodiscard]] double numberOr(std::string_view key, double fallback) const;
    [[nodiscard]] int integerOr(std::string_view key, int fallback) const;
    [[nodiscard]] std::string textOr(std::string_view key, std::string_view fallback) const;
    [[nodiscard]] bool flagOr(std::string_view key, bool fallback) const;
    [[nodiscard]] std::vector<JsonReader> itemsOrNone(std::string_view key) const;

    /// The meaning of this text in a vocabulary.
    template <typename T, std::size_t N>
    [[nodiscard]] T choice(const Word<T> (&words)[N]) const {
        const std::string word = text();
        std::string known;
        for (const auto& [name, meaning] : words) {
            if (name == word)
                return meaning;
            known.append(known.empty() ? "\"" : ", \"").append(name).append("\"");
        }
        expected("one of " + known);
    }

    /// Throws "FILE: KEY: expected WHAT, found VALUE".
    [[noreturn]] void expected(std::string_view what) const;
    /// Throws "FILE: KEY: PROBLEM".
    [[noreturn]] void fail(std::string_view problem) const;

private:
    struct Document;

    JsonReader(std::shared_ptr<const Document> document, const nlohmann::ordered_json& value, std::string path);

    [[nodiscard]] std::string pathOf(std::string_view key) const;

    std::shared_ptr<const Document> _document;
    const nlohmann::ordered_json* _value;
    std::string _path;
};

} // namespace data
