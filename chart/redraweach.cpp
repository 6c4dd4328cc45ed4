// SPDX-License-Identifier: GPL-3.0-or-later
#include "redraweach.h"

#include <exception>

namespace chart {

// Keeps the first exception, of whatever type, while the remaining redraws run and drops later
// ones; an empty list does nothing.
void redrawEach(const std::vector<std::function<void()>> &redraws)
{
    std::exception_ptr first;
    for (const std::function<void()> &redraw : redraws) {
        try {
            redraw();
        } catch (...) {
            if (!first)
                first = std::current_exception();
        }
    }
    if (first)
        std::rethrow_exception(first);
}

}
