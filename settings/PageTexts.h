#pragma once

// The settings pages' own texts, UTF-8.
namespace hushpane::texts {

inline constexpr const char* kFileNotFound = "文件没找到";
inline constexpr const char* kInvalidWebAddress = "输入的网址无效!";
// Shown in the hotkey box while no combination is set.
inline constexpr const char* kNoHotkey = "无";

}  // namespace hushpane::texts
