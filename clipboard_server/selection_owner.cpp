// SPDX-License-Identifier: GPL-3.0-or-later
#include "clipboard_server/selection_owner.h"

#include <poll.h>
#include <time.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "clipboard_server/connection_failure.h"
#include "clipboard_server/latin1.h"

namespace orvadel::selection_server {
namespace {

// A reader that neither takes the next INCR chunk nor ends within this time
// (it vanished, or it stalls) is dropped; the others go on being served.
constexpr long kStallMs = 5000;
// How long a clipboard manager may take to save the text when we are told to leave.
constexpr long kHandOffMs = 3000;
// How long the X server may take to send the event that carries our timestamp.
// The stamp waits longer for our outcome, so that it hears this one.
constexpr long kServerTimeMs = 3000;
// Texts above one chunk go out in chunks (INCR). The X server accepts far
// larger requests, but small chunks keep both servers' buffers small and
// interleave many readers fairly.
constexpr std::size_t kChunkCap = 64 * 1024;
// Readers served through INCR at once; a request beyond them is refused, so
// that a burst of requests cannot make this process grow.
constexpr int kMaxTransfers = 64;
// Conversions asked for in one MULTIPLE request; a longer list is refused.
// Toolkits ask for a handful at most.
constexpr uint32_t kMaxMultiplePairs = 32;

enum AtomIndex {
    kClipboard,
    kTargets,
    kTimestamp,
    kUtf8String,
    kTextPlainUtf8,
    kText,
    kIncr,
    kClipboardManager,
    kSaveTargets,
    kOwnProperty,
    kMultiple,
    kAtomPair,
    kAtomCount
};
const char* const kAtomNames[kAtomCount] = {
    "CLIPBOARD", "TARGETS", "TIMESTAMP", "UTF8_STRING", "text/plain;charset=utf-8", "TEXT", "INCR",
    "CLIPBOARD_MANAGER", "SAVE_TARGETS", "_ORVADEL_SELECTION", "MULTIPLE", "ATOM_PAIR"};

// One reader being served through INCR: the next chunk goes out when it has
// deleted the property that held the last one.
struct Transfer {
    xcb_window_t requestor;
    xcb_atom_t property;
    xcb_atom_t type;
    const char* data;
    std::size_t size;
    std::size_t sent;
    long deadline;  // NowMs() by which the reader must have taken the last chunk
};

long NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000L + now.tv_nsec / 1000000L;
}

}  // namespace

struct Owner {
    xcb_connection_t* connection;
    xcb_window_t window;
    xcb_atom_t atoms[kAtomCount];
    Text text;
    char* latin1;  // the STRING form, or nullptr when the text has characters outside Latin-1
    std::size_t latin1Size;
    std::size_t chunk;
    bool wantPrimary;
    bool ownsClipboard;
    bool ownsPrimary;
    xcb_timestamp_t acquired;
    bool handOffPending;  // SAVE_TARGETS goes out with the time of our property change
    bool handedOff;       // a clipboard manager answered our SAVE_TARGETS request
    Transfer transfers[kMaxTransfers];
    int transferCount;
};

namespace {

xcb_window_t SelectionOwner(Owner& owner, xcb_atom_t selection) {
    xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
        owner.connection, xcb_get_selection_owner(owner.connection, selection), nullptr);
    const xcb_window_t window = reply ? reply->owner : xcb_window_t{XCB_NONE};
    std::free(reply);
    return window;
}

