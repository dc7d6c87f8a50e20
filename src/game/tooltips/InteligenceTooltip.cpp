/*
 * Gathers the figures of a recon unit and lays them out as a card. getInfo() finds the unit's
 * detectors in the tables and turns them into rows of text keys and numbers; the constructor
 * translates the keys and stacks the fields downward. Parts are placed by measuring the content
 * already there, so the order of the steps is the layout, and the background comes last because it
 * needs the final size.
 */
#include "game/tooltips/InteligenceTooltip.h"

#include "data/Resources.h"
#include "display/scene/Shape.h"
#include "media/pictures/GraphicTools.h"
#include "media/text/SmartTextField.h"
#include "progress/GameState.h"
#include "widgets/descriptions/NumberFormat.h"

#include <fmt/core.h>

namespace game {
namespace {

using data::Resources;
using data::Skill;

using display::Rect;
using display::TextField;

constexpr double SECONDS_PER_MINUTE = 60;

// The card's layout, from top to bottom. Each part goes below all that is already there.
constexpr Rect NAME_FIELD{0, 4, 100, 14};
constexpr double DESCRIPTION_X = 10;
constexpr double DESCRIPTION_WIDTH = 200;
constexpr double DESCRIPTION_ROOM = 5;
constexpr double SECTION_GAP = 5;
// As wide as NAME_FIELD, since the constructor centres the name and the section headers with one
// formula.
constexpr display::Point SECTION_FIELD{100, 18};
constexpr double ROW_X = 5;
/// 14 high rather than 12: a line of the card's 12-point letters takes 14.
constexpr Rect TITLE_FIELD{5, 0, 160, 14};
constexpr Rect VALUE_FIELD{165, 0, 30, 14};
constexpr display::Point BACKGROUND_ROOM{10, 9};
constexpr double MILLIMETRES_PER_METRE = 1000;

/// A class of detectors, with the skills that improve it.
struct DetectorKind {
    data::DetectorClass subclass;
    std::string_view title;
    Skill reload, time, visibility, vulnerability;
};

constexpr std::array<DetectorKind, 2> DETECTOR_KINDS{{
    {data::DetectorClass::Live, "DLIVE", Skill::ReloadTimeLive, Skill::TimeLive, Skill::VisLive, Skill::VulnLive},
    {data::DetectorClass::Tech, "DTECH", Skill::ReloadTimeTech, Skill::TimeTech, Skill::VisTech, Skill::VulnTech},
}};

// The rows of one detector. A corrected row whose value is missing or infinite keeps its place and
// shows 0; an uncorrected one is left out. The test looks at the value before its multiplier.
std::vector<InteligenceInfo::Row> rowsOf(const data::WeaponInfo& weapon, const DetectorKind& kind, bool corrected) {
    const auto skills = corrected ? progress::GameState::getInstance().boughtSkills() : data::BoughtSkills{};
    const auto factor = [&](Skill skill) { return skills.factor(skill, data::NET_RECON); };

    std::vector<InteligenceInfo::Row> rows;
    const auto addRow = [&](std::string_view title, std::optional<double> value, double multiplier) {
        const bool known = value && std::isfinite(*value);
        if (corrected)
            rows.push_back({title, known ? widgets::cutToDecimals(*value * multiplier, 2) : 0});
        else if (known)
            rows.push_back({title, *value * multiplier});
    };
    addRow("DRADIUS", weapon.range, factor(Skill::Range));
    // A rate per minute, so the reload factor divides: a prepareTime of 12 and a factor of 0.8
    // give 5 * 1.25 = 6.25. A prepareTime of 0 gives infinity, which addRow treats as unknown.
    addRow("DFREQ", SECONDS_PER_MINUTE / weapon.prepareTime, 1 / factor(kind.reload));
    addRow("DTIME", weapon.visibilityTime, factor(kind.time));
    addRow("DVIS", weapon.visibilityMult, factor(kind.visibility));
    // A missing or zero piercing gives no row in either mode. The conversion to millimetres
    // applies corrected or not: 0.05 becomes 50.
    if (weapon.piercing.value_or(0) != 0)
        addRow("DARMOR", weapon.piercing, MILLIMETRES_PER_METRE);
    addRow("DVULN", weapon.vulnerability, factor(kind.vulnerability));
    return rows;
}

} // namespace

// The location must have a unit, which is dereferenced at once. Both sections get their titles
// even without rows. If a unit carries two weapons of one class, the rows of the later replace
// those of the earlier.
InteligenceInfo InteligenceTooltip::getInfo(int locationCode, bool corrected) {
    const data::UnitInfo& unit = *Resources::getInstance().tables().getLocationInfo(locationCode).unit;
    InteligenceInfo info;
    info.unitname = Resources::getText(unit.code + "NAME");
    for (std::size_t i = 0; i < DETECTOR_KINDS.size(); ++i) {
        const DetectorKind& kind = DETECTOR_KINDS[i];
        info.sections[i].title = kind.title;
        for (const data::WeaponInfo* weapon : unit.weapons)
            if (weapon->subclass == kind.subclass)
                info.sections[i].rows = rowsOf(*weapon, kind, corrected);
    }
    return info;
}

InteligenceTooltip::InteligenceTooltip(int locationCode)
    : Tooltip(fmt::format("tooltip{}", locationCode), locationCode) {
    const InteligenceInfo info = getInfo(locationCode);
    std::vector<display::DisplayObject*> centred;
    centred.push_back(&addField(info.unitname, "tooltip-header", NAME_FIELD));
    centred.back()->setName("unitname");

    TextField& description = addField(Resources::getText(fmt::format("INTELDESC{}", locationCode)) + "\n",
                                      "tooltip-default", {DESCRIPTION_X, contentHeight(), DESCRIPTION_WIDTH, -1});
    description.setName("desc");
    description.setHeight(description.textHeight() + DESCRIPTION_ROOM);

    for (const InteligenceInfo::Section& section : info.sections) {
        centred.push_back(&addSectionHeader(Resources::getText(section.title), localBounds().bottom() + SECTION_GAP));
        for (const InteligenceInfo::Row& row : section.rows) {
            auto& line = add<display::Container>();
            line.setName(std::string(row.title));
            line.setPosition(ROW_X, contentHeight());
            addField(Resources::getText(row.title) + ":", "tooltip-title", TITLE_FIELD, line).setName("title");
            addField(widgets::plainNumber(row.value), "tooltip-default", VALUE_FIELD, line).setName("value");
        }
    }
    // Centring waits until the widest part is in place. With a description from x 10 to 210 the
    // width is 210, and the 100-wide fields move to x 55.
    const double width = localBounds().width;
    for (display::DisplayObject* field : centred)
        field->setX((width - NAME_FIELD.width) / 2);
    // Measured again, since centring has moved fields off x 0. With rows from x 5, the content is
    // now 205 wide and the background 215. Index 0 puts the background behind the rest.
    const Rect content = localBounds();
    addChildAt(media::GraphicTools::getRoundedBackground(content.width + BACKGROUND_ROOM.x,
                                                         std::trunc(content.height) + BACKGROUND_ROOM.y),
               0);
}

// A height, not a bottom edge: while only the name field is there, from y 4 to 18, it gives 14.
double InteligenceTooltip::contentHeight() const {
    return numChildren() == 0 ? 0 : localBounds().height;
}

TextField& InteligenceTooltip::addField(const std::string& text, std::string_view style, const Rect& box) {
    return addField(text, style, box, *this);
}

TextField& InteligenceTooltip::addField(const std::string& text, std::string_view style, const Rect& box,
                                        display::Container& within) {
    auto& field = within.add<media::SmartTextField>(text, style);
    field.setPosition(box.x, box.y);
    field.setWidth(box.width);
    if (box.height >= 0)
        field.setHeight(box.height);
    else
        field.setWordWrap(true);
    return field;
}

// Field and line are placed relative to the header's container, which alone carries y. The line is
// as wide as the text rounded up, at most 100, and centred: a text width of 61.3 gives 62, from x
// 19.
display::DisplayObject& InteligenceTooltip::addSectionHeader(const std::string& text, double y) {
    auto& header = add<display::Container>();
    header.setName("section");
    header.setY(y);
    TextField& field = addField(text, "tooltip-header", {0, 0, SECTION_FIELD.x, SECTION_FIELD.y}, header);
    field.setName("title");
    // Underlined, in the colour of the letters.
    const double width = std::min(SECTION_FIELD.x, std::ceil(field.textWidth()));
    header.add<display::Shape>(Rect{(SECTION_FIELD.x - width) / 2, std::ceil(field.textHeight()), width, 1},
                               display::Color{field.format().color});
    return header;
}

} // namespace game
