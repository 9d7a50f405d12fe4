#pragma once

// The program installed with the settings file it ships with, started, and brought out of the
// notification area by a double-click on its icon, its main window ready for the mouse and
// keyboard.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "harness/Files.h"
#include "harness/HushpaneProgram.h"
#include "harness/Input.h"
#include "harness/NotificationIcon.h"
#include "harness/Paths.h"
#include "harness/ProgramFacts.h"
#include "harness/SettingsWindow.h"
#include "harness/SettingsWindowFacts.h"
#include "harness/Wait.h"
#include "platform/win32/Utf.h"

namespace hushpane::e2e {

class SettingsWindowTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(install_.problem().empty()) << win32::Narrow(install_.problem());
        // The program only ever writes into a settings file that is there, so it must be in
        // place before the start.
        std::error_code error;
        std::filesystem::copy_file(ProgramFolder() / settings_file::kBinaryName, SettingsFile(),
                                   error);
        ASSERT_FALSE(error) << "could not copy the default settings file: " << error.message();
        const std::optional<std::string> shipped = ReadFileBytes(SettingsFile());
        ASSERT_TRUE(shipped);
        shippedSettings_ = *shipped;
        if (const std::string atStart = SettingsAtStart(); atStart != shippedSettings_) {
            ASSERT_TRUE(CreateFileWithBytes(SettingsFile(), atStart));
        }

        hushpane_ = std::make_unique<HushpaneProcess>(install_);
        ASSERT_TRUE(hushpane_->process().started())
            << "CreateProcess error " << hushpane_->process().startError();
        ASSERT_TRUE(hushpane_->WaitUntilInNotificationArea())
            << "the main window did not go to the notification area after start-up";
        RestoreFromIcon();
        if (HasFatalFailure()) return;
        const std::string missing = SettingsWindow::Find(hushpane_->MainWindow(), window_);
        ASSERT_EQ(missing, "") << "controls not found";
    }

    // What the settings file holds when the program starts: the shipped one unless a test
    // says otherwise.
    virtual std::string SettingsAtStart() const { return shippedSettings_; }

    std::filesystem::path SettingsFile() const {
        return install_.program().parent_path() / settings_file::kBinaryName;
    }
    std::filesystem::path IniFile() const {
        return install_.program().parent_path() / settings_file::kIniName;
    }

    // Waits until the file holds exactly these bytes; a failure says how it differs.
    static void ExpectFileBecomes(const std::filesystem::path& file, const std::string& bytes) {
        std::optional<std::string> actual;
        EXPECT_TRUE(WaitUntil([&] { return (actual = ReadFileBytes(file)) == bytes; }))
            << file.filename().string() << ": " << DescribeDifferences(actual, bytes);
    }

    // Writes a 32-bit number into a settings file's bytes as the program stores it.
    static void SetNumber(std::string& bytes, std::size_t position, std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (std::size_t i = 0; i < sizeof(bits); ++i) {
            bytes.at(position + i) = static_cast<char>((bits >> (8 * i)) & 0xFF);
        }
    }

    // Quits as a user does: a right-click on the icon, then the menu's access key for
    // 退出(&Q); the program must end normally.
    void QuitFromIconMenu() {
        ASSERT_NE(OpenIconMenu(hushpane_->process().id()), nullptr)
            << "right-clicking the icon opened no menu";
        QuitFromOpenMenu();
    }
    // The same with the menu already open.
    void QuitFromOpenMenu() {
        ASSERT_TRUE(TapKey(kQuitKey));
        EXPECT_EQ(hushpane_->process().WaitForExit(), kNormalExitCode);
    }

    std::string shippedSettings_;
    HushpaneInstall install_{HookLibrary::Real};
    std::unique_ptr<HushpaneProcess> hushpane_;
    SettingsWindow window_;

  private:
    static constexpr WORD kQuitKey = 'Q';

    void RestoreFromIcon() {
        const std::optional<POINT> icon = OnlyNotificationIcon();
        ASSERT_TRUE(icon) << "no taskbar on screen";
        ASSERT_TRUE(MoveMouseTo(*icon));
        ASSERT_TRUE(DoubleClickLeft());
        ASSERT_TRUE(WaitUntil([&] {
            const HWND window = hushpane_->MainWindow();
            return window != nullptr && IsWindowVisible(window) && !IsIconic(window) &&
                   GetForegroundWindow() == window;
        })) << "double-clicking the icon did not bring the main window to the front";
    }
};

}  // namespace hushpane::e2e
