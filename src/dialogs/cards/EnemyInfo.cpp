#include "dialogs/cards/EnemyInfo.h"

#include "base/Math.h"
#include "data/Resources.h"
#include "data/Text.h"
#include "dialogs/Colors.h"
#include "dialogs/cards/CardTable.h"
#include "media/Library.h"
#include "media/pictures/GraphicTools.h"
#include "media/text/SmartTextField.h"
#include "widgets/descriptions/NumberFormat.h"

#include <fmt/core.h>

namespace dialogs {
namespace {

using data::Resources;
using data::UnitInfo;
using media::SmartTextField;
using widgets::formatNumber;
using widgets::plainNumber;
namespace GraphicTools = media::GraphicTools;

constexpr display::Rect PHOTO{10, 10, 180, 150};
constexpr display::Rect NAME{10, 168, 180, 26};
constexpr display::Rect CLASS{10, 194, 180, 30};
constexpr display::Rect TABLE{195, 10, 200, 214.5};
constexpr display::Rect SPECIAL{10, 232, 380, 48};
constexpr int ROWS = 13;
constexpr double MILLIMETRES_PER_METRE = 1000;

std::string withUnit(const std::string& number, std::string_view unitKey) {
    return number + " " + Resources::getText(unitKey);
}

/// A yes refers to the footnote at the bottom of the card.
std::string yesOrNo(bool yes) {
    return yes ? Resources::getText("YES") + "*" : Resources::getText("NO");
}

std::string_view speedWord(double speed) {
    constexpr std::pair<double, std::string_view> WORDS[] = {
        {7, "ULTRAFAST"}, {5.5, "VERYFAST"}, {4.5, "FAST"}, {3, "NORMALSPEED"}, {2, "SLOW"}};
    for (const auto& [above, key] : WORDS)
        if (speed > above)
            return key;
    return "VERYSLOW";
}

/// The text of a key, with the values in place of its "%s" marks.
std::string filledIn(const std::string& key, std::initializer_list<std::string> values) {
    std::string text = Resources::getText(key);
    for (const std::string& value : values)
        text = data::Text::replaceFirst(std::move(text), "%s", value);
    return text;
}

std::string specialText(const UnitInfo& unit) {
    const std::string key = unit.code + "SPECDESC";
    if (const auto& spawn = unit.spawn) {
        const std::string capacity = std::to_string(spawn->capacity);
        const std::string passenger = Resources::getText(spawn->unit->code + "NAME");
        const std::string interval = plainNumber(spawn->interval);
        if (spawn->capacity == spawn->count)
            return filledIn(key + "2", {capacity, passenger, interval});
        return filledIn(key, {capacity, passenger, std::to_string(spawn->count), interval});
    }
    if (!unit.specialSkills.empty())
        return filledIn(key, {"100", "20"});
    return Resources::hasText(key) ? Resources::getText(key) : "";
}

void addWeaponRows(CardTable& table, const UnitInfo& unit) {
    if (unit.weapons.empty()) {
        for (const std::string_view key : {"WEAPON", "RELOAD", "AIMTIME", "DAMAGE"})
            table.addRow(key, " - ");
        return;
    }
    const data::WeaponInfo& weapon = *unit.weapons.front();
    table.addRow("WEAPON", Resources::getText(weapon.code + "NAME"));
    table.addRow("RELOAD", withUnit(formatNumber(weapon.prepareTime, 1), "SEC"));
    table.addRow("AIMTIME", withUnit(plainNumber(weapon.aimTime.min) + " - " + plainNumber(weapon.aimTime.max), "SEC"));
    table.addRow("DAMAGE", plainNumber(weapon.damage));
}

void addRows(CardTable& table, const UnitInfo& unit) {
    const bool special = !unit.specialSkills.empty() || (!unit.spawn && Resources::hasText(unit.code + "SPECDESC"));
    table.addRow("NAME", Resources::getText(unit.code + "NAME"));
    addWeaponRows(table, unit);
    table.addRow("HEALTH", formatNumber(unit.hp, 1));
    table.addRow("ARMOR", withUnit(formatNumber(unit.armor * MILLIMETRES_PER_METRE, 1), "MM"));
    table.addRow("SPEED", fmt::format("{} ({})", Resources::getText(speedWord(unit.speed)), plainNumber(unit.speed)));
    table.addRow("BONUS", std::to_string(unit.bonus));
    table.addRow("GUARDPOINTS", std::to_string(unit.guardPoints));
    table.addRow("SPAWN", yesOrNo(unit.spawn.has_value()));
    table.addRow("VISIBILITY", plainNumber(unit.visibility != 0 ? unit.visibility : 1));
    table.addRow("SPECIALSKILL", yesOrNo(special));
}

} // namespace

EnemyInfo::EnemyInfo(std::string unitCode) : _unitCode(std::move(unitCode)) {
    const UnitInfo& unit = Resources::getInstance().tables().getUnitInfo(_unitCode);
    setName("enemyInfo");
    addChild(GraphicTools::getPanel({0, 0, WIDTH, HEIGHT}, READING_GLASS));
    addPhoto();
    addCaption();

    auto& table = add<CardTable>(TABLE.width, TABLE.height / ROWS);
    table.setPosition(TABLE.topLeft());
    addRows(table, unit);

    const std::string footnote = specialText(unit);
    auto& special = add<SmartTextField>(footnote.empty() ? "" : "* " + footnote, "description-small");
    special.setName("special");
    special.fitInto(SPECIAL, display::VerticalAlign::Center);
}

void EnemyInfo::addPhoto() {
    if (auto clip = media::Library::getInstance().getAnimatedSymbol("EV_" + _unitCode)) {
        auto& photo = addChild(std::move(clip));
        photo.setSize(PHOTO.width, PHOTO.height);
        photo.setPosition(PHOTO.topLeft());
        const auto followClock = [&photo] {
            const double frames =
                platform::Scheduler::getInstance().now() * display::MovieClip::DEFAULT_FRAMES_PER_SECOND;
            photo.gotoAndStop(base::toInt(frames) % photo.totalFrames());
        };
        followClock();
        everyFrame(followClock);
    }
    addChild(GraphicTools::getPanel(PHOTO, {display::BLACK, 0}));
}

void EnemyInfo::addCaption() {
    add<SmartTextField>(Resources::getText(_unitCode + "NAME"), "caption-large").fitLineInto(NAME);
    auto& kind = add<SmartTextField>(Resources::getText(_unitCode + "CLASS"), "subtitles");
    kind.fitInto(CLASS).setTextColor(GraphicTools::COLOR_AMBER);
}

} // namespace dialogs
