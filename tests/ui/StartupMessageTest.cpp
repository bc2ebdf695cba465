// SPDX-License-Identifier: GPL-3.0-or-later
#include "browserwait/StartupMessage.h"

#include <gtest/gtest.h>

namespace tilmora {
namespace {

// Checks which startup-notification texts EndsStartup accepts as the end of one fixed id. Each row
// pairs a raw message with the expected verdict, and the single parameterized test runs once per
// row.
struct MessageCase {
    const char* message;
    bool ends;
};

class StartupMessage : public testing::TestWithParam<MessageCase> {};

TEST_P(StartupMessage, EndsOnlyTheStartupOfItsOwnId) {
    // The message is streamed because gtest has no printer for MessageCase and would show a
    // failing row only as raw bytes.
    EXPECT_EQ(EndsStartup(GetParam().message, "tilmora-7-host-3"), GetParam().ends) << GetParam().message;
}

// Quotes and backslash escapes are undone before ids are compared, so `tilmora\-7-host-3` matches.
// The comparison takes the whole id: `host-31` and `host-` both fail against `host-3`.
INSTANTIATE_TEST_SUITE_P(Messages, StartupMessage,
                         testing::Values(MessageCase{"remove: ID=tilmora-7-host-3", true},
                                         MessageCase{R"(remove: ID="tilmora-7-host-3")", true},
                                         MessageCase{R"(remove: SCREEN=0 ID=tilmora\-7-host-3)", true},
                                         MessageCase{"remove: ID=tilmora-7-host-31", false},
                                         MessageCase{"remove: ID=tilmora-7-host-", false},
                                         MessageCase{"new: ID=tilmora-7-host-3 NAME=Firefox", false},
                                         MessageCase{"change: ID=tilmora-7-host-3", false},
                                         MessageCase{"remove: NAME=tilmora-7-host-3 ID=other", false},
                                         MessageCase{R"(remove: ID="tilmora-7 host-3")", false},
                                         MessageCase{"remove: ID", false}));

} // namespace
} // namespace tilmora
