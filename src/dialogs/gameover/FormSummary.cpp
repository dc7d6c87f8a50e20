/*
 * Builds the results dialog of a survival run from one record comparison, which decides the title,
 * the clock and the time set in the showcase.
 */
#include "dialogs/gameover/FormSummary.h"

#include "base/Math.h"
#include "data/Resources.h"
#include "data/Text.h"
#include "media/text/SmartTextField.h"

namespace dialogs {
namespace {

/// Below the frame's top.
constexpr double RECORD_TOP = 85;

// The hours are not wrapped at a day: 3725 seconds give {1, 2, 5}.
std::vector<int> hoursMinutesAndSeconds(int seconds) {
    return {seconds / 3600, seconds / 60 % 60, seconds % 60};
}

} // namespace

// The record is settled first, since the title handed to the base already depends on its outcome.
FormSummary::FormSummary() : FormSummary(settleRecord()) {}

FormSummary::FormSummary(const progress::AddonTimeInfo& run)
    : FormResults(data::Resources::getText(run.isRecord ? "NEWRECORD" : "RECORD_STOOD"),
                  hoursMinutesAndSeconds(base::toInt(run.currentTime)), run.isRecord) {
    auto& record =
        showcase().add<media::SmartTextField>(data::TimeFormat::format(run.isRecord ? run.currentTime : run.recordTime),
                                              run.isRecord ? "caption-extra-extra-large" : "caption-extra-large");
    record.setName("record");
    record.alignTo(0, RECORD_TOP, display::VerticalAlign::Top, display::Align::Center);
}

} // namespace dialogs
