// SPDX-License-Identifier: GPL-3.0-or-later
#include "pipecollector.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace pictures {

// Drains a pipe on its own thread while the writer fills it, so a document larger than the pipe's
// buffer does not stall. The bytes are read only after finish() has joined the thread, so they
// need no lock. A second finish(), from the destructor, finds nothing left to do.
int PipeCollector::open()
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return errno;
    m_readEnd = ends[0];
    m_writeEnd = ends[1];
    m_drain = std::thread([this]() {
        char chunk[65536];
        for (;;) {
            const ssize_t got = ::read(m_readEnd, chunk, sizeof chunk);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return;
            m_bytes.append(chunk, got);
        }
    });
    return 0;
}

PipeCollector::~PipeCollector()
{
    finish();
}

QString PipeCollector::writingEnd() const
{
    return QStringLiteral("/proc/self/fd/%1").arg(m_writeEnd);
}

QByteArray PipeCollector::collected()
{
    finish();
    return m_bytes;
}

void PipeCollector::finish()
{
    // Closed before the join: the thread's read reports the end only once no writing descriptor is
    // open, the writer's own included.
    if (m_writeEnd >= 0)
        ::close(std::exchange(m_writeEnd, -1));
    if (m_drain.joinable())
        m_drain.join();
    if (m_readEnd >= 0)
        ::close(std::exchange(m_readEnd, -1));
}

}
