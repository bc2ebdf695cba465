#include "SettingsLoadSave.h"

#include "IniText.h"
#include "SettingsKeyTable.h"
#include "SettingsStorage.h"

#include <string>
#include <string_view>

namespace tilmora {

namespace {

// Exactly this word, in this letter case, ticks a box.
constexpr std::string_view kTrue = "True";
constexpr std::string_view kFalse = "False";

// One reading of the file, then the rows in table order, so the rules run as values arrive.
void ApplyRows(SearchSelection& selection, const std::filesystem::path& file, std::size_t rowCount) {
    const std::string content = ReadSettingsFile(file).value_or("");
    for (std::size_t row = 0; row < rowCount; ++row) {
        const SettingsKey& setting = SettingsKeyTable()[row];
        const bool on = ReadIniValue(content, kSettingsSection, setting.loaderKey) == kTrue;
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

void SaveCurrentSettings(const SearchSelection& selection, const SettingsFiles& files, SettingsUi& ui) {
    // All nineteen writes in one replacement: a crash leaves all old or all new values.
    const WriteError error = UpdateSettingsFile(files.userFile, [&](std::string& content) {
        for (const SettingsKey& setting : SettingsKeyTable()) {
            WriteIniValue(content, kSettingsSection, setting.saverKey,
                          IsOn(selection, setting) ? kTrue : kFalse);
        }
    });
    if (error) {
        ui.ShowSaveFailure("The settings could not be saved to " + files.userFile.string() + ": " + *error +
                           ".");
    }
}

void ConfirmSaveOnExit(const SearchSelection& selection, const SettingsFiles& files, SettingsUi& ui) {
    if (selection.showSaveConfirm && ui.AskSaveOnExit() == kAnswerYes) {
        SaveCurrentSettings(selection, files, ui);
    }
}

} // namespace tilmora
