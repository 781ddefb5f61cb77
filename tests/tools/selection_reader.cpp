// SPDX-License-Identifier: GPL-3.0-or-later
// An X selection reader for the end-to-end tests, careful or not, on xcb:
//   selection_reader read SELECTION TARGET [none]
//       prints the converted bytes (INCR followed) and ends 0; ends 3 when the
//       owner refuses the target. With "none" the request names no property,
//       as obsolete clients do.
//   selection_reader hold READY GO SELECTION TARGET
//       reads as "read" does, but once it holds the first chunk of an INCR
//       transfer it creates the file READY and waits for the file GO before it
//       asks for more, so that the test can act while it is mid-transfer
//   selection_reader vanish    starts an INCR transfer of UTF8_STRING, takes
//                              one chunk, prints "vanished" and destroys its window
//   selection_reader fill-and-vanish   starts INCR transfers of UTF8_STRING from
//                              window after window, each holding its first chunk,
//                              until the owner refuses one; then destroys them all
//                              and prints how many it held ("never full" when no
//                              refusal came within 1000 windows)
//   selection_reader stall SECONDS   takes the first chunk of an INCR transfer,
//                              prints "stalled", then never asks for more
//   selection_reader resume SECONDS   takes the first chunk, waits SECONDS, then
//                              asks for the next one: prints "served" when it
//                              comes, "dropped" when none comes within three seconds
//   selection_reader burst N   sends N requests for UTF8_STRING at once and
//                              prints how many answers came back
//   selection_reader multiple PAIRS   asks CLIPBOARD for MULTIPLE with PAIRS
//                              (target,property) pairs: UTF8_STRING, TARGETS,
//                              then a target nobody offers, repeated as needed;
//                              prints "refused", or a line per pair: the
//                              target as written back (or None) and what its
//                              property holds (text, or atom names)
//   selection_reader self-request   asks the clipboard's owner for UTF8_STRING
//                              naming the owner's own window as the requestor,
//                              then asks for TARGETS itself: once that is
//                              answered the first request has been handled;
//                              prints "served itself" when the owner put
//                              anything on its own window, else "refused"
//   selection_reader together N   N readers (windows) ask for UTF8_STRING of
//                              CLIPBOARD at once and are served side by side,
//                              INCR followed for each; prints the text when
//                              every reader got the same whole text
// Every wait ends after ten seconds (status 2).
#include <fcntl.h>
#include <poll.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr long kWaitMs = 10000;
xcb_connection_t* connection;
xcb_window_t window;
const char* readyFile = nullptr;  // "hold": made once the first chunk is here
const char* goFile = nullptr;     // "hold": waited for before asking for more

long NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000L + now.tv_nsec / 1000000L;
}

xcb_window_t NewWindow() {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t created = xcb_generate_id(connection);
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, created, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK, &mask);
    return created;
}

// Makes READY, then waits (up to a minute) until GO exists.
bool Hold() {
    const int made = open(readyFile, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (made < 0) return false;
    close(made);
    const long deadline = NowMs() + 60000;
    while (access(goFile, F_OK) != 0) {
        if (NowMs() >= deadline) return false;
        usleep(10000);
    }
    return true;
}

xcb_atom_t Atom(const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_NONE};
    std::free(reply);
    return atom;
}

// The next event of `type` (for which `wanted` holds), or nullptr at the deadline.
template <typename Wanted>
xcb_generic_event_t* Next(uint8_t type, long deadline, Wanted wanted) {
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7f) == type && wanted(event)) return event;
            std::free(event);
        }
        const long left = deadline - NowMs();
        if (left <= 0 || xcb_connection_has_error(connection)) return nullptr;
        pollfd wait{xcb_get_file_descriptor(connection), POLLIN, 0};
        poll(&wait, 1, static_cast<int>(left));
    }
}

// Reads and deletes `property` of our window: its type and bytes.
xcb_atom_t Take(xcb_atom_t property, std::string& bytes) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 1, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, UINT32_MAX / 4),
        nullptr);
    if (!reply) return XCB_NONE;
    const auto length = static_cast<std::size_t>(xcb_get_property_value_length(reply));
    bytes.assign(static_cast<const char*>(xcb_get_property_value(reply)), length);
    const xcb_atom_t type = reply->type;
    std::free(reply);
    return type;
}

