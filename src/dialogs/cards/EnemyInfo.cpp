/*
 * Turns an entry of the units table into a card in two stages. The constructor checks the code and
 * draws the outline; the first arrival on a stage lists the unit's figures as key and value pairs,
 * stacks them as rows, writes the special text and adds the picture. From then on a frame handler
 * turns the picture through the _photo pointer, until the card leaves the stage.
 */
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
constexpr display::Color PHOTO_FILL{display::BLACK, 0.1};
constexpr CardRowLook ROW{.x = 190, .titlePlace = {5, 5}, .titleWidth = 105, .valuePlace = {105, 5}, .valueWidth = 100};
constexpr display::Rect SPECIAL{5, 230, EnemyInfo::WIDTH - 10, 70};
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
    // Ordered from the highest limit down, as the first one exceeded wins. A limit itself does not
    // count: 5.5 is FAST, 5.6 is VERYFAST, and 2 falls through to VERYSLOW.
    for (const auto& [above, key] : WORDS)
        if (speed > above)
            return key;
    return "VERYSLOW";
}

/// The text of a key, with the values in place of its "%s" marks.
std::string filledIn(const std::string& key, std::initializer_list<std::string> values) {
    std::string text = Resources::getText(key);
    // Each value takes the first mark still left, so the values must come in the order of the
    // marks in the text.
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
        // When the capacity equals the count, the text under the key with "2" gets three values
        // and no separate count. Otherwise the count goes in third, ahead of the interval.
        if (spawn->capacity == spawn->count)
            return filledIn(key + "2", {capacity, passenger, interval});
        return filledIn(key, {capacity, passenger, std::to_string(spawn->count), interval});
    }
    if (!unit.specialSkills.empty())
        return filledIn(key, {"100", "20"});
    return Resources::hasText(key) ? Resources::getText(key) : "";
}

using Rows = std::vector<std::pair<std::string_view, std::string>>;

void addWeaponRows(Rows& rows, const UnitInfo& unit) {
    // The same four keys are listed either way, so the card has thirteen rows with or without a
    // weapon.
    if (unit.weapons.empty()) {
        for (const std::string_view key : {"WEAPON", "RELOAD", "AIMTIME", "DAMAGE"})
            rows.emplace_back(key, " - ");
        return;
    }
    // A unit with several weapons shows the figures of its first.
    const data::WeaponInfo& weapon = *unit.weapons.front();
    rows.emplace_back("WEAPON", Resources::getText(weapon.code + "NAME"));
    rows.emplace_back("RELOAD", withUnit(formatNumber(weapon.prepareTime, 1), "SEC"));
    rows.emplace_back("AIMTIME",
                      withUnit(plainNumber(weapon.aimTime.min) + " - " + plainNumber(weapon.aimTime.max), "SEC"));
    rows.emplace_back("DAMAGE", plainNumber(weapon.damage));
}

Rows rowsOf(const UnitInfo& unit) {
    // For a spawning unit the SPECDESC text describes the spawn, so having that text counts as a
    // special skill just for the others. A spawning unit without special skills reads yes under
    // SPAWN and no under SPECIALSKILL.
    const bool special = !unit.specialSkills.empty() || (!unit.spawn && Resources::hasText(unit.code + "SPECDESC"));
    Rows rows{{"NAME", Resources::getText(unit.code + "NAME")}};
    addWeaponRows(rows, unit);
    rows.emplace_back("HEALTH", formatNumber(unit.hp, 1));
    // The table holds armour in metres: 0.05 is shown as 50.
    rows.emplace_back("ARMOR", withUnit(formatNumber(unit.armor * MILLIMETRES_PER_METRE, 1), "MM"));
    rows.emplace_back("SPEED",
                      fmt::format("{} ({})", Resources::getText(speedWord(unit.speed)), plainNumber(unit.speed)));
    rows.emplace_back("BONUS", std::to_string(unit.bonus));
    rows.emplace_back("GUARDPOINTS", std::to_string(unit.guardPoints));
    rows.emplace_back("SPAWN", yesOrNo(unit.spawn.has_value()));
    // A visibility of zero is shown as 1.
    rows.emplace_back("VISIBILITY", plainNumber(unit.visibility != 0 ? unit.visibility : 1));
    rows.emplace_back("SPECIALSKILL", yesOrNo(special));
    return rows;
}

} // namespace

EnemyInfo::EnemyInfo(std::string unitCode) : _unitCode(std::move(unitCode)) {
    // An unknown code fails here rather than when the card is shown.
    static_cast<void>(Resources::getInstance().tables().getUnitInfo(_unitCode));
    setName("enemyInfo");
    addOutline(*this, {0, 0, WIDTH, HEIGHT}, "frame");
}

void EnemyInfo::onAddedToStage() {
    // A later return to the stage would otherwise add all the rows a second time.
    if (_built)
        return;
    _built = true;
    const UnitInfo& unit = Resources::getInstance().tables().getUnitInfo(_unitCode);

    auto& special = add<SmartTextField>("", "description-small");
    special.setName("special");
    double y = 0;
    // The texts stand 5 below their row's origin, so only the height is added; stacking by the
    // bottom edge would put 5 more between rows.
    for (const auto& [key, value] : rowsOf(unit))
        y += addCardRow(*this, ROW, y, key, value).bounds().height;
    special.setText(specialText(unit));
    special.fitInto(SPECIAL);

    auto& frame = add<display::Shape>(PHOTO, PHOTO_FILL);
    frame.setName("photoframe");
    addOutline(*this, PHOTO, "photooutline");
    addPhoto();
}

void EnemyInfo::onRemovedFromStage() {
    // Disconnected first, because the handler uses _photo without checking it and must not run
    // once the clip is gone.
    _photoFrames.disconnect();
    if (_photo)
        _photo->removeFromParent();
    _photo = nullptr;
}

void EnemyInfo::addPhoto() {
    auto clip = media::Library::getInstance().getAnimatedSymbol("EV_" + _unitCode);
    // Without a clip the photo frame stays empty and no handler is connected.
    if (!clip)
        return;
    _photo = &addChild(std::move(clip));
    _photo->setName("photo");
    _photo->setSize(PHOTO.width, PHOTO.height);
    _photo->setPosition(PHOTO.topLeft());
    // The turntable keeps step with the clock, whatever the frame rate and whenever the card was opened.
    const auto followClock = [this] {
        // The remainder keeps the number below the clip's frame count: after 130 elapsed frames a
        // clip of 60 is sent to 10.
        const double frames = platform::Scheduler::getInstance().now() * display::MovieClip::DEFAULT_FRAMES_PER_SECOND;
        _photo->gotoAndStop(base::toInt(frames) % _photo->totalFrames());
    };
    // Called once directly, so the clip has its proper frame before the first frame event.
    followClock();
    _photoFrames = enterFrame().connect(followClock);
}

} // namespace dialogs
