#include "SettingsTestSupport.h"

#include <random>
#include <string>

namespace tilmora::testing_support {

TempFolder::TempFolder() {
    // create_directory makes the folder or reports that the name was taken, so a
    // random name is tried until one is free.
    std::random_device seed;
    std::mt19937_64 random(seed());
    do {
        path_ = std::filesystem::temp_directory_path() / ("tilmora-settings-" + std::to_string(random()));
    } while (!std::filesystem::create_directory(path_));
}

} // namespace tilmora::testing_support
