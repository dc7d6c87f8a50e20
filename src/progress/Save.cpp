#include "progress/Save.h"

#include "base/Error.h"

#include <utility>

namespace progress {
namespace {

/// Kept while the player has not been told that the progress was lost: the first run after the loss writes fresh
/// slots, and may end before the notice is shown.
constexpr const char* LOSS_UNTOLD_KEY = "lossuntold";

std::string slotKey(int slot) {
    return fmt::format("slot{}", slot);
}

} // namespace

Save::Save(const std::filesystem::path& folder, const SlotFormat& format, data::Locale systemLocale)
    : _format(format), _systemLocale(systemLocale), _store(folder / "gamesave"),
      _slots(SLOT_COUNT, format.newSlot()), _preferences{systemLocale},
      _lossUntold(_store.openedUnreadable() || _store.opened()[LOSS_UNTOLD_KEY].toNumber(0) != 0) {
    read(_store.opened());
    if (isLaterVersion(_store.opened()))
        _store.keepOpenedBeforeWriting("newer");
    if (_store.opened().isNull())
        apply();
}

Save::~Save() {
    apply();
}

void Save::read(const base::Value& stored) {
    for (int slot = 0; slot < SLOT_COUNT; ++slot)
        getslotInfo(slot) = _format.read(stored[slotKey(slot)]);
    const auto* locale = stored["locale"].getIf<std::string>();
    _preferences = {.locale = data::findLocale(locale ? *locale : "").value_or(_systemLocale),
                    .sfx = stored["sfx"].toNumber(1) != 0,
                    .music = stored["music"].toNumber(1) != 0};
}

bool Save::isLaterVersion(const base::Value& stored) const {
    bool later = stored["ver"].toNumber(0) > VERSION;
    for (int slot = 0; slot < SLOT_COUNT; ++slot)
        later = later || _format.isLaterRecord(stored[slotKey(slot)]);
    return later;
}

SlotData& Save::getslotInfo(int slot) {
    if (slot < 0 || slot >= SLOT_COUNT)
        throw base::Error("Invalid Slot number {}", slot);
    return _slots[static_cast<std::size_t>(slot)];
}

void Save::setslotInfo(int slot, SlotData record) {
    getslotInfo(slot) = std::move(record);
    apply();
}

void Save::reset(int slot) {
    setslotInfo(slot, _format.newSlot());
}

void Save::reset() {
    read({});
    apply();
}

void Save::toldUnreadable() {
    // The copy forgets it too: a file damaged later would otherwise give way to a copy that tells it again.
    if (std::exchange(_lossUntold, false))
        write(LocalStore::Copy::Same);
}

void Save::apply() {
    write(LocalStore::Copy::Previous);
}

void Save::write(LocalStore::Copy copy) {
    base::Object stored;
    for (int slot = 0; slot < SLOT_COUNT; ++slot)
        stored.set(slotKey(slot), _format.write(getslotInfo(slot)));
    stored.set("locale", std::string(data::localeCode(_preferences.locale)));
    stored.set("sfx", _preferences.sfx ? 1 : 0);
    stored.set("music", _preferences.music ? 1 : 0);
    stored.set("ver", VERSION);
    if (_lossUntold)
        stored.set(LOSS_UNTOLD_KEY, 1);
    _store.flush(stored, copy);
}

void Save::applyAndWait() {
    apply();
    _store.waitForFlush();
}

} // namespace progress
