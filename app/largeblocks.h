// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Has every large block (a picture, a copied image, a backing store) mapped
// on its own and given back to the system when freed. The C library would
// otherwise raise its mapping threshold to the largest block freed, up to
// 32 MiB, and take the pictures of each new zoom from the heap, whose holes
// are kept: a long session's memory then grows with each size it has shown.
void returnLargeBlocksWhenFreed();
