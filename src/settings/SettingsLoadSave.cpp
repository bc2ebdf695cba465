// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsLoadSave.h"

#include "settings/SettingsKeyTable.h"
#include "settings/SettingsProfile.h"

#include <string>
#include <string_view>
#include <vector>

namespace tilmora {

namespace {

// Exactly this word, in this letter case, ticks a box.
constexpr std::string_view kTrue = "True";
// Only written, never compared: on loading, whatever is not kTrue counts as off, including the
// empty text of a missing key.
constexpr std::string_view kFalse = "False";

// All values read first, then the rows in table order, so the rules run as values arrive.
// `withLast`: the last row, showSaveConfirm, which only the user file holds.
void ApplyRows(SearchSelection& selection, const std::filesystem::path& file, bool withLast) {
    // The rows point into the site list, so it must stay unchanged until the last row is applied.
    const std::vector<SettingsKey> table = SettingsKeyTable(selection.Sites());
    // The popup and option rows are there even without sites, so the subtraction cannot wrap.
    const std::size_t rowCount = table.size() - (withLast ? 0 : 1);
    std::vector<std::string_view> loaderKeys;
    for (std::size_t row = 0; row < rowCount; ++row) {
        loaderKeys.push_back(table[row].loaderKey);
    }
    const std::vector<std::string> values = ReadProfileValues(file, kSettingsSection, loaderKeys);
    for (std::size_t row = 0; row < rowCount; ++row) {
        const SettingsKey& setting = table[row];
        // Values and rows share an index because the keys were gathered in row order.
        const bool on = values[row] == kTrue;
        if (setting.box.empty()) {
            selection.showSaveConfirm = on;
        } else {
            SetBoxValue(selection, setting.box, on ? 1 : 0);
        }
    }
}

// The counterpart of ApplyRows for saving: a box counts as on only at exactly 1, and other values
// are saved as kFalse.
bool IsOn(const SearchSelection& selection, const SettingsKey& setting) {
    return setting.box.empty() ? selection.showSaveConfirm : selection.BoxValue(setting.box) == 1;
}

} // namespace

void LoadCustomSettings(SearchSelection& selection, const SettingsFiles& files) {
    ApplyRows(selection, files.userFile, true);
}

void LoadDefaultSettings(SearchSelection& selection, const SettingsFiles& files) {
    ApplyRows(selection, files.defaultFile, false);
}

bool SaveCurrentSettings(const SearchSelection& selection, const SettingsFiles& files, SettingsUi& ui) {
    std::vector<ProfileEntry> entries;
    // The table is a temporary that ends with the loop, but it holds only views, so the characters
    // of the keys lie outside it.
    for (const SettingsKey& setting : SettingsKeyTable(selection.Sites())) {
        entries.push_back({setting.saverKey, IsOn(selection, setting) ? kTrue : kFalse});
    }
    const WriteError error =
        ui.RunSave([&] { return WriteProfileValues(files.userFile, kSettingsSection, entries); });
    // A WriteError that tests true is a failure and carries the details to show.
    if (error) {
        ui.ShowSaveFailure(files.userFile, *error);
    }
    return !error;
}

bool ConfirmSaveOnExit(const SearchSelection& selection, const SettingsFiles& files, SettingsUi& ui) {
    // With showSaveConfirm off, the question is never asked. Declining also returns true, so false
    // comes only from a save that failed.
    if (selection.showSaveConfirm && ui.AskSaveOnExit() == MessageAnswer::Yes) {
        return SaveCurrentSettings(selection, files, ui);
    }
    return true;
}

} // namespace tilmora
