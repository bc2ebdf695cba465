// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/KeywordTable.h"
#include "search/SiteCatalogue.h"
#include "settings/SettingsFiles.h"

#include <QDialog>
#include <vector>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace tilmora {

// `frmSites`, Edit > Sites...: the site list as rows of a name, an address and keywords, to add,
// change, remove, reorder and bring back to the built-in sites. OK writes the list to the
// user's settings file at once, with the keywords, and closes; a failed write is shown and the window stays.
class SitesWindow : public QDialog {
public:
    SitesWindow(const SiteList& sites, const SettingsFiles& files, QWidget* owner);

    // The list as written by OK; the list the window opened with until then.
    const SiteList& Sites() const { return sites_; }

    void accept() override;

private:
    struct Row {
        QWidget* frame;
        QLineEdit* caption;
        QLineEdit* address;
        QLineEdit* keywords;
        QLabel* problem;
    };

    void ShowList(const SiteList& sites);
    void AddRow(const std::string& caption, const std::string& address,
                const std::vector<std::string>& keywords);
    void RemoveRow(QWidget* frame);
    void MoveRow(QWidget* frame, int by);
    void RestoreBuiltInSites();
    // Names every row by its place, shows each row's problem and lets OK go only without one.
    void Recheck();
    SiteList TypedSites() const;
    std::vector<std::vector<std::string>> TypedKeywords() const;
    int IndexOf(const QWidget* frame) const;

    const SettingsFiles& files_;
    SiteList sites_;
    KeywordTable keywords_;
    std::vector<Row> rows_;
    QVBoxLayout* rowsLayout_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
};

} // namespace tilmora
