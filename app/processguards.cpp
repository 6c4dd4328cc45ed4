// SPDX-License-Identifier: GPL-3.0-or-later
#include "processguards.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

void openClosedStandardStreams()
{
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free number, the one closed: those below it are open.
        const int opened = ::open("/dev/null", O_RDWR | O_NOCTTY);
        if (opened > 2)
            ::close(opened);
    }
}

void onFileSizeLimit(int)
{
}

// Caught rather than ignored: an ignored signal stays ignored in the
// programs this one starts (the browser), a caught one is theirs again.
void failWritesPastTheSizeLimit()
{
    struct sigaction action {};
    action.sa_handler = onFileSizeLimit;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGXFSZ, &action, nullptr);
}

}

void guardProcessStart()
{
    openClosedStandardStreams();
    failWritesPastTheSizeLimit();
}
