// SPDX-License-Identifier: GPL-3.0-or-later
#include "PopupReports.h"

#include "popupclient/PopupProcess.h"
#include "popupprotocol/PopupProtocol.h"

#include <QJsonDocument>
#include <QTest>

namespace tilmora {

namespace {

// Chromium under the test's sanitizers and Xvfb can take a while to start.
constexpr int kWaitMilliseconds = 60000;

} // namespace

PopupReports::PopupReports(PopupProcess& popup)
    : popup_(popup) {
    // The sink only stores lines. They are examined later, in Next(), so reports that arrive
    // between two calls are kept.
    popup_.SetReportSink([this](const std::string& line) { lines_.push_back(line); });
}

// Lines before the match are passed over for good, and so is the match itself: waiting for
// "loaded" also discards an earlier "ready". Gives nullopt after the time limit.
std::optional<std::string> PopupReports::Next(const std::string& word) {
    std::optional<std::string> found;
    (void)QTest::qWaitFor(
        [&] {
            for (; read_ < lines_.size() && !found; ++read_) {
                if (lines_[read_].starts_with(word)) {
                    found = lines_[read_].substr(word.size());
                }
            }
            return found.has_value();
        },
        kWaitMilliseconds);
    return found;
}

// If no report comes, the object is empty and its numbers read as 0.
QJsonObject PopupReports::State() {
    popup_.RequestState();
    const auto state = Next(kStateReportPrefix);
    return state ? QJsonDocument::fromJson(QByteArray::fromStdString(*state)).object() : QJsonObject();
}

} // namespace tilmora
