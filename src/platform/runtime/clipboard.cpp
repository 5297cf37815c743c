// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "platform/runtime/clipboard.h"

#include "core/texts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif
#include <cstdlib>
#include <optional>

namespace quorvel::platform {

namespace {

const char* const kPlainText = "text/plain";

#if QT_CONFIG(xcb)
// Which X client owns the CLIPBOARD selection now, asked of the X server itself. Qt's own
// record cannot tell: when another client took the selection later than the last event
// time this application knows, the server ignores the application's claim, and Qt still
// counts itself the owner. Empty when the answer cannot be had.
std::optional<bool> ownedByThisClient(xcb_connection_t* connection) {
    static constexpr char kClipboardAtom[] = "CLIPBOARD";
    const xcb_intern_atom_cookie_t atomCookie =
        xcb_intern_atom(connection, 0, sizeof kClipboardAtom - 1, kClipboardAtom);
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(connection, atomCookie, nullptr);
    if (!atom) {
        return std::nullopt;
    }
    const xcb_get_selection_owner_cookie_t ownerCookie =
        xcb_get_selection_owner(connection, atom->atom);
    std::free(atom);
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(connection, ownerCookie, nullptr);
    if (!owner) {
        return std::nullopt;
    }
    const xcb_window_t window = owner->owner;
    std::free(owner);
    // Every window a client creates has an id in the range the server gave its connection.
    const xcb_setup_t* setup = xcb_get_setup(connection);
    return window != XCB_NONE && (window & ~setup->resource_id_mask) == setup->resource_id_base;
}
#endif

// Whether the clipboard now holds what was just set. On X the server says who owns the
// selection; elsewhere Qt's record of ownership (Windows), or else the clipboard must give
// the bytes back. Qt's setMimeData reports nothing itself: on X11 it only warns when the
// selection owner could not be set.
bool holds(const QClipboard& clipboard, const QByteArray& bytes) {
#if QT_CONFIG(xcb)
    // Other platforms may offer the interface too (offscreen does), without a connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (xcb_connection_t* connection = x11 ? x11->connection() : nullptr) {
        if (const std::optional<bool> owned = ownedByThisClient(connection)) {
            return *owned;
        }
    }
#endif
    if (clipboard.ownsClipboard()) {
        return true;
    }
    const QMimeData* now = clipboard.mimeData(QClipboard::Clipboard);
    return now && now->hasFormat(QLatin1String(kPlainText)) &&
           now->data(QLatin1String(kPlainText)) == bytes;
}

} // namespace

EClipboardException::EClipboardException() : Exception(kClipboardUnavailableMessage) {}

void setClipboardText(std::string_view text) {
    QClipboard* clipboard = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                ? QGuiApplication::clipboard()
                                : nullptr;
    if (!clipboard) {
        throw EClipboardException();
    }
    const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
    // A new data object with the one format replaces every format the clipboard held. The
    // bytes go out unchanged: X clients asking for UTF8_STRING or text/plain get exactly them.
    auto* data = new QMimeData;
    data->setData(QLatin1String(kPlainText), bytes);
    clipboard->setMimeData(data, QClipboard::Clipboard);
    if (!holds(*clipboard, bytes)) {
        throw EClipboardException();
    }
}

} // namespace quorvel::platform
