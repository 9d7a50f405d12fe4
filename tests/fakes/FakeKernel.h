#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/Kernel.h"

namespace hushpane::fake {

class FakeKernel : public Kernel {
  public:
    bool mutexExists = false;
    std::string executablePath = "C:\\Program Files\\Hushpane\\Hushpane.exe";
    // Empty: the current directory cannot be read.
    std::string currentDirectory = "C:\\Users\\Public\\Documents";

    bool CreateSingleInstanceMutex(const char* /*name*/) override {
        if (mutexExists) return false;
        mutexExists = true;
        return true;
    }
    std::string ExecutablePath() override { return executablePath; }
    std::string CurrentDirectory() override { return currentDirectory; }

    std::uint32_t processId = 700;
    // The processes running now, by id, with their start times; this one among them.
    std::map<std::uint32_t, std::uint64_t> running = {{700, 7000}};
    std::uint32_t CurrentProcessId() override { return processId; }
    std::optional<std::uint64_t> ProcessStartTime(std::uint32_t id) override {
        const auto process = running.find(id);
        if (process == running.end()) return std::nullopt;
        return process->second;
    }
};

}  // namespace hushpane::fake
