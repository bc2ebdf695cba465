// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArgvRecording.h"

#include "LaunchRecords.h"

namespace tilmora::testing_support {

// Points the launch record variable at a file in the object's own folder; folder_ has to be
// initialised first, because file_ is built from its path and variable_ from file_.
ArgvRecording::ArgvRecording()
    : file_(folder_.path() / "record")
    , variable_(kLaunchRecordVariable, file_.string()) {}

std::vector<Argv> ArgvRecording::Records() const {
    return ReadLaunchRecords(file_);
}

void ArgvRecording::Clear() const {
    std::error_code error;
    std::filesystem::remove(file_, error);
}

} // namespace tilmora::testing_support
