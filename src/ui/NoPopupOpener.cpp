/*
 * Hands one fixed sentence to the caller's sink, synchronously.
 */
#include "NoPopupOpener.h"

#include <utility>

namespace tilmora {

NoPopupOpener::NoPopupOpener(MessageSink showMessage)
    : showMessage_(std::move(showMessage)) {}

void NoPopupOpener::OpenQuickSearchPopup(const std::string& /*address*/) {
    // An empty sink would throw std::bad_function_call here.
    showMessage_("The quick search is not available in this version of Tilmora.");
}

} // namespace tilmora
