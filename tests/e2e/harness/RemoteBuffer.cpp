/*
 * Reserves a read-write block inside another process on construction and frees it on destruction,
 * with copies in and out checked against the size asked for. A failed open or reservation leaves
 * the address null, and each copy then returns false.
 */
#include "harness/RemoteBuffer.h"

namespace hushpane::e2e {

RemoteBuffer::RemoteBuffer(DWORD processId, std::size_t size)
    : process_(
          OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId)),
      size_(size) {
    if (!process_) return;
    address_ =
        VirtualAllocEx(process_.get(), nullptr, size_, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
}

RemoteBuffer::~RemoteBuffer() {
    // The destructor body runs before members are destroyed, so the process handle is still open
    // here. MEM_RELEASE requires a size of 0.
    if (address_) VirtualFreeEx(process_.get(), address_, 0, MEM_RELEASE);
}

bool RemoteBuffer::Write(const void* data, std::size_t size, std::size_t offset) const {
    if (!address_ || offset + size > size_) return false;
    SIZE_T written = 0;
    return WriteProcessMemory(process_.get(), address(offset), data, size, &written) &&
           written == size;
}

bool RemoteBuffer::Read(void* data, std::size_t size, std::size_t offset) const {
    if (!address_ || offset + size > size_) return false;
    SIZE_T read = 0;
    return ReadProcessMemory(process_.get(), address(offset), data, size, &read) && read == size;
}

}  // namespace hushpane::e2e