// A timestamp from the X server itself: the time of a (zero-length) change to
// a property of our own window. Selections taken with CurrentTime can be
// stolen back by requests that are older than ours. Returns CurrentTime when
// the change was refused, the connection broke, or no event came in time.
xcb_timestamp_t ServerTime(Owner& owner) {
    xcb_connection_t* connection = owner.connection;
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, owner.window, owner.atoms[kOwnProperty], XCB_ATOM_STRING,
                        8, 0, nullptr);
    xcb_flush(connection);
    // libxcb has no timeout of its own: events are polled for, up to the deadline.
    const long deadline = NowMs() + kServerTimeMs;
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const uint8_t type = event->response_type & 0x7f;
            xcb_timestamp_t time = XCB_CURRENT_TIME;
            if (type == XCB_PROPERTY_NOTIFY) {
                const auto* notify = reinterpret_cast<xcb_property_notify_event_t*>(event);
                if (notify->window == owner.window && notify->atom == owner.atoms[kOwnProperty]) time = notify->time;
            }
            // Nothing else can concern us before we own a selection, but an
            // error can only be the change refused: no event will come.
            std::free(event);
            if (type == 0) return XCB_CURRENT_TIME;
            if (time != XCB_CURRENT_TIME) return time;
        }
        const long left = deadline - NowMs();
        if (left <= 0 || xcb_connection_has_error(connection)) return XCB_CURRENT_TIME;
        pollfd wait{xcb_get_file_descriptor(connection), POLLIN, 0};
        if (poll(&wait, 1, static_cast<int>(left)) < 0 && errno != EINTR) return XCB_CURRENT_TIME;
    }
}

void Notify(Owner& owner, const xcb_selection_request_event_t& request, xcb_atom_t property) {
    union {
        xcb_selection_notify_event_t event;
        char bytes[32];  // every X event is sent as 32 bytes
    } notify;
    std::memset(&notify, 0, sizeof notify);
    notify.event.response_type = XCB_SELECTION_NOTIFY;
    notify.event.time = request.time;
    notify.event.requestor = request.requestor;
    notify.event.selection = request.selection;
    notify.event.target = request.target;
    notify.event.property = property;
    xcb_send_event(owner.connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, notify.bytes);
}

void WatchWindow(Owner& owner, xcb_window_t window, uint32_t mask) {
    xcb_change_window_attributes(owner.connection, window, XCB_CW_EVENT_MASK, &mask);
}

void EndTransfer(Owner& owner, int index) {
    const xcb_window_t requestor = owner.transfers[index].requestor;
    owner.transfers[index] = owner.transfers[--owner.transferCount];
    for (int i = 0; i < owner.transferCount; ++i)
        if (owner.transfers[i].requestor == requestor) return;
    // Our own window is never a reader (Answer refuses it), and its mask
    // carries the events the hand-off at logout waits for: never cleared here.
    if (requestor != owner.window) WatchWindow(owner, requestor, XCB_EVENT_MASK_NO_EVENT);
}

void DropTransfersTo(Owner& owner, xcb_window_t requestor) {
    for (int i = owner.transferCount - 1; i >= 0; --i)
        if (owner.transfers[i].requestor == requestor) owner.transfers[i] = owner.transfers[--owner.transferCount];
}

bool StartIncr(Owner& owner, xcb_window_t requestor, xcb_atom_t property, xcb_atom_t type, const char* data,
               std::size_t size) {
    // A reader that asks again on the same property starts over.
    for (int i = 0; i < owner.transferCount; ++i)
        if (owner.transfers[i].requestor == requestor && owner.transfers[i].property == property) {
            owner.transfers[i] = owner.transfers[--owner.transferCount];
            break;
        }
    if (owner.transferCount == kMaxTransfers) return false;
    // Watch before the INCR property goes out, so that its deletion is seen;
    // StructureNotify tells us when the reader's window is destroyed.
    WatchWindow(owner, requestor, XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY);
    const uint32_t lowerBound = size > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(size);
    xcb_change_property(owner.connection, XCB_PROP_MODE_REPLACE, requestor, property, owner.atoms[kIncr], 32, 1,
                        &lowerBound);
    owner.transfers[owner.transferCount++] = {requestor, property, type, data, size, 0, NowMs() + kStallMs};
    return true;
}

