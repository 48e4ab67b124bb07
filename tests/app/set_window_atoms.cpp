// Sets a property of atoms on an X11 window, as a window manager lists the actions it allows:
//     set_window_atoms WINDOW PROPERTY [ATOM...]
// with WINDOW as xwininfo prints it. xprop cannot set more than one atom.

#include "x11_properties.h"

#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) return 1;
    const auto window = static_cast<xcb_window_t>(std::stoul(argv[1], nullptr, 0));
    std::vector<std::uint32_t> atoms;
    for (int i = 3; i < argc; ++i)
        atoms.push_back(InternAtom(connection, argv[i]));
    WriteProperty(connection, window, InternAtom(connection, argv[2]), XCB_ATOM_ATOM, atoms);
    // A round trip, so that the server has made the change before the connection closes.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    xcb_disconnect(connection);
    return 0;
}
