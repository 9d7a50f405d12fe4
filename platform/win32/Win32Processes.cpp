#include "platform/win32/Win32Processes.h"

#include <windows.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace hushpane::win32 {
namespace {

constexpr DWORD kAccessRights =
    PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_QUERY_LIMITED_INFORMATION;

struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using ProcessHandle = std::unique_ptr<void, HandleCloser>;

// Memory reserved inside another process, released when this goes.
class RemoteAllocation {
  public:
    RemoteAllocation(HANDLE process, void* address) : process_(process), address_(address) {}
    ~RemoteAllocation() {
        if (address_) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
    }
    // The memory stays reserved in the process until it ends.
    void Leave() { address_ = nullptr; }
    RemoteAllocation(RemoteAllocation&& other) noexcept
        : process_(other.process_), address_(std::exchange(other.address_, nullptr)) {}
    RemoteAllocation(const RemoteAllocation&) = delete;
    RemoteAllocation& operator=(const RemoteAllocation&) = delete;
    RemoteAllocation& operator=(RemoteAllocation&&) = delete;

  private:
    HANDLE process_;
    void* address_;
};

bool SystemIs64Bit() {
#ifdef _WIN64
    return true;
#else
    BOOL wow64 = FALSE;
    return IsWow64Process(GetCurrentProcess(), &wow64) && wow64;
#endif
}

std::size_t PageSize() {
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    return system.dwPageSize;
}

class Win32RemoteProcess : public RemoteProcess {
  public:
    explicit Win32RemoteProcess(ProcessHandle process) : process_(std::move(process)) {}

    bool Is64Bit() override {
        BOOL wow64 = FALSE;
        // Should the question fail, a 64-bit system's answer is the safe one: a 32-bit build
        // then leaves the process alone rather than hand it addresses cut short.
        if (!IsWow64Process(process_.get(), &wow64)) return SystemIs64Bit();
        return SystemIs64Bit() && !wow64;
    }

    std::uint64_t Reserve(std::size_t count) override {
        void* address = VirtualAllocEx(process_.get(), nullptr, count, MEM_COMMIT | MEM_RESERVE,
                                       PAGE_READWRITE);
        if (!address) return 0;
        allocations_.emplace_back(process_.get(), address);
        return reinterpret_cast<std::uintptr_t>(address);
    }

    std::size_t Read(std::uint64_t address, void* bytes, std::size_t count) override {
        if constexpr (sizeof(std::uintptr_t) < sizeof(std::uint64_t)) {
            if (address > UINTPTR_MAX) return 0;
        }
        const auto from = reinterpret_cast<const void*>(static_cast<std::uintptr_t>(address));
        SIZE_T read = 0;
        if (ReadProcessMemory(process_.get(), from, bytes, count, &read) || read > 0) return read;
        // ReadProcessMemory copies nothing when any part of the range is unmapped, so a text
        // that ends just before an unmapped page is read again up to that page's start.
        const std::size_t page = PageSize();
        const std::size_t beforeNextPage = page - static_cast<std::size_t>(address % page);
        if (beforeNextPage >= count) return 0;
        if (!ReadProcessMemory(process_.get(), from, bytes, beforeNextPage, &read)) return 0;
        return read;
    }

    void LeaveReservedMemory() override {
        for (RemoteAllocation& allocation : allocations_) allocation.Leave();
    }

  private:
    // Declared first so that it is closed last, after the memory reserved through it.
    ProcessHandle process_;
    std::vector<RemoteAllocation> allocations_;
};

}  // namespace

std::unique_ptr<RemoteProcess> Win32Processes::Open(std::uint32_t processId) {
    ProcessHandle process(OpenProcess(kAccessRights, FALSE, processId));
    if (!process) return nullptr;
    return std::make_unique<Win32RemoteProcess>(std::move(process));
}

bool Win32Processes::SelfIs64Bit() {
    return sizeof(void*) == sizeof(std::uint64_t);
}

}  // namespace hushpane::win32