// Asks for `target` of `selection`; returns the property the answer is in,
// XCB_NONE when refused, or kNoAnswer when no answer came in time.
constexpr xcb_atom_t kNoAnswer = 0xFFFFFFFF;
xcb_atom_t Request(xcb_atom_t selection, xcb_atom_t target, xcb_atom_t property) {
    xcb_convert_selection(connection, window, selection, target, property, XCB_CURRENT_TIME);
    xcb_flush(connection);
    xcb_generic_event_t* event = Next(XCB_SELECTION_NOTIFY, NowMs() + kWaitMs, [](xcb_generic_event_t*) { return true; });
    if (!event) return kNoAnswer;
    const xcb_atom_t answered = reinterpret_cast<xcb_selection_notify_event_t*>(event)->property;
    std::free(event);
    return answered;
}

// Waits for a new value of `property` on our window.
bool NewValue(xcb_atom_t property) {
    xcb_generic_event_t* event = Next(XCB_PROPERTY_NOTIFY, NowMs() + kWaitMs, [property](xcb_generic_event_t* e) {
        const auto* notify = reinterpret_cast<xcb_property_notify_event_t*>(e);
        return notify->atom == property && notify->state == XCB_PROPERTY_NEW_VALUE;
    });
    std::free(event);
    return event != nullptr;
}

int Read(const char* selectionName, const char* targetName, bool noProperty) {
    const xcb_atom_t target = Atom(targetName);
    const xcb_atom_t property = Request(Atom(selectionName), target, noProperty ? XCB_NONE : Atom("READER_DATA"));
    if (property == kNoAnswer) return 2;
    if (property == XCB_NONE) return 3;
    std::string bytes;
    if (Take(property, bytes) == Atom("INCR")) {
        std::string all, chunk;
        do {
            if (!NewValue(property)) {
                std::fprintf(stderr, "no further chunk after %zu bytes\n", all.size());
                return 2;
            }
            if (readyFile && all.empty() && !Hold()) return 2;
            Take(property, chunk);
            all += chunk;
        } while (!chunk.empty());
        bytes.swap(all);
    }
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    return 0;
}

// Starts an INCR transfer of the clipboard and takes its first chunk.
bool FirstChunk(xcb_atom_t property) {
    if (Request(Atom("CLIPBOARD"), Atom("UTF8_STRING"), property) != property) return false;
    std::string bytes;
    if (Take(property, bytes) != Atom("INCR")) return false;
    return NewValue(property);  // left undeleted: the owner waits for more
}

int Vanish() {
    if (!FirstChunk(Atom("READER_DATA"))) return 2;
    std::printf("vanished\n");
    xcb_destroy_window(connection, window);
    xcb_flush(connection);
    return 0;
}

int FillAndVanish() {
    constexpr int kMostWindows = 1000;
    const xcb_atom_t clipboard = Atom("CLIPBOARD"), utf8 = Atom("UTF8_STRING"), property = Atom("READER_DATA");
    const xcb_window_t own = window;
    std::vector<xcb_window_t> readers;
    bool full = false;
    for (int i = 0; i < kMostWindows && !full; ++i) {
        window = NewWindow();
        readers.push_back(window);
        const xcb_atom_t answered = Request(clipboard, utf8, property);
        if (answered == kNoAnswer) return 2;
        full = answered == XCB_NONE;
        if (full) break;
        std::string bytes;
        if (Take(property, bytes) != Atom("INCR") || !NewValue(property)) return 2;
    }
    for (const xcb_window_t reader : readers) xcb_destroy_window(connection, reader);
    window = own;
    xcb_flush(connection);
    if (full)
        std::printf("%zu\n", readers.size() - 1);  // the last one was refused
    else
        std::printf("never full\n");
    return 0;
}

int Stall(double seconds) {
    if (!FirstChunk(Atom("READER_DATA"))) return 2;
    std::printf("stalled\n");
    std::fflush(stdout);
    usleep(static_cast<useconds_t>(seconds * 1e6));
    return 0;
}

int Resume(double seconds) {
    const xcb_atom_t property = Atom("READER_DATA");
    if (!FirstChunk(property)) return 2;
    usleep(static_cast<useconds_t>(seconds * 1e6));
    std::string bytes;
    Take(property, bytes);  // deleting the chunk asks for the next
    xcb_generic_event_t* event = Next(XCB_PROPERTY_NOTIFY, NowMs() + 3000, [property](xcb_generic_event_t* e) {
        const auto* notify = reinterpret_cast<xcb_property_notify_event_t*>(e);
        return notify->atom == property && notify->state == XCB_PROPERTY_NEW_VALUE;
    });
    std::printf("%s\n", event ? "served" : "dropped");
    std::free(event);
    return 0;
}

