// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct xcb_connection_t;

// An X display opened as Qt's xcb platform opens it: the name read the same
// way (DISPLAY's when null), the same server asked. Closed when destroyed.
class XDisplay
{
public:
    enum class Answer { Opened, NotADisplayName, NoSuchScreen, NoAnswer };

    explicit XDisplay(const char *name);
    ~XDisplay();
    XDisplay(const XDisplay &) = delete;
    XDisplay &operator=(const XDisplay &) = delete;

    Answer answer() const;

private:
    xcb_connection_t *m_connection;
};
