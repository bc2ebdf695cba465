// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/MessageAnswer.h"
#include "settings/SettingsProfile.h"

#include <filesystem>
#include <functional>

namespace tilmora {

// The window operations the settings need; the main window supplies them.
class SettingsUi {
public:
    virtual ~SettingsUi() = default;
    // "Do you want to save your current settings?", title "Tilmora", Yes (default) and No.
    virtual MessageAnswer AskSaveOnExit() = 0;
    // Warning box, title "Tilmora", shown once for a save that could not be written:
    // it names the user's settings file and why.
    virtual void ShowSaveFailure(const std::filesystem::path& file, const WriteFailure& failure) = 0;
    // Runs the writing of a save, which may wait seconds for another writer's lock, and
    // returns what it gave; the window keeps answering meanwhile.
    virtual WriteError RunSave(const std::function<WriteError()>& save) = 0;
};

} // namespace tilmora
