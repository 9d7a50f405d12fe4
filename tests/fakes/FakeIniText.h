#pragma once

#include <optional>
#include <string>

namespace hushpane::fake {

// The text of an INI file as the Windows profile functions read and rewrite it: section
// names and keys match regardless of letter case, values lose their surrounding blanks,
// and lines end with CR LF once rewritten.
std::optional<std::string> FindIniValue(const std::string& text, const std::string& section,
                                        const std::string& key);
// The text with key set to value in section: the key's line replaced, or a line added after
// the section's last entry, or the section appended at the end.
std::string WithIniValue(const std::string& text, const std::string& section,
                         const std::string& key, const std::string& value);

}  // namespace hushpane::fake
