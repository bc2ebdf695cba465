// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tilmora {

// The platform's message-box answer codes, which every question of the program answers with.
enum class MessageAnswer { Ok = 1, Yes = 6, No = 7 };

} // namespace tilmora
