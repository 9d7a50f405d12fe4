#pragma once

#include <windows.h>

#include <cstddef>

#include "platform/win32/Owners.h"

namespace hushpane::e2e {

// Memory reserved in another process, released again when the object goes away. Messages
// whose parameter points at a structure (a tab's rectangle, an item's text) only work across
// processes when the pointer is valid in the receiving one.
class RemoteBuffer {
  public:
    RemoteBuffer(DWORD processId, std::size_t size);
    ~RemoteBuffer();
    RemoteBuffer(const RemoteBuffer&) = delete;
    RemoteBuffer& operator=(const RemoteBuffer&) = delete;

    bool reserved() const { return address_ != nullptr; }
    // The buffer's start, or a place in it, as the other process sees it.
    void* address(std::size_t offset = 0) const {
        return static_cast<std::byte*>(address_) + offset;
    }

    bool Write(const void* data, std::size_t size, std::size_t offset = 0) const;
    bool Read(void* data, std::size_t size, std::size_t offset = 0) const;

  private:
    win32::UniqueHandle process_;
    std::size_t size_;
    void* address_ = nullptr;
};

}  // namespace hushpane::e2e
