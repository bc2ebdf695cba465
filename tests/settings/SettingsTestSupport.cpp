#include "SettingsTestSupport.h"

namespace tilmora::testing_support {

SettingsFiles FilesIn(const TempFolder& folder) {
    return {folder.path() / "Settings.ini", folder.path() / "Default.ini"};
}

std::string Utf16(const std::string& ascii, bool bigEndian) {
    std::string bytes;
    for (const char c : ascii) {
        bytes += bigEndian ? '\0' : c;
        bytes += bigEndian ? c : '\0';
    }
    return bytes;
}

} // namespace tilmora::testing_support
