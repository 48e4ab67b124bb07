/*
 * Wraps XCB's request and reply pairs in plain calls. The reading side exchanges a request's
 * cookie for its reply, which waits for the server, and holds the reply in a smart pointer that
 * frees it on return; a null reply becomes the empty result. The writing side sends its request
 * and asks for no answer.
 */
#include "x11_properties.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// XCB hands its replies over to be released with free().
template <typename TReply>
using TReplyPtr = std::unique_ptr<TReply, decltype(&std::free)>;

template <typename TReply>
TReplyPtr<TReply> Owned(TReply* reply) {
    return TReplyPtr<TReply>(reply, &std::free);
}

// Enough for every action a window manager lists.
constexpr std::uint32_t MaxAtoms = 256;

} // namespace

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name) {
    const auto cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    const auto reply = Owned(xcb_intern_atom_reply(connection, cookie, nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

void WriteProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                   xcb_atom_t type, std::span<const std::uint32_t> items) {
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, type, 32,
                        static_cast<std::uint32_t>(items.size()), items.data());
    // XCB buffers requests, and no reply is awaited here that would push this one out.
    xcb_flush(connection);
}

std::vector<xcb_atom_t> ReadAtoms(xcb_connection_t* connection, xcb_window_t window,
                                  xcb_atom_t property) {
    const auto cookie =
        xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, MaxAtoms);
    const auto reply = Owned(xcb_get_property_reply(connection, cookie, nullptr));
    // A missing property answers with type None, so the type test covers it too.
    if (!reply || reply->type != XCB_ATOM_ATOM || reply->format != 32) return {};
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const auto bytes = static_cast<std::size_t>(xcb_get_property_value_length(reply.get()));
    // The length is in bytes: 12 make three atoms, copied before the reply is freed.
    return {atoms, atoms + bytes / sizeof(xcb_atom_t)};
}
