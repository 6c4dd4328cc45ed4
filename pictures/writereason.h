// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pictures {

// The call of a whole-file write that failed: the same system error means
// a different thing at each (a refusal to open the file is the file's, a
// refusal to create the temporary file is its folder's).
enum class WriteStep {
    Inspect,   // looking at the path and what stands there
    OpenFile,  // checking that the existing file may be written
    Create,    // creating the temporary file in the folder
    Write,     // writing and flushing the contents
    Replace,   // renaming the temporary file over the file
};

// Why writing writtenFile failed at that step with that errno, in the
// user's language.
QString writeFailureReason(WriteStep step, int error, const QString &writtenFile);

// What stands at the name is neither a file nor a folder (a device, a pipe):
// the temporary file would replace it, not write into it.
QString notRegularFileReason();

}
