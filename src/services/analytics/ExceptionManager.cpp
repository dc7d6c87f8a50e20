/*
 * Reduces a thrown object to a plain record and decides whether the tracker hears of it now. Each
 * capture meets its earlier occurrences in the pool, which keeps one record per kind and is never
 * emptied here. A report carries the count gathered so far, and the record then starts afresh.
 */
#include "services/analytics/ExceptionManager.h"

#include "base/Digest.h"
#include "base/Error.h"
#include "base/Log.h"
#include "base/TypeName.h"
#include "services/Analytics.h"

#include <system_error>

namespace services {

ExceptionInfo::ExceptionInfo(const std::exception_ptr& error, std::uint32_t now) : errorTimeStamp(now) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& thrown) {
        const auto* own = dynamic_cast<const base::Error*>(&thrown);
        const auto* system = dynamic_cast<const std::system_error*>(&thrown);
        msg = thrown.what();
        type = base::typeName(typeid(thrown));
        // For a foreign error this text also feeds the pool's digest, so the same type with
        // another message is another kind.
        stack = own ? own->stack() : fmt::format("{}: {}", type, msg);
        errorID = system ? system->code().value() : 0;
    } catch (...) {
        // Not an error object: the defaults describe it.
    }
}

void ExceptionManager::capture(const std::exception_ptr& error, std::uint32_t now) {
    const ExceptionInfo info(error, now);
    const auto [kind, isNew] = _pool.try_emplace({info.errorID, base::md5(info.stack)}, info);
    ExceptionInfo& stored = kind->second;
    if (!isNew) {
        ++stored.counter;
        // A repeat 4999 ms after the last report is only counted, one at 5000 ms goes out. The
        // unsigned difference stays right when the clock wraps past 32 bits.
        if (now - stored.errorTimeStamp < ANTISPAM)
            return;
    }
    _tracker.TrackException(stored);
    base::log::error("{}", info.msg);
    base::log::info("{}", info.stack);
    // Restarts the quiet period from this occurrence and puts the counter back to 1; without it,
    // each repeat after the first five seconds would be reported.
    stored = info;
}

} // namespace services
