/*
 * Plays a running game by seeded chance. Each act() draws one weighted input, then may restore the
 * focus, attaches to a new battle, sometimes interferes with it and lets some time pass, while
 * returnToTitle() clicks known exits until the start button can be reached. Targets are looked up
 * in the display trees for each action and not kept, as an input may take them away. Chance comes
 * from one generator, so one more draw anywhere changes all that follows for a given seed.
 * _focused and _pressed mirror what the game has been told, and carry over from one action to the
 * next.
 */
#include "play/monkey/Monkey.h"

#include "base/Collections.h"
#include "game/Game.h"
#include "game/input/GameUIConrol.h"
#include "levels/Orders.h"

#include <numeric>

namespace play {
namespace {

using display::DisplayObject;
using display::Point;
using platform::WindowNotice;

/// In the order in which a player who wants out would try them.
constexpr std::string_view EXITS[] = {"btnClose",  "btnOK", "btnnext", "btncontinue", "btnquit",
                                      "btnconfig", "Close", "btnBack", "btnDone"};
// With half a second before each look, 60 attempts give the game 30 seconds of its own time.
constexpr int MAX_EXITS = 60;
constexpr double SECONDS_PER_EXIT = 0.5;

/// Tapped as often as other controls, these would end every battle within seconds, or spend the run on loading cards.
constexpr std::string_view SHUNNED[] = {"btnconfig", "btnquit", "btnrestart", "Enemies"};
constexpr int SHUNNING = 25;
// These are draws, not distinct controls: the same one may come up twice. After 12 misses the
// callers take a random point.
constexpr int MAX_AIMS = 12;

// Goes depth first. An object that is hidden or not touchable cuts off its whole subtree.
void collectControls(DisplayObject& object, bool anythingNamed, std::vector<DisplayObject*>& controls) {
    if (!object.visible() || !object.touchable())
        return;
    if (anythingNamed ? !object.name().empty() : object.useHandCursor() || display::isA<game::GameUIConrol>(object))
        controls.push_back(&object);
    if (const auto* container = dynamic_cast<display::Container*>(&object))
        for (const auto& child : container->children())
            collectControls(*child, anythingNamed, controls);
}

Point centreOf(const DisplayObject& object) {
    return object.stageBounds().center();
}

/// On the screen, and not covered by anything in its own tree.
bool isWithinReach(const DisplayObject& object) {
    const display::Stage& stage = display::Stage::getInstance();
    const Point centre = centreOf(object);
    if (!display::Rect{0, 0, stage.width(), stage.height()}.contains(centre))
        return false;
    // The hit may be a descendant, such as a label on a button, so the walk goes up through the
    // parents. A hit on something that lies on top reaches the root without meeting the object.
    const DisplayObject* hit = object.tree()->hitTest(centre);
    while (hit && hit != &object)
        hit = hit->parent();
    return hit != nullptr;
}

DisplayObject* findWithinReach(const display::Tree& tree, std::string_view name) {
    // Reach is part of the search, so a covered object does not hide a namesake that can be
    // clicked.
    return tree.findIf([&](const DisplayObject& object) {
        return object.name() == name && support::DisplayHarness::isShown(object) && isWithinReach(object);
    });
}

bool battleIsPlaying() {
    return game::Game::getInstance() && game::Game::getInstance()->state().get() == game::State::Play;
}

} // namespace

Monkey::Monkey(support::GameHarness& game, std::int32_t seed) : _game(game), _random(seed) {}

void Monkey::act() {
    struct Action {
        int weight;
        void (Monkey::*perform)();
    };
    static constexpr Action ACTIONS[] = {{2750, &Monkey::tapControl}, {500, &Monkey::tapAnywhere},
                                         {400, &Monkey::dragAround},  {300, &Monkey::pressOrRelease},
                                         {250, &Monkey::hover},       {250, &Monkey::zoom},
                                         {425, &Monkey::pressKey},    {85, &Monkey::changeFocus},
                                         {35, &Monkey::resize},       {1, &Monkey::loseContext}};
    int lot = below(
        std::transform_reduce(std::begin(ACTIONS), std::end(ACTIONS), 0, std::plus(), std::mem_fn(&Action::weight)));
    const Action* action = ACTIONS;
    // The weights add up to 4996, so the lot is at most 4995 and turns negative within the table.
    // A lot of 3300 becomes 550, then 50, then -350, which picks dragAround.
    while ((lot -= action->weight) >= 0)
        ++action;
    (this->*action->perform)();

    // By its weight alone, changeFocus would restore the focus only after some 59 actions on
    // average.
    if (!_focused && oneIn(4))
        changeFocus();
    // Comes before meddle() and passTime(), as both can end a battle and its result must find the
    // listeners in place.
    followBattle();
    meddle();
    passTime();
    if (oneIn(100))
        _tally.framesDrawn += _game.runtime().present() ? 1 : 0;
}

bool Monkey::returnToTitle() {
    if (!_focused)
        changeFocus();
    if (_pressed)
        pressOrRelease();
    for (int attempt = 0; attempt < MAX_EXITS; ++attempt) {
        _game.advance(SECONDS_PER_EXIT);
        if (findWithinReach(_game.vectorTree(), "startbtn"))
            return true;
        for (const std::string_view name : EXITS) {
            if (const DisplayObject* exit = findWithinReach(_game.vectorTree(), name)) {
                _game.click(centreOf(*exit));
                // One click per attempt: it may have changed the screen, so the next search starts
                // again from the first name.
                break;
            }
        }
    }
    return false;
}

void Monkey::tapControl() {
    DisplayObject* control = chooseControl();
    if (control)
        _tally.tapped.insert(control->name());
    // Worked out before the first click, which may remove the control. A second tap then lands on
    // whatever is there by now.
    const Point point = control ? centreOf(*control) : anyPoint();
    _game.click(point);
    if (oneIn(3))
        _game.click(point);
}

void Monkey::tapAnywhere() {
    _game.click(anyPoint());
}

void Monkey::dragAround() {
    const Point from = oneIn(2) ? aim() : anyPoint();
    const Point to = oneIn(2) ? anyPoint() : from + Point{between(-20, 20), between(-20, 20)};
    _game.drag(from, to, 1 + below(5));
}

/// Other actions come between the two, as those of a second finger or hand would.
void Monkey::pressOrRelease() {
    // Flipped first, so the branches act on the new state. The release goes to where the pointer
    // is by then, not to where it was pressed.
    _pressed = !_pressed;
    if (_pressed)
        _game.press(aim());
    else if (oneIn(4))
        _game.send(platform::PointerInput{platform::PointerAction::Cancel});
    else
        _game.release(_game.stage().pointerPosition());
}

void Monkey::hover() {
    if (oneIn(10))
        _game.send(platform::PointerInput{platform::PointerAction::Leave});
    else
        _game.moveTo(aim());
}

void Monkey::zoom() {
    const Point point = anyPoint();
    _game.zoom(point, oneIn(10) ? between(0.01, 20) : between(0.7, 1.3));
}

void Monkey::pressKey() {
    // Draws from value 0 up to and including Digit3. A key declared after it would not be pressed.
    _game.pressKey(static_cast<platform::Key>(below(static_cast<std::size_t>(platform::Key::Digit3) + 1)));
}

void Monkey::changeFocus() {
    _focused = !_focused;
    _game.send(_focused ? WindowNotice::FocusGained : WindowNotice::FocusLost);
}

void Monkey::resize() {
    // One resize in five gives sides of 0 to 7, so that empty and tiny windows occur too.
    const std::size_t limit = oneIn(5) ? 8 : 1600;
    _game.send(platform::WindowResize{below(limit), below(limit)});
}

void Monkey::loseContext() {
    ++_tally.contextsLost;
    _game.send(WindowNotice::ContextLost);
}

void Monkey::passTime() {
    // In about 65 of 100 calls (39/40 times 2/3) neither branch runs, and the next action follows
    // with no time between.
    if (oneIn(40))
        _game.advance(between(0, 2));
    else if (oneIn(3))
        _game.step(below(12));
}

void Monkey::meddle() {
    if (!battleIsPlaying())
        return;
    world::World& world = _game.game().world();
    // Each chance is drawn only if those before it missed, so at most one thing happens per
    // action. An open locationMenu holds back reinforce(), and the draw moves on to the rarer
    // events.
    if (oneIn(50))
        world.addCache(below(1000));
    else if (oneIn(60) && !_game.gpuTree().findByName("locationMenu"))
        reinforce();
    else if (oneIn(3000))
        world.setGuard(0);
    else if (oneIn(1500))
        routTheEnemy();
}

/// One upgrade for free on every location, so that the higher ranks get to fight and to show their menus.
void Monkey::reinforce() {
    game::Game& battle = _game.game();
    for (const auto& location : battle.world().getLocations()) {
        const std::vector<levels::Offer> offers = battle.orders().offers(*location);
        const levels::Offer* offer = base::ArrayUtil::getRandomItem(offers, _random);
        // The price is credited just before the order, so the order does not depend on what the
        // battle has earned.
        if (offer && offer->item != data::NO_ITEM) {
            battle.world().addCache(offer->price);
            battle.orders().order(*location, offer->item);
        }
    }
}

/// Hurries through the waves, taking each attacker off the road as it comes.
void Monkey::routTheEnemy() {
    constexpr int MAX_SECONDS = 1500;
    world::World& world = _game.game().world();
    // Asked anew each second, since a wave may end the battle. The limit stops the loop if it does
    // not end.
    for (int second = 0; second < MAX_SECONDS && battleIsPlaying(); ++second) {
        world.forceWave();
        world.iteration(1, 1);
        // Iterates over a copy, because removeUnit takes units out of the world during the loop.
        for (const auto& unit : std::vector(world.getUnits()))
            if (unit->side() == world::Side::Attacker)
                world.removeUnit(*unit);
    }
}

void Monkey::followBattle() {
    game::Game* battle = game::Game::getInstance();
    // While _battle is set, later calls do nothing, so a battle is not counted or listened to
    // twice.
    if (!battle || _battle)
        return;
    _battle = *battle;
    ++_tally.battles;
    battle->listen(battle->won, [this] { ++_tally.wins; });
    battle->listen(battle->lost, [this] { ++_tally.defeats; });
}

Point Monkey::aim() {
    const DisplayObject* control = chooseControl();
    return control ? centreOf(*control) : anyPoint();
}

DisplayObject* Monkey::chooseControl() {
    std::vector<DisplayObject*> controls;
    const bool anythingNamed = oneIn(4);
    // With the menu open, two choices in three stay inside it, as its items would be rare picks
    // among all controls.
    if (auto* ringMenu = _game.gpuTree().findByName("locationMenu"); ringMenu && !oneIn(3)) {
        collectControls(*ringMenu, anythingNamed, controls);
    } else {
        collectControls(_game.vectorTree(), anythingNamed, controls);
        if (!game::Game::getInstance() || !_game.game().state().isBlocked() || oneIn(4))
            collectControls(_game.gpuTree(), anythingNamed, controls);
    }
    for (int attempt = 0; attempt < MAX_AIMS && !controls.empty(); ++attempt) {
        DisplayObject* control = controls[below(controls.size())];
        // The exception of 1 in 25 is drawn only for a shunned name, and such a control must still
        // be within reach.
        const bool shunned = std::ranges::count(SHUNNED, control->name()) > 0 && !oneIn(SHUNNING);
        if (!shunned && isWithinReach(*control))
            return control;
    }
    return nullptr;
}

/// Some lie outside the stage, in the bars of a window of another shape.
Point Monkey::anyPoint() {
    constexpr double MARGIN = 20;
    return {between(-MARGIN, _game.stage().width() + MARGIN), between(-MARGIN, _game.stage().height() + MARGIN)};
}

} // namespace play