bool SendText(Owner& owner, xcb_window_t requestor, xcb_atom_t property, xcb_atom_t type, const char* data,
              std::size_t size) {
    if (size > owner.chunk) return StartIncr(owner, requestor, property, type, data, size);
    xcb_change_property(owner.connection, XCB_PROP_MODE_REPLACE, requestor, property, type, 8,
                        static_cast<uint32_t>(size), data);
    return true;
}

// Puts `target` of the text into `property` of `requestor`. False when the
// target is not offered.
bool Convert(Owner& owner, xcb_window_t requestor, xcb_atom_t target, xcb_atom_t property) {
    const xcb_atom_t* atoms = owner.atoms;
    if (target == atoms[kTargets]) {
        xcb_atom_t offered[7] = {atoms[kTargets], atoms[kTimestamp], atoms[kMultiple], atoms[kUtf8String],
                                 atoms[kTextPlainUtf8], atoms[kText], XCB_ATOM_STRING};
        const uint32_t count = owner.latin1 ? 7 : 6;  // STRING only when the text fits Latin-1
        xcb_change_property(owner.connection, XCB_PROP_MODE_REPLACE, requestor, property, XCB_ATOM_ATOM, 32, count,
                            offered);
        return true;
    }
    if (target == atoms[kTimestamp]) {
        xcb_change_property(owner.connection, XCB_PROP_MODE_REPLACE, requestor, property, XCB_ATOM_INTEGER, 32, 1,
                            &owner.acquired);
        return true;
    }
    // TEXT lets the owner pick the encoding; the reply's type names it.
    if (target == atoms[kUtf8String] || target == atoms[kText])
        return SendText(owner, requestor, property, atoms[kUtf8String], owner.text.utf8, owner.text.size);
    if (target == atoms[kTextPlainUtf8])
        return SendText(owner, requestor, property, target, owner.text.utf8, owner.text.size);
    if (target == XCB_ATOM_STRING && owner.latin1)
        return SendText(owner, requestor, property, XCB_ATOM_STRING, owner.latin1, owner.latin1Size);
    return false;
}

// MULTIPLE (ICCCM 2.6.2): `property` of the requestor lists (target,
// property) pairs; each is converted as if asked alone, and a pair that
// cannot be has its target replaced by None in the list, which is written
// back. False when the list cannot be read or is too long.
bool ConvertMultiple(Owner& owner, xcb_window_t requestor, xcb_atom_t property) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        owner.connection,
        xcb_get_property(owner.connection, 0, requestor, property, owner.atoms[kAtomPair], 0, kMaxMultiplePairs * 2),
        nullptr);
    const bool readable = reply && reply->type == owner.atoms[kAtomPair] && reply->format == 32 &&
                          reply->bytes_after == 0 && reply->value_len % 2 == 0 && reply->value_len > 0;
    if (!readable) {
        std::free(reply);
        return false;
    }
    auto* pairs = static_cast<xcb_atom_t*>(xcb_get_property_value(reply));
    const uint32_t count = reply->value_len / 2;
    for (uint32_t i = 0; i < count; ++i) {
        xcb_atom_t& target = pairs[2 * i];
        const xcb_atom_t pairProperty = pairs[2 * i + 1];
        // MULTIPLE within MULTIPLE would read the list we are answering.
        const bool converted = pairProperty != XCB_NONE && target != owner.atoms[kMultiple] &&
                               Convert(owner, requestor, target, pairProperty);
        if (!converted) target = XCB_NONE;
    }
    xcb_change_property(owner.connection, XCB_PROP_MODE_REPLACE, requestor, property, owner.atoms[kAtomPair], 32,
                        reply->value_len, pairs);
    std::free(reply);
    return true;
}

