#include "settings/SettingsLoadSave.h"

#include "settings/SettingsKeyTable.h"
#include "settings/SettingsProfile.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tilmora {

namespace {

// Exactly this word, in this letter case, ticks a box.
constexpr std::string_view kTrue = "True";
constexpr std::string_view kFalse = "False";

std::array<std::string_view, kSettingsKeyCount> LoaderKeys() {
    std::array<std::string_view, kSettingsKeyCount> keys;
    for (std::size_t row = 0; row < kSettingsKeyCount; ++row) {
        keys[row] = SettingsKeyTable()[row].loaderKey;
    }
    return keys;
}

// All values read first, then the rows in table order, so the rules run as values arrive.
void ApplyRows(SearchSelection& selection, const std::filesystem::path& file, std::size_t rowCount) {
    static const std::array<std::string_view, kSettingsKeyCount> kLoaderKeys = LoaderKeys();
    const std::vector<std::string> values =
        ReadProfileValues(file, kSettingsSection, std::span(kLoaderKeys).first(rowCount));
    for (std::size_t row = 0; row < rowCount; ++row) {
        const SettingsKey& setting = SettingsKeyTable()[row];
        const bool on = values[row] == kTrue;
        if (setting.box.empty()) {
            selection.showSaveConfirm = on;
        } else {
            SetBoxValue(selection, setting.box, on ? 1 : 0);
        }
    }
}

bool IsOn(const SearchSelection& selection, const SettingsKey& setting) {
    return setting.box.empty() ? selection.showSaveConfirm : selection.BoxValue(setting.box) == 1;
}

} // namespace

void LoadCustomSettings(SearchSelection& selection, const SettingsFiles& files) {
    ApplyRows(selection, files.userFile, kSettingsKeyCount);
}

void LoadDefaultSettings(SearchSelection& selection, const SettingsFiles& files) {
    ApplyRows(selection, files.defaultFile, kDefaultSettingsKeyCount);
}

bool SaveCurrentSettings(const SearchSelection& selection, const SettingsFiles& files, SettingsUi& ui) {
    std::array<ProfileEntry, kSettingsKeyCount> entries;
    for (std::size_t row = 0; row < kSettingsKeyCount; ++row) {
        const SettingsKey& setting = SettingsKeyTable()[row];
        entries[row] = {setting.saverKey, IsOn(selection, setting) ? kTrue : kFalse};
    }
    const WriteError error =
        ui.RunSave([&] { return WriteProfileValues(files.userFile, kSettingsSection, entries); });
    if (error) {
        ui.ShowSaveFailure(files.userFile, *error);
    }
    return !error;
}

bool ConfirmSaveOnExit(const SearchSelection& selection, const SettingsFiles& files, SettingsUi& ui) {
    if (selection.showSaveConfirm && ui.AskSaveOnExit() == MessageAnswer::Yes) {
        return SaveCurrentSettings(selection, files, ui);
    }
    return true;
}

} // namespace tilmora
