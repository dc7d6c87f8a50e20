/*
 * Fills a table of interface texts from the embedded XML files and answers lookups by key and
 * locale. The constructor reads the files under "texts/", so a malformed one makes the
 * construction fail. Lookups go through the one shared instance, and each that finds no text is
 * noted in `_missingTexts`.
 */
#include "data/Resources.h"

#include "base/Log.h"
#include "data/EmbeddedFiles.h"
#include "data/GlobalVars.h"
#include "data/JsonReader.h"

#include <pugixml.hpp>

namespace data {

Resources::Resources() {
    for (const EmbeddedFile& file : embeddedFiles())
        if (file.name.starts_with("texts/"))
            readTexts(file.name, file.content);
}

void Resources::readTexts(std::string_view fileName, std::string_view xml) {
    pugi::xml_document document;
    const auto parsed = document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_trim_pcdata);
    if (!parsed)
        throw DataError("{}: byte {}: {}", fileName, parsed.offset, parsed.description());

    // The name of each element is a key, and its children named "EN" and "RU" hold the texts. A
    // missing child gives an empty text, which `getText` treats as undefined.
    for (const pugi::xml_node entry : document.document_element()) {
        Translations translations;
        for (const Locale locale : AVAILABLE_LOCALES)
            translations[static_cast<std::size_t>(locale)] = entry.child_value(localeCode(locale).data());
        // The first text read for a key stays; a later one is dropped with a warning.
        if (!_texts.emplace(entry.name(), std::move(translations)).second)
            base::log::warning("{}: {}: this key has a text already", fileName, entry.name());
    }
}

std::string Resources::getText(std::string_view key) {
    return getText(key, GlobalVars::getInstance().locale);
}

std::string Resources::getText(std::string_view key, Locale locale) {
    Resources& resources = getInstance();
    if (const auto entry = resources._texts.find(key); entry != resources._texts.end())
        if (const std::string& text = entry->second[static_cast<std::size_t>(locale)]; !text.empty())
            return text;
    resources._missingTexts.emplace(key);
    return unknownString(key);
}

// True for a key with an entry, even if its text is empty in the current locale and `getText`
// would return the placeholder.
bool Resources::hasText(std::string_view key) {
    return getInstance()._texts.contains(key);
}

std::string Resources::unknownString(std::string_view key) {
    return fmt::format("#{} not defined", key);
}

} // namespace data
