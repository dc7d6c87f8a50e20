#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace data {

/// The design stage, in points.
constexpr int APPLICATIONWIDTH = 800;
constexpr int APPLICATIONHEIGHT = 500;

/// Points per pixel of a picture drawn for the highest resolution, and of one drawn at half that.
constexpr double SCALE_HD = 0.390625;
constexpr double SCALE_SD = 0.78125;

constexpr int DIFFICULTY_EASY = 1;
constexpr int DIFFICULTY_NORMAL = 2;
constexpr int DIFFICULTY_HARD = 3;

/// The factor on the hit points of every unit that is not the player's.
[[nodiscard]] constexpr double hitPointFactor(int difficulty) {
    return difficulty == DIFFICULTY_EASY ? 0.65 : difficulty == DIFFICULTY_HARD ? 1.2 : 1;
}

/// Which size of the atlases, pictures and bitmap fonts is used.
enum class Resolution { Low, Standard, High };

/// By the diagonal: up to 6.1 inches, up to 8.1 inches, larger.
enum class ScreenSize { Small, Medium, Default };

enum class Locale { English, Russian };

constexpr Locale DEFAULT_LANG = Locale::English;

/// In the order of the title screen's flags.
constexpr std::array AVAILABLE_LOCALES = {Locale::English, Locale::Russian};

[[nodiscard]] constexpr std::string_view localeCode(Locale locale) {
    return locale == Locale::Russian ? "RU" : "EN";
}

[[nodiscard]] constexpr std::optional<Locale> findLocale(std::string_view code) {
    for (const Locale locale : AVAILABLE_LOCALES)
        if (localeCode(locale) == code)
            return locale;
    return std::nullopt;
}

} // namespace data
