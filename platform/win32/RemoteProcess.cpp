#include "platform/win32/RemoteProcess.h"

#include <utility>

#include "platform/win32/SystemFunction.h"

namespace hushpane::win32 {
namespace {

constexpr DWORD kMemoryRights = PROCESS_VM_OPERATION | PROCESS_VM_READ;
// Vista and later answer the bitness question with the limited right, which they grant to
// more callers; XP and Server 2003 refuse that right outright and know only the full one.
// https://learn.microsoft.com/en-us/windows/win32/procthread/process-security-and-access-rights
constexpr DWORD kAccessRights = kMemoryRights | PROCESS_QUERY_LIMITED_INFORMATION;
constexpr DWORD kOlderSystemsAccessRights = kMemoryRights | PROCESS_QUERY_INFORMATION;

using IsWow64ProcessFunction = BOOL(WINAPI*)(HANDLE, PBOOL);

// True for a process whose 32-bit code runs on a 64-bit system; nothing when that cannot be
// told.
std::optional<bool> RunsUnderWow64(HANDLE process) {
    // Server 2003 before SP1 lacks the function; every 64-bit Windows has it, so a system
    // without it runs no 64-bit process.
    // https://learn.microsoft.com/en-us/windows/win32/api/wow64apiset/nf-wow64apiset-iswow64process
    const auto isWow64Process =
        SystemFunction<IsWow64ProcessFunction>(L"kernel32.dll", "IsWow64Process");
    if (!isWow64Process) return false;
    BOOL wow64 = FALSE;
    if (!isWow64Process(process, &wow64)) return std::nullopt;
    return wow64 != FALSE;
}

bool SystemIs64Bit() {
    if constexpr (kSelfIs64Bit) return true;
    // Asked of ourselves, the question has no reason to fail.
    return RunsUnderWow64(GetCurrentProcess()).value_or(false);
}

std::size_t PageSize() {
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    return system.dwPageSize;
}

}  // namespace

RemoteAllocation::~RemoteAllocation() {
    if (address_) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
}

RemoteAllocation::RemoteAllocation(RemoteAllocation&& other) noexcept
    : process_(other.process_), address_(std::exchange(other.address_, nullptr)) {}

std::optional<RemoteProcess> RemoteProcess::Open(ProcessOpener openProcess, DWORD processId) {
    UniqueHandle process(openProcess(kAccessRights, FALSE, processId));
    // The refusal is not told apart by its error code, which differs between systems: where the
    // limited right was refused for another reason, the full one is refused too, at the cost of
    // one more call.
    if (!process) process.reset(openProcess(kOlderSystemsAccessRights, FALSE, processId));
    if (!process) return std::nullopt;
    return RemoteProcess(std::move(process));
}

bool RemoteProcess::Is64Bit() const {
    if (!SystemIs64Bit()) return false;
    // Should the question fail, a 64-bit system's answer is the safe one: a 32-bit build then
    // leaves the process alone rather than hand it addresses cut short.
    return !RunsUnderWow64(process_.get()).value_or(false);
}

std::uint64_t RemoteProcess::Reserve(std::size_t count) {
    // Reserved and committed in one call, so the process can be written into at once.
    // https://learn.microsoft.com/en-us/windows/win32/api/memoryapi/nf-memoryapi-virtualallocex
    void* address =
        VirtualAllocEx(process_.get(), nullptr, count, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (!address) return 0;
    allocations_.emplace_back(process_.get(), address);
    return reinterpret_cast<std::uintptr_t>(address);
}

std::size_t RemoteProcess::Read(std::uint64_t address, void* bytes, std::size_t count) const {
    if constexpr (sizeof(std::uintptr_t) < sizeof(std::uint64_t)) {
        if (address > UINTPTR_MAX) return 0;
    }
    const auto from = reinterpret_cast<const void*>(static_cast<std::uintptr_t>(address));
    SIZE_T read = 0;
    if (ReadProcessMemory(process_.get(), from, bytes, count, &read) || read > 0) return read;
    // ReadProcessMemory copies nothing when any part of the range is unmapped, so a text that
    // ends just before an unmapped page is read again up to that page's start.
    // https://learn.microsoft.com/en-us/windows/win32/api/memoryapi/nf-memoryapi-readprocessmemory
    const std::size_t page = PageSize();
    const std::size_t beforeNextPage = page - static_cast<std::size_t>(address % page);
    if (beforeNextPage >= count) return 0;
    if (!ReadProcessMemory(process_.get(), from, bytes, beforeNextPage, &read)) return 0;
    return read;
}

void RemoteProcess::LeaveReservedMemory() {
    for (RemoteAllocation& allocation : allocations_) allocation.Leave();
}

}  // namespace hushpane::win32