void Answer(Owner& owner, const xcb_selection_request_event_t& request) {
    // An obsolete client names no property: the reply goes on the target's name.
    const xcb_atom_t property = request.property == XCB_NONE ? request.target : request.property;
    const bool ours = (request.selection == owner.atoms[kClipboard] && owner.ownsClipboard) ||
                      (request.selection == XCB_ATOM_PRIMARY && owner.ownsPrimary);
    // A request stamped before we took the selection was meant for its previous
    // owner. Timestamps wrap around, hence the signed difference.
    const bool inTime = request.time == XCB_CURRENT_TIME ||
                        static_cast<int32_t>(request.time - owner.acquired) >= 0;
    // No reader but a real one: a request naming our own window would make
    // us serve (and later stop watching) ourselves.
    const bool reader = request.requestor != XCB_NONE && request.requestor != owner.window;
    bool converted = false;
    if (ours && inTime && reader) {
        if (request.target == owner.atoms[kMultiple])
            converted = request.property != XCB_NONE && ConvertMultiple(owner, request.requestor, property);
        else
            converted = Convert(owner, request.requestor, request.target, property);
    }
    Notify(owner, request, converted ? property : xcb_atom_t{XCB_NONE});
}

void SendNextChunk(Owner& owner, const xcb_property_notify_event_t& notify) {
    if (notify.state != XCB_PROPERTY_DELETE) return;
    for (int i = 0; i < owner.transferCount; ++i) {
        Transfer& transfer = owner.transfers[i];
        if (transfer.requestor != notify.window || transfer.property != notify.atom) continue;
        const std::size_t left = transfer.size - transfer.sent;
        const std::size_t length = left < owner.chunk ? left : owner.chunk;
        xcb_change_property(owner.connection, XCB_PROP_MODE_REPLACE, transfer.requestor, transfer.property,
                            transfer.type, 8, static_cast<uint32_t>(length), transfer.data + transfer.sent);
        if (length == 0) {  // the empty chunk that ends the transfer has gone out
            EndTransfer(owner, i);
        } else {
            transfer.sent += length;
            transfer.deadline = NowMs() + kStallMs;
        }
        return;
    }
}

void Handle(Owner& owner, const xcb_generic_event_t* event) {
    switch (event->response_type & 0x7f) {
        case 0: {
            // Errors from requests on readers' windows, most often a window
            // destroyed meanwhile: that reader is gone.
            const auto* error = reinterpret_cast<const xcb_generic_error_t*>(event);
            if (error->error_code == XCB_WINDOW) DropTransfersTo(owner, error->resource_id);
            break;
        }
        case XCB_SELECTION_REQUEST:
            Answer(owner, *reinterpret_cast<const xcb_selection_request_event_t*>(event));
            break;
        case XCB_SELECTION_CLEAR: {
            const auto* clear = reinterpret_cast<const xcb_selection_clear_event_t*>(event);
            if (clear->selection == owner.atoms[kClipboard]) owner.ownsClipboard = false;
            if (clear->selection == XCB_ATOM_PRIMARY) owner.ownsPrimary = false;
            break;
        }
        case XCB_PROPERTY_NOTIFY: {
            const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if (notify->window == owner.window) {
                if (owner.handOffPending && notify->atom == owner.atoms[kOwnProperty] &&
                    notify->state == XCB_PROPERTY_NEW_VALUE) {
                    owner.handOffPending = false;
                    xcb_convert_selection(owner.connection, owner.window, owner.atoms[kClipboardManager],
                                          owner.atoms[kSaveTargets], owner.atoms[kOwnProperty], notify->time);
                }
            } else {
                SendNextChunk(owner, *notify);
            }
            break;
        }
        case XCB_DESTROY_NOTIFY:
            DropTransfersTo(owner, reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window);
            break;
        case XCB_SELECTION_NOTIFY: {
            const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event);
            if (notify->requestor == owner.window && notify->selection == owner.atoms[kClipboardManager])
                owner.handedOff = true;
            break;
        }
        default:
            break;
    }
}

