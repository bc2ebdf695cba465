/*
 * Makes the folder with mkdtemp, which picks a free name and creates the folder in one step.
 */
#include "TempFolder.h"

#include <stdexcept>
#include <stdlib.h>
#include <string>

namespace tilmora::testing_support {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tilmora-test-XXXXXX").string();
    // The chosen name replaces the X's in place.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    path_ = pattern;
}

} // namespace tilmora::testing_support
