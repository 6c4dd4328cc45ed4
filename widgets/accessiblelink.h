// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleInterface;

namespace widgets {

class TImage;

// An image set as a link, as assistive technology sees it: the role Link,
// its accessible name and description, and a press action that clicks it.
QAccessibleInterface *accessibleLink(TImage *image);

}
