/*
 * Maps a level file's "setting" word to its enum value; an absent key and an empty word both mean
 * A.
 */
#include "levels/SettingReader.h"

#include "data/JsonReader.h"

namespace levels {

Setting readSetting(const data::JsonReader& file) {
    static constexpr data::Word<Setting> SETTINGS[] = {
        {"", Setting::A}, {"TEXTURE_ATLAS_SETTING_A", Setting::A}, {"TEXTURE_ATLAS_SETTING_B", Setting::B}};
    const auto setting = file.find("setting");
    return setting ? setting->choice(SETTINGS) : Setting::A;
}

} // namespace levels