// Asks a running clipboard manager to save the text (it will read it from us
// meanwhile). False when there is nothing to hand over or nobody to take it.
// The request wants a real timestamp (ICCCM), so it goes out when the event of
// a zero-length change to our own property brings one; waiting for that event
// here would hold up the readers' requests that come before it.
bool StartHandOff(Owner& owner) {
    if (!owner.ownsClipboard || SelectionOwner(owner, owner.atoms[kClipboardManager]) == XCB_NONE) return false;
    xcb_change_property(owner.connection, XCB_PROP_MODE_APPEND, owner.window, owner.atoms[kOwnProperty],
                        XCB_ATOM_STRING, 8, 0, nullptr);
    owner.handOffPending = true;
    return true;
}

void DropStalled(Owner& owner, long now) {
    for (int i = owner.transferCount - 1; i >= 0; --i)
        if (owner.transfers[i].deadline <= now) EndTransfer(owner, i);
}

// Milliseconds until the next deadline, or -1 when nothing waits on one.
int NextTimeout(const Owner& owner, long now, long handOffDeadline) {
    long next = handOffDeadline;
    for (int i = 0; i < owner.transferCount; ++i)
        if (next < 0 || owner.transfers[i].deadline < next) next = owner.transfers[i].deadline;
    if (next < 0) return -1;
    return next <= now ? 0 : static_cast<int>(next - now);
}

}  // namespace

Owner* Connect(Unconnected& why) {
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    const int failure = xcb_connection_has_error(connection);
    if (failure != 0) {
        xcb_disconnect(connection);
        why = NamesNoDisplay(failure) ? Unconnected::kBadName : Unconnected::kRefused;
        return nullptr;
    }
    why = Unconnected::kSetUpFailed;
    auto* owner = static_cast<Owner*>(std::calloc(1, sizeof(Owner)));
    if (!owner) {
        xcb_disconnect(connection);
        return nullptr;
    }
    owner->connection = connection;

    // The atoms' requests go out together, and the window's with them; the
    // replies are then collected. Any error leaves us unable to serve.
    xcb_intern_atom_cookie_t cookies[kAtomCount];
    for (int i = 0; i < kAtomCount; ++i)
        cookies[i] = xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(kAtomNames[i])), kAtomNames[i]);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 1; ++i) xcb_screen_next(&screens);
    owner->window = xcb_generate_id(connection);
    const uint32_t values[] = {1, XCB_EVENT_MASK_PROPERTY_CHANGE};  // override-redirect, event mask
    const xcb_void_cookie_t created = xcb_create_window_checked(
        connection, 0, owner->window, screens.data->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
        XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    bool usable = true;
    for (int i = 0; i < kAtomCount; ++i) {
        xcb_generic_error_t* error = nullptr;
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookies[i], &error);
        owner->atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_NONE};
        usable = usable && reply && !error && owner->atoms[i] != XCB_NONE;
        std::free(reply);
        std::free(error);
    }
    if (xcb_generic_error_t* error = xcb_request_check(connection, created)) {
        std::free(error);
        usable = false;
    }
    if (!usable || xcb_connection_has_error(connection)) {
        Release(owner);
        return nullptr;
    }

    // The request limit is counted in 4-byte units; a chunk stays at a
    // quarter of it at most.
    const std::size_t limitBytes = std::size_t{xcb_get_maximum_request_length(connection)} * 4;
    owner->chunk = limitBytes / 4 < kChunkCap ? limitBytes / 4 : kChunkCap;
    return owner;
}

void Offer(Owner& owner, Text text, bool primary) {
    owner.text = text;
    owner.wantPrimary = primary;
    // STRING is offered when the text fits Latin-1 and there is memory for that copy.
    owner.latin1 = static_cast<char*>(std::malloc(text.size ? text.size : 1));
    const long latin1Size = owner.latin1 ? Utf8ToLatin1(text.utf8, text.size, owner.latin1) : -1;
    if (latin1Size < 0) {
        std::free(owner.latin1);
        owner.latin1 = nullptr;
    } else {
        owner.latin1Size = static_cast<std::size_t>(latin1Size);
    }
}

