#pragma once

#include "base/Service.h"
#include "data/GlobalConstants.h"
#include "data/tables/Tables.h"

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace data {

/// The interface's texts and the data tables, parsed once from what is compiled into the program.
class Resources : public base::Service<Resources> {
public:
    /// One text for each of `AVAILABLE_LOCALES`.
    using Translations = std::array<std::string, AVAILABLE_LOCALES.size()>;
    using Texts = std::map<std::string, Translations, std::less<>>;

    /// Throws `DataError`.
    Resources();

    /// The text in the current or the given locale. A missing one is `unknownString(key)`: never an error, and
    /// never another locale's text.
    [[nodiscard]] static std::string getText(std::string_view key);
    [[nodiscard]] static std::string getText(std::string_view key, Locale locale);
    [[nodiscard]] static bool hasText(std::string_view key);
    [[nodiscard]] static std::string unknownString(std::string_view key);

    [[nodiscard]] const Tables& tables() const { return _tables; }
    [[nodiscard]] const Texts& texts() const { return _texts; }

    /// The keys that were asked for in vain so far, for the content checks.
    [[nodiscard]] const std::set<std::string>& missingTexts() const { return _missingTexts; }

private:
    void readTexts(std::string_view fileName, std::string_view xml);

    Texts _texts;
    Tables _tables;
    std::set<std::string> _missingTexts;
};

} // namespace data
