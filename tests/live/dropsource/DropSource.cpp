// Another program that drops files on whatever window lies under a screen point, as a file
// manager does: the drag-and-drop protocol of the X server spoken by hand, so that the drop
// reaches the window only through the server.
//
// Usage: test_drop_source <x> <y> <file> [<file> ...]
// Exit status: 0 when the window took the drop and said it is done with it; 2 when no window
// there takes drops, 3 when the window refused them, 4 on time-out, 1 on a usage or connection
// fault.
#include <xcb/xcb.h>

#include <poll.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kProtocolVersion = 5;
constexpr auto kPatience = std::chrono::seconds(20);

struct Atoms {
    xcb_atom_t aware, enter, position, status, drop, finished, leave, selection, actionCopy,
        uriList, timestamp;
};

xcb_atom_t Intern(xcb_connection_t* c, const char* name) {
    const auto cookie = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

bool HasProperty(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property) {
    const auto cookie = xcb_get_property(c, 0, w, property, XCB_ATOM_ANY, 0, 1);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(c, cookie, nullptr), &std::free);
    return reply && reply->type != XCB_ATOM_NONE;
}

// The window under the point that says it takes drops: from the top window there (the window
// manager's frame) down through the windows it holds.
xcb_window_t DropTarget(xcb_connection_t* c, xcb_window_t root, const Atoms& a, int x, int y) {
    xcb_window_t w = root;
    for (int depth = 0; depth < 16; ++depth) {
        const auto cookie = xcb_translate_coordinates(c, root, w, static_cast<std::int16_t>(x),
                                                      static_cast<std::int16_t>(y));
        std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> reply(
            xcb_translate_coordinates_reply(c, cookie, nullptr), &std::free);
        if (!reply || reply->child == XCB_WINDOW_NONE)
            return XCB_WINDOW_NONE;
        w = reply->child;
        if (HasProperty(c, w, a.aware))
            return w;
    }
    return XCB_WINDOW_NONE;
}

void SendClientMessage(xcb_connection_t* c, xcb_window_t to, xcb_atom_t type,
                       std::initializer_list<std::uint32_t> data) {
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = to;
    e.type = type;
    int i = 0;
    for (std::uint32_t d : data)
        e.data.data32[i++] = d;
    xcb_send_event(c, 0, to, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
    xcb_flush(c);
}

// The next event, waiting at most until the deadline; null on time-out.
xcb_generic_event_t* NextEvent(xcb_connection_t* c, std::chrono::steady_clock::time_point end) {
    while (true) {
        if (xcb_generic_event_t* e = xcb_poll_for_event(c))
            return e;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        if (left.count() <= 0 || xcb_connection_has_error(c))
            return nullptr;
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left.count()));
    }
}

std::string UriList(int count, char** files) {
    std::string list;
    for (int i = 0; i < count; ++i) {
        list += "file://";
        for (const char* p = files[i]; *p; ++p) {
            const unsigned char ch = static_cast<unsigned char>(*p);
            if (std::isalnum(ch) || std::strchr("/-_.~", ch)) {
                list += *p;
            } else {
                char escaped[4];
                std::snprintf(escaped, sizeof escaped, "%%%02X", ch);
                list += escaped;
            }
        }
        list += "\r\n";
    }
    return list;
}

// Hands the list to the target that asks for it.
void AnswerSelectionRequest(xcb_connection_t* c, const xcb_selection_request_event_t& r,
                            const Atoms& a, const std::string& list) {
    xcb_selection_notify_event_t n{};
    n.response_type = XCB_SELECTION_NOTIFY;
    n.time = r.time;
    n.requestor = r.requestor;
    n.selection = r.selection;
    n.target = r.target;
    n.property = XCB_ATOM_NONE;
    if (r.target == a.uriList) {
        const xcb_atom_t property = r.property != XCB_ATOM_NONE ? r.property : r.target;
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, r.requestor, property, a.uriList, 8,
                            static_cast<std::uint32_t>(list.size()), list.data());
        n.property = property;
    }
    xcb_send_event(c, 0, r.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&n));
    xcb_flush(c);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <x> <y> <file> ...\n", argv[0]);
        return 1;
    }
    const int x = std::atoi(argv[1]), y = std::atoi(argv[2]);
    const std::string list = UriList(argc - 3, argv + 3);
    int screenNumber = 0;
    // The connection is closed on every way out: an optimised build keeps no pointer to it in
    // its last frame, and the leak check would count it as lost.
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
        xcb_connect(nullptr, &screenNumber), &xcb_disconnect);
    xcb_connection_t* c = connection.get();
    if (xcb_connection_has_error(c))
        return 1;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const Atoms a{
        Intern(c, "XdndAware"),     Intern(c, "XdndEnter"),     Intern(c, "XdndPosition"),
        Intern(c, "XdndStatus"),    Intern(c, "XdndDrop"),      Intern(c, "XdndFinished"),
        Intern(c, "XdndLeave"),     Intern(c, "XdndSelection"), Intern(c, "XdndActionCopy"),
        Intern(c, "text/uri-list"), Intern(c, "QV_DROP_TIME")};

    // The source window, and a time stamp of the server's from a change of one of its
    // properties.
    const xcb_window_t source = xcb_generate_id(c);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, source, root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    xcb_change_property(c, XCB_PROP_MODE_APPEND, source, a.timestamp, XCB_ATOM_STRING, 8, 0, "");
    xcb_flush(c);
    const auto end = std::chrono::steady_clock::now() + kPatience;
    xcb_timestamp_t time = XCB_CURRENT_TIME;
    while (time == XCB_CURRENT_TIME) {
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> e(NextEvent(c, end), &std::free);
        if (!e)
            return 4;
        if ((e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY)
            time = reinterpret_cast<xcb_property_notify_event_t*>(e.get())->time;
    }
    xcb_set_selection_owner(c, source, a.selection, time);

    const xcb_window_t target = DropTarget(c, root, a, x, y);
    if (target == XCB_WINDOW_NONE)
        return 2;
    SendClientMessage(c, target, a.enter, {source, kProtocolVersion << 24, a.uriList, 0, 0});
    SendClientMessage(c, target, a.position,
                      {source, 0, (std::uint32_t(x) << 16) | std::uint32_t(y), time, a.actionCopy});
    bool dropped = false;
    while (true) {
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> e(NextEvent(c, end), &std::free);
        if (!e)
            return 4;
        const int type = e->response_type & 0x7f;
        if (type == XCB_SELECTION_REQUEST) {
            AnswerSelectionRequest(c, *reinterpret_cast<xcb_selection_request_event_t*>(e.get()), a,
                                   list);
            continue;
        }
        if (type != XCB_CLIENT_MESSAGE)
            continue;
        const auto& m = *reinterpret_cast<xcb_client_message_event_t*>(e.get());
        if (m.type == a.status && !dropped) {
            if (!(m.data.data32[1] & 1)) {
                SendClientMessage(c, target, a.leave, {source, 0, 0, 0, 0});
                return 3;
            }
            SendClientMessage(c, target, a.drop, {source, 0, time, 0, 0});
            dropped = true;
        } else if (m.type == a.finished) {
            return (m.data.data32[1] & 1) ? 0 : 3;
        }
    }
}
