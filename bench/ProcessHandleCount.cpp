#include "ProcessHandleCount.h"

#include <winternl.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace hushpane::bench {
namespace {

// The system's list of every open handle (SystemHandleInformation), which the MinGW headers
// do not declare. Wine's process list has a HandleCount too, but there it is the size of the
// process's handle table, which only grows in steps of many handles.
constexpr auto kSystemHandleInformation = static_cast<SYSTEM_INFORMATION_CLASS>(16);
constexpr NTSTATUS kInfoLengthMismatch = static_cast<NTSTATUS>(0xC0000004);

struct HandleEntry {
    ULONG ownerProcessId;
    BYTE objectType;
    BYTE flags;
    USHORT value;
    PVOID object;
    ULONG access;
};

struct HandleList {
    ULONG count;
    HandleEntry entries[1];
};

// The list grows between the call that sizes it and the one that fills it; room to spare
// saves a round.
constexpr std::size_t kFirstGuessBytes = 1 << 20;
constexpr int kAttempts = 8;

}  // namespace

std::optional<unsigned long> HandleCountOf(DWORD processId) {
    std::vector<std::byte> buffer(kFirstGuessBytes);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        ULONG needed = 0;
        const NTSTATUS status = NtQuerySystemInformation(
            kSystemHandleInformation, buffer.data(), static_cast<ULONG>(buffer.size()), &needed);
        if (status == kInfoLengthMismatch) {
            buffer.resize(std::max<std::size_t>(buffer.size() * 2, needed));
            continue;
        }
        if (!NT_SUCCESS(status)) return std::nullopt;
        const auto* list = reinterpret_cast<const HandleList*>(buffer.data());
        unsigned long count = 0;
        for (ULONG i = 0; i < list->count; ++i) {
            if (list->entries[i].ownerProcessId == processId) ++count;
        }
        return count;
    }
    return std::nullopt;
}

}  // namespace hushpane::bench
