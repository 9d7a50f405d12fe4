/*
 * Runs the shell and mixer adapters against the real system. A batch file opened as a document
 * proves it ran by writing a marker file, and muting without a sound device must leave the saved
 * volume as it was.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "hiding/VolumeMuter.h"
#include "platform/win32/Win32Mixer.h"
#include "platform/win32/Win32Shell.h"

namespace hushpane {
namespace {

// GetTempPathA ends the path with a backslash, so file names can be appended directly.
std::string TempFolder() {
    char path[MAX_PATH];
    GetTempPathA(MAX_PATH, path);
    return path;
}

// Polls because the opened program runs on its own: 100 tries 50 ms apart, about five seconds
// before giving up.
bool WaitForFile(const std::string& path) {
    for (int i = 0; i < 100; ++i) {
        if (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

TEST(Win32ShellTest, OpensADocumentWithItsAssociatedProgram) {
    const std::string folder = TempFolder();
    const std::string marker = folder + "hushpane-opened.txt";
    const std::string script = folder + "hushpane-open.cmd";
    // A marker left by an earlier run would pass the test without the script running.
    DeleteFileA(marker.c_str());
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the shell opens it.
    std::ofstream(script) << "@echo opened> \"" << marker << "\"\r\n";

    win32::Win32Shell shell;
    shell.OpenDocument(0, script);
    EXPECT_TRUE(WaitForFile(marker));
    DeleteFileA(marker.c_str());
    DeleteFileA(script.c_str());
}

TEST(Win32MixerTest, WithoutADeviceMutingDoesNothing) {
    // The test prefix has no sound device, as on a machine without a sound card.
    win32::Win32Mixer mixer;
    EXPECT_EQ(mixer.OpenMasterVolume(), nullptr);
    VolumeMuter muter(mixer, [] {});
    std::uint32_t saved = 0;
    muter.Mute(saved);
    muter.PutSavedVolumeBack(saved);
    EXPECT_EQ(saved, 0u);
}

}  // namespace
}  // namespace hushpane
