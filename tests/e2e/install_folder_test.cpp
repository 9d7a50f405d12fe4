// The program finds its hook library beside itself whatever its folder is called and wherever
// it is started from.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "harness/Files.h"
#include "harness/HushpaneProgram.h"
#include "platform/win32/Utf.h"

namespace hushpane::e2e {
namespace {

// Deep, with names in Chinese and in accented Latin letters. Wine starts no program whose path
// is longer than MAX_PATH, so the path stays just below it.
std::filesystem::path LongNonAsciiFolders() {
    std::filesystem::path folders;
    for (int level = 0; level < 6; ++level) {
        folders /= L"隐藏程序 Dossier Épuré " + std::to_wstring(level) + L" 很长的文件夹名字";
    }
    return folders;
}

TEST(InstallFolderTest, StartsFromALongNonAsciiFolderWhenStartedFromAnother) {
    const HushpaneInstall install(HookLibrary::Real, LongNonAsciiFolders());
    ASSERT_TRUE(install.problem().empty()) << win32::Narrow(install.problem());
    const TempFolder elsewhere;
    ASSERT_TRUE(elsewhere.created());

    HushpaneProcess hushpane(install, elsewhere.path());
    ASSERT_TRUE(hushpane.process().started())
        << "CreateProcess error " << hushpane.process().startError();
    EXPECT_TRUE(hushpane.WaitUntilInNotificationArea())
        << "start-up did not end in the notification area";
}

}  // namespace
}  // namespace hushpane::e2e
