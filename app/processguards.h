// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the process needs from its start before anything else runs, whoever
// started it: standard input, output and error open (on /dev/null where
// they were closed), so that no file or connection opened later takes their
// numbers and receives what is written to them; and a write past the file
// size limit failing with its error, reported, instead of ending the
// program.
void guardProcessStart();
