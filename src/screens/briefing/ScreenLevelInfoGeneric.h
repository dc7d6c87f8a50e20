#pragma once

#include "levels/Category.h"
#include "media/text/SmartTextField.h"
#include "progress/InitialGamestate.h"
#include "screens/briefing/Typewriter.h"
#include "screens/framework/SubScreen.h"

namespace screens {

/// The briefing before a battle, named "briefing": the map, the mission's name, and its description being typed out.
/// Launch sends the request through the level map's signals and waits behind a spinner for the answer.
class ScreenLevelInfoGeneric : public SubScreen {
public:
    /// The top of the preview and of the description, under the title.
    static constexpr double CONTENT_TOP = 44;

protected:
    /// `level` counts from 0.
    ScreenLevelInfoGeneric(ScreenLevels& map, int level, levels::Category category, display::Point previewSize);

    [[nodiscard]] virtual progress::initialGamestate makeRequest() const = 0;

    [[nodiscard]] int level() const { return _level; }
    [[nodiscard]] const display::Rect& previewArea() const { return _previewArea; }

private:
    void addButtons(ButtonBar& bar) override;
    void onArrived() override;
    void goBack() override;
    void onRemovedFromStage() override;

    void addTexts(const std::string& missionName);
    void type();
    void launch();
    void awaitBattle(bool waiting);
    void removeSpinner();
    void giveWayToBattle();

    int _level;
    display::Rect _previewArea;
    Typewriter _typewriter;
    media::SmartTextField* _description = nullptr;
    display::Ref<DisplayObject> _spinner;
    base::Connection _typing;
    base::Connections _launchAnswers;
};

} // namespace screens
