/*
 * Works out message-box wording by plain byte handling of strings.
 */
#include "app/ApplicationTitle.h"

#include <cctype>

namespace hushpane {

std::string DefaultApplicationTitle(const std::string& executablePath) {
    const std::size_t slash = executablePath.find_last_of("\\/");
    std::string name =
        slash == std::string::npos ? executablePath : executablePath.substr(slash + 1);
    name = name.substr(0, name.find('.'));
    for (std::size_t i = 1; i < name.size(); ++i) {
        name[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
    }
    return name;
}

std::string ErrorBoxText(const std::string& message) {
    // The cast keeps UTF-8 bytes, 0x80 and up, above "." where char is signed; "!" (0x21) sorts
    // below it and gets none.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        return message + ".";
    }
    return message;
}

}  // namespace hushpane
