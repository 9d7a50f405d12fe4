#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/win32/Owners.h"

namespace hushpane::win32 {

// OpenProcess's shape: processes are opened through one of these, so a test can hand in one
// that refuses rights as an older Windows does.
using ProcessOpener = HANDLE(WINAPI*)(DWORD access, BOOL inheritHandle, DWORD processId);

// Memory reserved inside another process, released when this goes.
class RemoteAllocation {
  public:
    RemoteAllocation(HANDLE process, void* address) : process_(process), address_(address) {}
    ~RemoteAllocation();
    RemoteAllocation(RemoteAllocation&& other) noexcept;
    RemoteAllocation(const RemoteAllocation&) = delete;
    RemoteAllocation& operator=(const RemoteAllocation&) = delete;
    RemoteAllocation& operator=(RemoteAllocation&&) = delete;

    // The memory stays reserved in the process until it ends.
    void Leave() { address_ = nullptr; }

  private:
    HANDLE process_;
    void* address_;
};

// Another process, opened for reading its memory and reserving memory inside it. Whatever was
// reserved is released, and the handle closed, when the object is destroyed.
class RemoteProcess {
  public:
    // Opened with only the rights the notification-area pass needs: reserving and releasing
    // memory, reading it, and asking the process's bitness. Nothing when it cannot be opened.
    static std::optional<RemoteProcess> Open(ProcessOpener openProcess, DWORD processId);

    // True when the process runs 64-bit code (its pointers are 8 bytes).
    bool Is64Bit() const;
    // Reserves count bytes of committed read-write memory inside the process; 0 on failure.
    std::uint64_t Reserve(std::size_t count);
    // Copies up to count bytes from address; returns the number actually copied.
    std::size_t Read(std::uint64_t address, void* bytes, std::size_t count) const;
    // The process may still write into what was reserved (a request that fills it got no
    // answer in time): it stays reserved when this object goes, rather than be freed under
    // the process's hands.
    void LeaveReservedMemory();

  private:
    explicit RemoteProcess(UniqueHandle process) : process_(std::move(process)) {}

    // Declared first so that it is closed last, after the memory reserved through it.
    UniqueHandle process_;
    std::vector<RemoteAllocation> allocations_;
};

// True when this program's own pointers are 8 bytes.
inline constexpr bool kSelfIs64Bit = sizeof(void*) == sizeof(std::uint64_t);

}  // namespace hushpane::win32
