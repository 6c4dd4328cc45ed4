// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyfilter.h"

bool passesKeyFilter(QChar key)
{
    // Comparing code units keeps this to ASCII digits; QChar::isDigit would accept other scripts'
    // digits.
    const char16_t code = key.unicode();
    return code == u'\b' || code == u'-' || code == u'.' || (code >= u'0' && code <= u'9');
}
