#pragma once
// Properties of X11 windows, read and written over an XCB connection (Qt's own, so that they
// reach the server in order with what Qt writes itself).

#include <cstdint>
#include <span>
#include <vector>
#include <xcb/xcb.h>

// The atom of `name`, interned if the server does not know it yet; XCB_ATOM_NONE on error.
xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name);

// Replaces a property of 32-bit items of type `type`.
void WriteProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                   xcb_atom_t type, std::span<const std::uint32_t> items);

// The atoms a property of type ATOM holds; empty when it is missing or of another type.
std::vector<xcb_atom_t> ReadAtoms(xcb_connection_t* connection, xcb_window_t window,
                                  xcb_atom_t property);
