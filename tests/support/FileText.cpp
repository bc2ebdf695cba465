// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileText.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tilmora::testing_support {

// Writes and reads whole files in binary mode, so that line endings stay as they are. The flush
// comes before the check because a failure to write buffered bytes would otherwise surface only in
// the destructor, unseen.
void WriteFile(const std::filesystem::path& file, const std::string& content) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

std::string FileContent(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return "<missing>";
    }
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

} // namespace tilmora::testing_support