Taken TakeSelections(Owner& owner) {
    // A selection set to None in the same instant (another program clearing
    // the clipboard) is taken again; one taken by another client stays
    // theirs: their text replaced ours.
    constexpr int kAttempts = 3;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const xcb_timestamp_t time = ServerTime(owner);
        if (time == XCB_CURRENT_TIME) return Taken::kNoServerTime;
        xcb_set_selection_owner(owner.connection, owner.window, owner.atoms[kClipboard], time);
        if (owner.wantPrimary) xcb_set_selection_owner(owner.connection, owner.window, XCB_ATOM_PRIMARY, time);
        const xcb_window_t clipboardOwner = SelectionOwner(owner, owner.atoms[kClipboard]);
        if (clipboardOwner == owner.window) {
            owner.acquired = time;
            owner.ownsClipboard = true;
            owner.ownsPrimary = owner.wantPrimary && SelectionOwner(owner, XCB_ATOM_PRIMARY) == owner.window;
            return Taken::kOwned;
        }
        if (clipboardOwner != XCB_NONE) return Taken::kReplaced;
    }
    return Taken::kFailed;
}

void RingBell(Owner& owner) {
    xcb_bell(owner.connection, 0);
    // A round trip, so that the bell has rung by the time the stamp hears
    // that the text is placed and returns.
    std::free(xcb_get_input_focus_reply(owner.connection, xcb_get_input_focus(owner.connection), nullptr));
}

void Serve(Owner& owner, int leaveFd) {
    xcb_connection_t* connection = owner.connection;
    long handOffDeadline = -1;  // set once we are asked to leave
    bool closing = false;       // no new reader is served; those being served are finished
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            Handle(owner, event);
            std::free(event);
        }
        // Flushing our answers may read what arrived meanwhile into libxcb's
        // queue, where poll cannot see it: it is handled before we sleep.
        xcb_flush(connection);
        bool more = false;  // then poll only looks, and the loop comes round at once
        if (xcb_generic_event_t* queued = xcb_poll_for_queued_event(connection)) {
            Handle(owner, queued);
            std::free(queued);
            more = true;
        }
        if (xcb_connection_has_error(connection)) return;  // the display went away
        const long now = NowMs();
        if (!closing && ((!owner.ownsClipboard && !owner.ownsPrimary) || owner.handedOff ||
                         (handOffDeadline >= 0 && now >= handOffDeadline))) {
            // A reader in the middle of a chunked transfer still gets the
            // whole text, though the selection is no longer ours; the stall
            // limit keeps that wait bounded.
            closing = true;
            owner.ownsClipboard = owner.ownsPrimary = false;
        }
        if (closing && owner.transferCount == 0) return;

        pollfd watched[2] = {{xcb_get_file_descriptor(connection), POLLIN, 0}, {leaveFd, POLLIN, 0}};
        const bool asked = handOffDeadline >= 0;
        const int ready =
            poll(watched, asked ? 1 : 2, more ? 0 : NextTimeout(owner, now, closing ? -1 : handOffDeadline));
        if (ready < 0 && errno != EINTR) return;
        // Deadlines are judged at the time poll returned, before the events
        // that woke it are handled: a reader that took longer than the limit
        // is not served on because its request arrived together with the timeout.
        DropStalled(owner, NowMs());
        if (!asked && ready > 0 && watched[1].revents != 0) {
            if (StartHandOff(owner))
                handOffDeadline = NowMs() + kHandOffMs;
            else
                handOffDeadline = NowMs();  // nothing to hand over or nobody to take it: just finish
        }
    }
}

void Release(Owner* owner) {
    if (!owner) return;
    // An X server that sees the connection close may drop requests it has not
    // read yet, such as the empty chunk that ends a reader's transfer; a round
    // trip makes sure it has handled all of them.
    std::free(xcb_get_input_focus_reply(owner->connection, xcb_get_input_focus(owner->connection), nullptr));
    xcb_disconnect(owner->connection);
    std::free(owner->latin1);
    std::free(owner);
}

}  // namespace orvadel::selection_server
