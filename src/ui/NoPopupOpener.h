#pragma once

#include "PopupOpener.h"

#include <functional>
#include <string>

namespace tilmora {

// Stands in for the quick-search popup where the program has none: tells the
// user so instead of opening anything.
class NoPopupOpener : public PopupOpener {
public:
    using MessageSink = std::function<void(const std::string& text)>;

    explicit NoPopupOpener(MessageSink showMessage);
    void OpenQuickSearchPopup(const std::string& address) override;

private:
    MessageSink showMessage_;
};

} // namespace tilmora
