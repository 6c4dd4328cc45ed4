// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <xcb/xcb.h>

#include <string>
#include <sys/types.h>
#include <vector>

// A private X server (Xvfb) for the length of a benchmark.
class PrivateXServer
{
public:
    PrivateXServer(const std::string &xvfb);
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer &) = delete;
    PrivateXServer &operator=(const PrivateXServer &) = delete;

    const std::string &display() const { return m_display; }

private:
    pid_t m_server = -1;
    std::string m_display;
};

// How long a program took from its start to its first expose (the server
// mapping its first window, which sends the program that window's first
// Expose event) and to the first picture it put in a window, the processor
// time its threads had used by then (steadier than the time on a busy
// machine), and its resident memory then.
struct FirstPaint
{
    double exposeSeconds;
    double seconds;
    double processorSeconds;
    long residentKiB;
};

// Watches the server from outside, as a compositor would: every window
// made on the root is given a damage record before its program can draw in
// it, and the first drawing into any of them ends the measurement. The
// program runs under Qt's xcb platform, as on a desktop, and is ended once
// measured.
class FirstPaintWatcher
{
public:
    explicit FirstPaintWatcher(const std::string &display);
    ~FirstPaintWatcher();
    FirstPaintWatcher(const FirstPaintWatcher &) = delete;
    FirstPaintWatcher &operator=(const FirstPaintWatcher &) = delete;

    FirstPaint measure(const std::vector<std::string> &command);

private:
    void watchNewWindow(xcb_window_t window);

    std::string m_display;
    xcb_connection_t *m_connection;
    uint8_t m_damageEvent = 0;
};
