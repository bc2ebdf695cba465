#pragma once

namespace tilmora {

// The platform's message-box answer codes, which every question of the program answers with.
inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;

} // namespace tilmora
