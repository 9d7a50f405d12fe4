#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace hushpane {

// Another process, opened for reading its memory and reserving memory inside it. Whatever was
// reserved is released, and the handle closed, when the object is destroyed.
class RemoteProcess {
  public:
    virtual ~RemoteProcess() = default;

    // True when the process runs 64-bit code (its pointers are 8 bytes).
    virtual bool Is64Bit() = 0;
    // Reserves count bytes of committed read-write memory inside the process; 0 on failure.
    virtual std::uint64_t Reserve(std::size_t count) = 0;
    // Copies up to count bytes from address; returns the number actually copied.
    virtual std::size_t Read(std::uint64_t address, void* bytes, std::size_t count) = 0;
    // The process may still write into what was reserved (a request that fills it got no
    // answer in time): it stays reserved when this object goes, rather than be freed under
    // the process's hands.
    virtual void LeaveReservedMemory() = 0;
};

class Processes {
  public:
    virtual ~Processes() = default;

    // nullptr when the process cannot be opened.
    virtual std::unique_ptr<RemoteProcess> Open(std::uint32_t processId) = 0;
    // True when this program's own pointers are 8 bytes.
    virtual bool SelfIs64Bit() = 0;
};

}  // namespace hushpane
