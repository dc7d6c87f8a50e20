/*
 * Ties the player's id to the cloud copies of the save slots. `getID()` yields the id,
 * `getToken()` turns it into a key for one slot, and the two transfer methods send a request under
 * that key. Where no request can be made they return a refused transfer, so callers get their
 * answer in the same way in either case.
 */
#include "services/User.h"

#include "data/AppConfig.h"
#include "progress/Save.h"
#include "services/cloud/CloudCopy.h"
#include "services/http/Forms.h"

namespace services {
namespace {

// Only the upload puts this before the token. The download appends the bare token to its own
// address, so that address must already lead to the prefixed objects.
constexpr const char* OBJECT_PREFIX = "vorn2/";
constexpr const char* NO_CACHE = "Cache-Control: no-cache";

} // namespace

User::User(IFacebook& facebook, HttpClient& http, bool debug) : _facebook(facebook), _http(http), _debug(debug) {
    // Sign-in events are passed on, so that listeners depend on this class alone. The handlers
    // capture `this`, and their connections are kept as a member.
    _connections += facebook.statusChanged.connect([this] { fbStatusChanged.emit(); });
    _connections += facebook.cancelled.connect([this] { fbCancelled.emit(); });
}

std::string User::getID() {
    if (_debug)
        return std::string(DEFAULT_UID);
    // Consent is checked before the id is asked for, because asking may start the sign-in.
    return syncEnabled() && allowAuth ? _facebook.getUserID() : "";
}

std::optional<std::string> User::getToken(int slot) {
    // A key made from the placeholder would be the same for every player.
    const std::string id = getID();
    if (id.empty() || id == WAITING_UID)
        return std::nullopt;
    return CloudCopy::key(id, data::AppConfig::getInstance().cloudSalt, slot);
}

base::Connection User::downloadProgress(int slot,
                                        std::function<void(const std::optional<progress::SlotData>&)> finished) {
    const std::string& address = data::AppConfig::getInstance().cloudUrlGet;
    const auto token = getToken(slot);
    // Both a missing key and an address that is not configured lead to the refusal.
    HttpClient::Transfer& transfer =
        token && !address.empty()
            ? _http.send({.url = address + *token, .headers = {NO_CACHE}, .maxAnswerSize = CloudCopy::MAX_SIZE})
            : _http.refuse();
    return transfer.finished.connect([finished = std::move(finished)](const HttpAnswer& answer) {
        // A failed transfer and a copy that cannot be decoded look the same to the caller: both
        // give nothing.
        finished(answer ? CloudCopy::decode(*answer, progress::Save::getInstance().format()) : std::nullopt);
    });
}

base::Connection User::uploadProgress(int slot, std::function<void(bool)> finished) {
    const std::string& address = data::AppConfig::getInstance().cloudUrlPost;
    const auto token = getToken(slot);
    // Any answer from the storage counts as success, and its content is not looked at.
    auto report = [finished = std::move(finished)](const HttpAnswer& answer) { finished(answer.has_value()); };
    if (!token || address.empty())
        return _http.refuse().finished.connect(std::move(report));

    auto& save = progress::Save::getInstance();
    MultiPart form(address);
    form.addField("key", OBJECT_PREFIX + *token);
    // The slot is encoded at this moment, so changes made to it during the upload are not part of
    // the copy.
    form.addFile("file", CloudCopy::encode(save.getslotInfo(slot), save.format()), "application/octet-stream", "file");
    HttpRequest request = form.request();
    request.headers.emplace_back(NO_CACHE);
    return _http.send(std::move(request)).finished.connect(std::move(report));
}

} // namespace services
