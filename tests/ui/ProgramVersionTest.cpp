// SPDX-License-Identifier: GPL-3.0-or-later
#include "generated/ProgramVersion.h"

#include <gtest/gtest.h>

namespace tilmora {
namespace {

// The one place the version is written out besides project(): a bump must be made here on
// purpose, so that a wrong version in the build cannot reach the windows unseen.
TEST(ProgramVersion, CaptionsCarryThisRelease) {
    EXPECT_STREQ(kMainWindowTitle, "Tilmora v1.40");
    EXPECT_STREQ(kVersionNumber, "1.40");
}

} // namespace
} // namespace tilmora
