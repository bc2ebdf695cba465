#pragma once

#include "common/Failure.h"
#include "common/MessageAnswer.h"

#include <string>

namespace tilmora {

// The window operations the settings need; the main window supplies them.
class SettingsUi {
public:
    virtual ~SettingsUi() = default;
    // "Do you want to save your current settings?", title "Tilmora", Yes (default) and No.
    virtual MessageAnswer AskSaveOnExit() = 0;
    // Warning box, title "Tilmora", shown once for a save that could not be written;
    // the failure names the file and the reason.
    virtual void ShowSaveFailure(const Failure& failure) = 0;
};

} // namespace tilmora
