/*
 * Copies the default settings into a fresh install before starting Hushpane there.
 */
#include "DefaultHushpane.h"

#include <filesystem>
#include <system_error>

#include "harness/Paths.h"

namespace hushpane::bench {
namespace {

constexpr wchar_t kSettingsFile[] = L"Uenroll.dat";

std::wstring CopySettings(const e2e::HushpaneInstall& install) {
    if (!install.problem().empty()) return install.problem();
    std::error_code error;
    // Without an overwrite option, a file already there counts as an error.
    std::filesystem::copy_file(e2e::ProgramFolder() / kSettingsFile,
                               install.folder() / kSettingsFile, error);
    return error ? L"could not copy " + (e2e::ProgramFolder() / kSettingsFile).wstring() : L"";
}

}  // namespace

// Members initialise in the header's order, so install_ exists before CopySettings reads it.
DefaultHushpane::DefaultHushpane() : problem_(CopySettings(install_)), process_(install_) {}

}  // namespace hushpane::bench
