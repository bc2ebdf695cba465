// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Failure.h"

#include <QString>

namespace tilmora {

// The sentence that tells the user of the failure, in the user's language, with the
// failure's paths, entries and reasons in their places.
QString FailureText(const Failure& failure);

} // namespace tilmora
