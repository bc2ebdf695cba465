#pragma once

#include "browser/ProcessStarter.h"
#include "browser/Registry.h"
#include "browser/UrlLauncher.h"
#include "common/TranslatableText.h"

#include <string_view>

namespace tilmora {

inline constexpr std::string_view kNoBrowserMessage =
    TILMORA_TRANSLATE_NOOP("core", "Unable to open URL. Install browser first!");
inline constexpr std::string_view kAddressTooLongMessage = TILMORA_TRANSLATE_NOOP(
    "core", "Unable to open URL. The search address is longer than the system allows.");

// Starts the browser registered for web addresses with one address, looking it
// up afresh each time, so a change of the default browser applies at once;
// then waits a while for the started process (see LaunchWaits.h).
class DefaultBrowserLauncher : public UrlLauncher {
public:
    DefaultBrowserLauncher(Registry& registry, ProcessStarter& starter);
    void LaunchUrl(const std::string& address, LauncherUi& ui, LaunchWaits& waits) override;

private:
    Registry& registry_;
    ProcessStarter& starter_;
};

} // namespace tilmora
