#pragma once

#include "base/Service.h"
#include "data/GlobalConstants.h"
#include "progress/LocalStore.h"
#include "progress/SlotFormat.h"

namespace progress {

/// The store "gamesave": three slots and the preferences that they share.
///
/// Others edit the live records in memory; `apply` writes everything out, and so does the end of the run. A slot's
/// record stays at one address, also when it is reset or replaced.
///
/// What this version does not know is dropped. A store that a later version wrote is therefore kept as it was, as
/// "gamesave.newer-N", before the first write changes it.
class Save : public base::Service<Save> {
public:
    static constexpr int SLOT_COUNT = 3;
    static constexpr int VERSION = 1;

    struct Preferences {
        data::Locale locale;
        bool sfx = true;
        bool music = true;
    };

    /// Opens the store in the folder. `systemLocale` is the default of a store that names none.
    Save(const std::filesystem::path& folder, const SlotFormat& format, data::Locale systemLocale);
    ~Save();

    [[nodiscard]] Preferences& preferences() { return _preferences; }

    /// Slots count from 0. Any other number throws.
    [[nodiscard]] SlotData& getslotInfo(int slot);
    /// Replaces the slot and flushes.
    void setslotInfo(int slot, SlotData record);

    /// Puts one slot, or everything, back to its defaults and flushes.
    void reset(int slot);
    void reset();

    /// Flushes in the background. A failure never reaches the caller.
    void apply();
    /// Flushes and waits for the disk, for moments after which the program may not run again.
    void applyAndWait();
    /// The last flush could not be written. The store tries again with the next one, and when it closes.
    [[nodiscard]] bool failing() const { return _store.failing(); }
    /// A store was found but could not be read, nor its copy: the slots are new, and the damaged file is set aside.
    /// The store remembers it from run to run until the player has been told.
    [[nodiscard]] bool openedUnreadable() const { return _lossUntold; }
    /// The player now knows that the progress was lost.
    void toldUnreadable();

    [[nodiscard]] const SlotFormat& format() const { return _format; }

private:
    void read(const base::Value& stored);
    void write(LocalStore::Copy copy);
    [[nodiscard]] bool isLaterVersion(const base::Value& stored) const;

    SlotFormat _format;
    data::Locale _systemLocale;
    LocalStore _store;
    std::vector<SlotData> _slots;
    Preferences _preferences;
    bool _lossUntold;
};

} // namespace progress
