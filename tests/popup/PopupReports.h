// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>
#include <QPoint>
#include <optional>
#include <string>
#include <vector>

namespace tilmora {

class PopupProcess;

// Collects the popup program's reports and asks it for its window's state.
class PopupReports {
public:
    explicit PopupReports(PopupProcess& popup);

    // Waits for the next report that starts with `word` and returns the rest of it.
    std::optional<std::string> Next(const std::string& word);
    // The window's place and size, the view's geometry, the address it was
    // created with and its count of loaded pages.
    QJsonObject State();

    static QPoint Position(const QJsonObject& state) { return {state["x"].toInt(), state["y"].toInt()}; }

private:
    PopupProcess& popup_;
    std::vector<std::string> lines_;
    std::size_t read_ = 0;
};

} // namespace tilmora
