// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Failure.h"

#include <string>

namespace tilmora::testing_support {

// A failure as one line for test logs: the kind's name, then each argument and the
// system's text of the error, each after " | ".
std::string Describe(const Failure& failure);

} // namespace tilmora::testing_support
