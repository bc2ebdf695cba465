// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/PopupOpener.h"

#include <QObject>

namespace tilmora {

// The quick-search popup of a build without it: the box is disabled with the reason as its
// tooltip, and a request all the same (the box ticked by a settings file) says so in one
// message box.
class PopupUnavailable : public PopupOpener {
public:
    void OpenQuickSearchPopup(const std::string& address) override;
    std::string UnavailableReason() const override;

    static std::string Message();

private:
    // Owns the queued box, so that none is shown after this has gone.
    QObject context_;
};

} // namespace tilmora
