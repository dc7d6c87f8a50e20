#include "dialogs/gameover/FormSummary.h"

#include "base/Math.h"
#include "data/Resources.h"
#include "data/Text.h"
#include "media/pictures/GraphicTools.h"
#include "media/text/SmartTextField.h"

namespace dialogs {
namespace {

std::vector<int> hoursMinutesAndSeconds(int seconds) {
    return {seconds / 3600, seconds / 60 % 60, seconds % 60};
}

} // namespace

FormSummary::FormSummary() : FormSummary(settleRecord()) {}

FormSummary::FormSummary(const progress::AddonTimeInfo& run)
    : FormResults(data::Resources::getText(run.isRecord ? "NEWRECORD" : "RECORD_STOOD"),
                  hoursMinutesAndSeconds(base::toInt(run.currentTime)), run.isRecord) {
    auto& record =
        showcase().add<media::SmartTextField>(data::TimeFormat::format(run.isRecord ? run.currentTime : run.recordTime),
                                              run.isRecord ? "caption-extra-extra-large" : "caption-extra-large");
    record.setName("record");
    record.setTextColor(media::GraphicTools::COLOR_AMBER);
    record.alignTo(0, 0, display::VerticalAlign::Center, display::Align::Center);
}

} // namespace dialogs
