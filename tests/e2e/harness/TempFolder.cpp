#include "harness/TempFolder.h"

#include <windows.h>

#include <string>
#include <system_error>

namespace hushpane::e2e {
namespace {

// Tries further names when one is taken, e.g. by a crashed earlier run with a reused id.
constexpr int kNameAttempts = 100;

}  // namespace

TempFolder::TempFolder() {
    static unsigned serial = 0;
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) return;
    for (int attempt = 0; attempt < kNameAttempts && !created_; ++attempt) {
        path_ = base / (L"hushpane-e2e-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                        std::to_wstring(++serial));
        created_ = std::filesystem::create_directory(path_, error) && !error;
    }
}

TempFolder::~TempFolder() {
    if (!created_) return;
    // A program that was just terminated may still hold its files for a moment; a leftover
    // folder in the temporary folder is not worth failing a test over.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace hushpane::e2e
