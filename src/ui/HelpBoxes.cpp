#include "HelpBoxes.h"

#include <array>
#include <string_view>

namespace tilmora {

namespace {

constexpr std::array<std::string_view, 7> kHowtoLines{
    "1. Enter Lego set number, set name, phrase, or keyword into the search box.",
    "2. Click which websites you would like to include in your search.",
    "3. Hit 'Enter' or click the 'Search' button.",
    "4. A browser window will open for each website you chose and display results.",
    "",
    "To save your search settings, use \"Save Current Settings\" in the File Menu.",
    "To load default settings, use \"Load Default Settings\" in the File Menu.",
};

std::string TitleWithTopic(std::string_view topic) {
    return std::string(kProgramTitle) + " - " + std::string(topic);
}

} // namespace

ModalBoxRequest HowtoBox() {
    std::string text;
    for (std::size_t line = 0; line < kHowtoLines.size(); ++line) {
        if (line > 0) {
            text += "\r\n";
        }
        text += kHowtoLines[line];
    }
    return {TitleWithTopic("Howto"), text, QMessageBox::Information, ModalBoxButtons::Ok};
}

ModalBoxRequest EasterEggBox() {
    return {TitleWithTopic("Easter Egg"), "There are no Easter Eggs in this program!!!",
            QMessageBox::Information, ModalBoxButtons::Ok};
}

} // namespace tilmora
