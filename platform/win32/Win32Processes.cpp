#include "platform/win32/Win32Processes.h"

#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/win32/Owners.h"
#include "platform/win32/SystemFunction.h"

namespace hushpane::win32 {
namespace {

constexpr DWORD kMemoryRights = PROCESS_VM_OPERATION | PROCESS_VM_READ;
// Vista and later answer the bitness question with the limited right, which they grant to
// more callers; XP and Server 2003 refuse that right outright and know only the full one.
constexpr DWORD kAccessRights = kMemoryRights | PROCESS_QUERY_LIMITED_INFORMATION;
constexpr DWORD kOlderSystemsAccessRights = kMemoryRights | PROCESS_QUERY_INFORMATION;

using ProcessHandle = win32::UniqueHandle;
using IsWow64ProcessFunction = BOOL(WINAPI*)(HANDLE, PBOOL);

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

// True for a process whose 32-bit code runs on a 64-bit system; nothing when that cannot be
// told.
std::optional<bool> RunsUnderWow64(HANDLE process) {
    // Server 2003 before SP1 lacks the function; every 64-bit Windows has it, so a system
    // without it runs no 64-bit process.
    const auto isWow64Process =
        SystemFunction<IsWow64ProcessFunction>(L"kernel32.dll", "IsWow64Process");
    if (!isWow64Process) return false;
    BOOL wow64 = FALSE;
    if (!isWow64Process(process, &wow64)) return std::nullopt;
    return wow64 != FALSE;
}

bool SystemIs64Bit() {
#ifdef _WIN64
    return true;
#else
    // Asked of ourselves, the question has no reason to fail.
    return RunsUnderWow64(GetCurrentProcess()).value_or(false);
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
        if (!SystemIs64Bit()) return false;
        // Should the question fail, a 64-bit system's answer is the safe one: a 32-bit build
        // then leaves the process alone rather than hand it addresses cut short.
        return !RunsUnderWow64(process_.get()).value_or(false);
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
    ProcessHandle process(openProcess_(kAccessRights, FALSE, processId));
    // The refusal is not told apart by its error code, which differs between systems: where the
    // limited right was refused for another reason, the full one is refused too, at the cost of
    // one more call.
    if (!process) process.reset(openProcess_(kOlderSystemsAccessRights, FALSE, processId));
    if (!process) return nullptr;
    return std::make_unique<Win32RemoteProcess>(std::move(process));
}

bool Win32Processes::SelfIs64Bit() {
    return sizeof(void*) == sizeof(std::uint64_t);
}

}  // namespace hushpane::win32
