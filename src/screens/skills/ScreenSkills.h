#pragma once

#include "media/text/SmartTextField.h"
#include "progress/SkillShop.h"
#include "screens/framework/SubScreen.h"
#include "screens/skills/SkillColumn.h"
#include "screens/skills/SkillHint.h"

namespace screens {

/// The skill tree, named "skills", where stars are spent. Only Done stores what was changed.
///
/// A skill is bought by a click while its hint shows. The mouse brings the hint up by hovering, so one click buys; a
/// finger needs two taps.
class ScreenSkills : public SubScreen {
public:
    explicit ScreenSkills(ScreenLevels& map);

private:
    void addButtons(ButtonBar& bar) override;
    void onArrived() override;
    void goBack() override;

    /// Lays the nets out side by side in a frame whose bottom left corner is given, and returns the frame.
    display::Rect addBlock(int firstNet, int lastNet, int rows, display::Point corner);
    void listenTo(const SkillColumn::Cell& cell);
    void addCounter();
    void followFreeStars();

    void tap(const SkillColumn::Cell& cell);
    [[nodiscard]] bool showsHintOf(const SkillColumn::Cell& cell) const;
    void showHint(const SkillColumn::Cell& cell);
    void hideHint();
    void update();

    progress::SkillShop _shop;
    std::vector<SkillColumn*> _columns;
    display::Ref<SkillHint> _hint;
    display::Rect _counterBlock;
    media::SmartTextField* _counter = nullptr;
    int _shownStars;
    int _frames = 0;
};

} // namespace screens
