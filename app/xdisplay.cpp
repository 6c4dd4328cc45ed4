// SPDX-License-Identifier: GPL-3.0-or-later
#include "xdisplay.h"

#include <xcb/xcb.h>

namespace {

// Given somewhere to write the name's screen, xcb also checks that the
// server has it, as Qt's platform requires.
xcb_connection_t *connect(const char *name)
{
    int screen = 0;
    return xcb_connect(name, &screen);
}

}

XDisplay::XDisplay(const char *name)
    : m_connection(connect(name))
{
}

XDisplay::~XDisplay()
{
    xcb_disconnect(m_connection);
}

XDisplay::Answer XDisplay::answer() const
{
    switch (xcb_connection_has_error(m_connection)) {
    case 0:
        return Answer::Opened;
    case XCB_CONN_CLOSED_PARSE_ERR:
        return Answer::NotADisplayName;
    case XCB_CONN_CLOSED_INVALID_SCREEN:
        return Answer::NoSuchScreen;
    default:
        return Answer::NoAnswer;
    }
}