int Burst(int count) {
    const xcb_atom_t clipboard = Atom("CLIPBOARD"), utf8 = Atom("UTF8_STRING"), property = Atom("READER_DATA");
    for (int i = 0; i < count; ++i) xcb_convert_selection(connection, window, clipboard, utf8, property, XCB_CURRENT_TIME);
    xcb_flush(connection);
    int answers = 0;
    const long deadline = NowMs() + kWaitMs;
    while (answers < count) {
        xcb_generic_event_t* event = Next(XCB_SELECTION_NOTIFY, deadline, [](xcb_generic_event_t*) { return true; });
        if (!event) break;
        std::free(event);
        ++answers;
    }
    std::printf("%d\n", answers);
    return 0;
}

std::string AtomName(xcb_atom_t atom) {
    if (atom == XCB_NONE) return "None";
    xcb_get_atom_name_reply_t* reply = xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atom), nullptr);
    std::string name = reply ? std::string(xcb_get_atom_name_name(reply),
                                           static_cast<std::size_t>(xcb_get_atom_name_name_length(reply)))
                             : "?";
    std::free(reply);
    return name;
}

int Multiple(int count) {
    const xcb_atom_t pairsProperty = Atom("READER_PAIRS"), atomPair = Atom("ATOM_PAIR");
    const xcb_atom_t asked[3] = {Atom("UTF8_STRING"), Atom("TARGETS"), Atom("NO_SUCH_TARGET")};
    std::vector<xcb_atom_t> pairs;
    for (int i = 0; i < count; ++i) {
        pairs.push_back(asked[i % 3]);
        pairs.push_back(Atom(("READER_PART_" + std::to_string(i)).c_str()));
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, pairsProperty, atomPair, 32,
                        static_cast<uint32_t>(pairs.size()), pairs.data());
    const xcb_atom_t answered = Request(Atom("CLIPBOARD"), Atom("MULTIPLE"), pairsProperty);
    if (answered == kNoAnswer) return 2;
    if (answered == XCB_NONE) {
        std::printf("refused\n");
        return 0;
    }
    std::string list;
    Take(pairsProperty, list);
    const auto* written = reinterpret_cast<const xcb_atom_t*>(list.data());
    for (std::size_t i = 0; i + 1 < list.size() / sizeof(xcb_atom_t); i += 2) {
        std::string bytes;
        const xcb_atom_t type = Take(written[i + 1], bytes);
        std::string shown = bytes;
        if (type == XCB_ATOM_ATOM) {
            shown.clear();
            const auto* atoms = reinterpret_cast<const xcb_atom_t*>(bytes.data());
            for (std::size_t j = 0; j < bytes.size() / sizeof(xcb_atom_t); ++j) shown += (j ? " " : "") + AtomName(atoms[j]);
        }
        std::printf("%s: %s\n", AtomName(written[i]).c_str(), shown.c_str());
    }
    return 0;
}

int SelfRequest() {
    xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, Atom("CLIPBOARD")), nullptr);
    const xcb_window_t owner = reply ? reply->owner : xcb_window_t{XCB_NONE};
    std::free(reply);
    if (owner == XCB_NONE) return 2;
    const xcb_atom_t property = Atom("READER_DATA");
    xcb_convert_selection(connection, owner, Atom("CLIPBOARD"), Atom("UTF8_STRING"), property, XCB_CURRENT_TIME);
    // The owner answers in order: when our own request is answered, the
    // first one has been handled, and whatever it wrote is there.
    if (Request(Atom("CLIPBOARD"), Atom("TARGETS"), Atom("READER_CHECK")) == kNoAnswer) return 2;
    xcb_get_property_reply_t* onOwner = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, owner, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1), nullptr);
    const bool servedItself = onOwner && onOwner->type != XCB_NONE;
    std::free(onOwner);
    std::printf("%s\n", servedItself ? "served itself" : "refused");
    return 0;
}

// One of the readers of Together: where its transfer stands.
struct Reader {
    xcb_window_t window;
    enum { kAsked, kChunked, kDone } stage;
    std::string bytes;
};

