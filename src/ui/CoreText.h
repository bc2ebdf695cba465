#pragma once

#include <QString>
#include <string_view>

namespace tilmora {

// The context in which the core marks its texts (TILMORA_TRANSLATE_NOOP).
inline constexpr char kCoreTextContext[] = "core";

// A text of the core in the user's language; the text itself where it has no
// translation, as it is marked or composed in the core.
QString TranslatedCoreText(std::string_view text);

} // namespace tilmora
