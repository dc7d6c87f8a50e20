#include "game/tooltips/InteligenceTooltip.h"

#include "data/Resources.h"
#include "display/text/TextField.h"
#include "progress/GameState.h"
#include "widgets/descriptions/NumberFormat.h"

#include <fmt/core.h>

namespace game {
namespace {

using data::Resources;
using data::Skill;

constexpr double CENTRED_WIDTH = 100;
constexpr display::Rect NAME_BOX{0, 4, CENTRED_WIDTH, 14};
constexpr double SECTION_GAP = 5;
constexpr double SECTION_HEIGHT = 18;
constexpr double ROW_TITLE_WIDTH = 160;
constexpr double ROW_VALUE_WIDTH = 30;
constexpr double ROW_HEIGHT = 12;

constexpr double SECONDS_PER_MINUTE = 60;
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
    addRow("DFREQ", SECONDS_PER_MINUTE / weapon.prepareTime, 1 / factor(kind.reload));
    addRow("DTIME", weapon.visibilityTime, factor(kind.time));
    addRow("DVIS", weapon.visibilityMult, factor(kind.visibility));
    if (weapon.piercing.value_or(0) != 0)
        addRow("DARMOR", weapon.piercing, MILLIMETRES_PER_METRE);
    addRow("DVULN", weapon.vulnerability, factor(kind.vulnerability));
    return rows;
}

} // namespace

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
    std::vector<display::TextField*> centred{&addField(info.unitname, "tooltip-header", NAME_BOX)};
    addDescription(Resources::getText(fmt::format("INTELDESC{}", locationCode)) + "\n", 0);
    for (const InteligenceInfo::Section& section : info.sections) {
        const display::Rect header{0, contentBox().height + SECTION_GAP, CENTRED_WIDTH, SECTION_HEIGHT};
        centred.push_back(&addField(Resources::getText(section.title), "tooltip-header", header));
        for (const InteligenceInfo::Row& row : section.rows)
            addTextFields(Resources::getText(row.title), widgets::plainNumber(row.value), ROW_TITLE_WIDTH,
                          ROW_VALUE_WIDTH, ROW_HEIGHT, 0);
    }
    for (display::TextField* field : centred)
        field->setX((contentBox().width - CENTRED_WIDTH) / 2);
    drawBG();
}

} // namespace game