int Together(int count) {
    const xcb_atom_t clipboard = Atom("CLIPBOARD"), utf8 = Atom("UTF8_STRING"), incr = Atom("INCR"),
                     property = Atom("READER_DATA");
    std::vector<Reader> readers;
    for (int i = 0; i < count; ++i) readers.push_back({NewWindow(), Reader::kAsked, {}});
    for (const Reader& reader : readers)
        xcb_convert_selection(connection, reader.window, clipboard, utf8, property, XCB_CURRENT_TIME);
    xcb_flush(connection);
    auto readerOf = [&](xcb_window_t window) -> Reader* {
        for (Reader& reader : readers)
            if (reader.window == window) return &reader;
        return nullptr;
    };
    const long deadline = NowMs() + kWaitMs;
    int done = 0;
    while (done < count) {
        xcb_generic_event_t* event = xcb_poll_for_event(connection);
        if (!event) {
            const long left = deadline - NowMs();
            if (left <= 0 || xcb_connection_has_error(connection)) {
                std::fprintf(stderr, "%d of %d readers were served whole in time\n", done, count);
                return 2;
            }
            pollfd wait{xcb_get_file_descriptor(connection), POLLIN, 0};
            poll(&wait, 1, static_cast<int>(left));
            continue;
        }
        const uint8_t type = event->response_type & 0x7f;
        Reader* reader = nullptr;
        if (type == XCB_SELECTION_NOTIFY) {
            const auto* notify = reinterpret_cast<xcb_selection_notify_event_t*>(event);
            reader = readerOf(notify->requestor);
            if (reader && reader->stage == Reader::kAsked && notify->property == XCB_NONE) {
                std::fprintf(stderr, "a reader was refused\n");
                std::free(event);
                return 2;
            }
            if (reader && reader->stage != Reader::kAsked) reader = nullptr;
        } else if (type == XCB_PROPERTY_NOTIFY) {
            const auto* notify = reinterpret_cast<xcb_property_notify_event_t*>(event);
            reader = readerOf(notify->window);
            // Only a new chunk concerns a reader; the INCR mark itself comes
            // before the answer, and deletions are our own.
            if (reader && (reader->stage != Reader::kChunked || notify->atom != property ||
                           notify->state != XCB_PROPERTY_NEW_VALUE))
                reader = nullptr;
        }
        std::free(event);
        if (!reader) continue;
        window = reader->window;
        std::string bytes;
        const xcb_atom_t taken = Take(property, bytes);
        if (reader->stage == Reader::kAsked && taken == incr) {
            reader->stage = Reader::kChunked;
        } else if (reader->stage == Reader::kAsked || bytes.empty()) {
            if (reader->stage == Reader::kAsked) reader->bytes = bytes;
            reader->stage = Reader::kDone;
            ++done;
        } else {
            reader->bytes += bytes;
        }
    }
    for (const Reader& reader : readers)
        if (reader.bytes != readers.front().bytes) {
            std::fprintf(stderr, "the readers got different texts\n");
            return 2;
        }
    std::fwrite(readers.front().bytes.data(), 1, readers.front().bytes.size(), stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "cannot open the display\n");
        return 2;
    }
    window = NewWindow();
    int status = 2;
    if (mode == "read" && (argc == 4 || (argc == 5 && std::strcmp(argv[4], "none") == 0))) {
        status = Read(argv[2], argv[3], argc == 5);
    } else if (mode == "hold" && argc == 6) {
        readyFile = argv[2];
        goFile = argv[3];
        status = Read(argv[4], argv[5], false);
    } else if (mode == "vanish" && argc == 2) {
        status = Vanish();
    } else if (mode == "fill-and-vanish" && argc == 2) {
        status = FillAndVanish();
    } else if (mode == "stall" && argc == 3) {
        status = Stall(std::atof(argv[2]));
    } else if (mode == "resume" && argc == 3) {
        status = Resume(std::atof(argv[2]));
    } else if (mode == "burst" && argc == 3) {
        status = Burst(std::atoi(argv[2]));
    } else if (mode == "multiple" && argc == 3) {
        status = Multiple(std::atoi(argv[2]));
    } else if (mode == "self-request" && argc == 2) {
        status = SelfRequest();
    } else if (mode == "together" && argc == 3) {
        status = Together(std::atoi(argv[2]));
    } else {
        std::fprintf(stderr, "usage: selection_reader read SELECTION TARGET [none] | hold READY GO SELECTION TARGET | vanish | fill-and-vanish | stall SECONDS | resume SECONDS | burst N | multiple PAIRS | self-request | together N\n");
    }
    xcb_disconnect(connection);
    return status;
}
