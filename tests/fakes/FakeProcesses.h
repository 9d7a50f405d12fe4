#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/Processes.h"
#include "tests/fakes/CallLog.h"

namespace hushpane::fake {

// The memory of one fake process: blocks of bytes at addresses of their own, with unmapped
// space between them, so a read stops at a block's end as ReadProcessMemory stops at the end
// of what is mapped.
class FakeProcessMemory {
  public:
    explicit FakeProcessMemory(bool is64Bit);

    bool is64Bit;
    bool openable = true;
    bool reserveFails = false;
    // Reservations made and released over the whole test.
    int reserved = 0;
    int released = 0;
    int LiveReservations() const { return reserved - released; }

    // Puts bytes into a block of their own and returns its address.
    std::uint64_t Place(const std::vector<std::uint8_t>& bytes);
    // True when [address, address + count) lies inside one live reservation.
    bool IsReservedRange(std::uint64_t address, std::size_t count) const;
    // Overwrites bytes inside a block, which becomes readable in full again.
    void Write(std::uint64_t address, const std::vector<std::uint8_t>& bytes);
    // From then on, reads of the block holding address stop after its first `readable` bytes.
    void LimitReads(std::uint64_t address, std::size_t readable);

    std::uint64_t Reserve(std::size_t count);
    void Release(std::uint64_t address);
    std::size_t Read(std::uint64_t address, void* bytes, std::size_t count) const;

  private:
    struct Block {
        std::vector<std::uint8_t> bytes;
        std::size_t readable;
        bool reservation;
    };
    // The block whose bytes include address, or nullptr.
    const Block* BlockHolding(std::uint64_t address, std::uint64_t& start) const;
    Block* BlockHolding(std::uint64_t address, std::uint64_t& start);

    std::map<std::uint64_t, Block> blocks_;
    std::uint64_t nextAddress_;
};

// Processes by id. Opening one logs "open <id>"; closing it, which releases whatever was
// reserved through it, logs "close <id>".
class FakeProcesses : public Processes {
  public:
    explicit FakeProcesses(CallLog& log) : log_(log) {}

    bool selfIs64Bit = true;

    FakeProcessMemory& Add(std::uint32_t processId, bool is64Bit);
    // One added before.
    FakeProcessMemory& Memory(std::uint32_t processId) { return processes_.at(processId); }

    std::unique_ptr<RemoteProcess> Open(std::uint32_t processId) override;
    bool SelfIs64Bit() override { return selfIs64Bit; }

  private:
    CallLog& log_;
    std::map<std::uint32_t, FakeProcessMemory> processes_;
};

}  // namespace hushpane::fake
