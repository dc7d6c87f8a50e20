/*
 * Leads one pressed button through the steps of a cloud transfer. With a known id `request()` goes
 * straight to `post()`; otherwise the dialog and the sign-in come first, and their signals lead
 * either to `post()` or to `release()`. `_pushedButton` is the lock: while it is set, further
 * presses are ignored.
 */
#include "screens/slots/CloudTransfers.h"

#include "dialogs/FormAllowFB.h"
#include "progress/Save.h"
#include "services/User.h"

namespace screens {
namespace {

using services::User;

constexpr double BUTTON_FADE_SECONDS = 1;

} // namespace

void CloudTransfers::request(ButtonUDRemote& button, display::Container& dialogHost) {
    if (_pushedButton)
        return;
    const std::string id = User::getInstance().getID();
    // With `WAITING_UID` the sign-in is still under way, and an id that stays empty despite
    // consent leaves nothing to ask the player for.
    if (id == services::WAITING_UID || (id.empty() && User::getInstance().allowAuth))
        return;

    _pushedButton = button;
    button.start();
    if (id.empty())
        askPermission(dialogHost);
    else
        post();
}

void CloudTransfers::askPermission(display::Container& dialogHost) {
    auto& dialog = dialogHost.add<dialogs::FormAllowFB>();
    _dialog = dialog;
    _signIn += dialog.allowed.connect([this] { awaitSignIn(); });
    _signIn += dialog.cancelled.connect([this] {
        _signIn.clear();
        release();
    });
}

void CloudTransfers::awaitSignIn() {
    User& user = User::getInstance();
    _signIn += user.fbStatusChanged.connect([this] {
        endSignIn();
        post();
    });
    // Both outcomes are listened to before `getID()` is called below, since that call is what
    // starts the sign-in.
    _signIn += user.fbCancelled.connect([this] {
        endSignIn();
        release();
    });
    user.allowAuth = true;
    user.getID();
}

void CloudTransfers::endSignIn() {
    _signIn.clear();
    if (_dialog)
        _dialog->removeFromParent();
}

void CloudTransfers::post() {
    if (!_pushedButton)
        return;
    _pushedButton->tween(BUTTON_FADE_SECONDS).alpha(0);
    if (_pushedButton->mode() == ButtonUDRemote::Mode::Download)
        download(_pushedButton->slot());
    else
        upload(_pushedButton->slot());
}

void CloudTransfers::download(int slot) {
    _download = User::getInstance().downloadProgress(slot, [this, slot](const std::optional<progress::SlotData>& copy) {
        // The button is released before any signal goes out, because the panel answers
        // `downloaded` by rebuilding the row, and that removes the button. The slot is stored
        // before that signal for the same reason: the new row has to show the copy.
        release();
        if (!copy) {
            failed.emit(slot);
            return;
        }
        progress::Save::getInstance().setslotInfo(slot, *copy);
        downloaded.emit(slot);
    });
}

void CloudTransfers::upload(int slot) {
    // There is one connection for each slot, so a repeated upload takes the place of the former
    // one, and only the latest can report a failure.
    _uploads[slot] = User::getInstance().uploadProgress(slot, [this, slot](bool stored) {
        if (!stored)
            failed.emit(slot);
    });
    release();
}

void CloudTransfers::release() {
    if (_pushedButton)
        _pushedButton->stop();
    _pushedButton.reset();
}

} // namespace screens
