/*
 * Plays the memory of other processes for code that opens a process, reserves space in it and
 * reads from it. Opening an id gives an object that forwards to that process's memory and
 * remembers what was reserved through it. Destroying that object releases those reservations,
 * unless they were deliberately left behind. The memory belongs to the map of processes, so its
 * blocks outlast each opening, and the opened objects must be gone before the map and the log are.
 */
#include "tests/fakes/FakeProcesses.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>

namespace hushpane::fake {
namespace {

// 64-bit processes get addresses above 4 GB, so an address cut to 32 bits anywhere on its way
// reads nothing instead of passing unnoticed.
constexpr std::uint64_t kFirstAddress32 = 0x00400000;
constexpr std::uint64_t kFirstAddress64 = 0x00007FF600000000;
// Blocks start on pages of their own with an unmapped page between them.
constexpr std::uint64_t kPageSize = 0x1000;

class FakeRemoteProcess : public RemoteProcess {
  public:
    FakeRemoteProcess(FakeProcessMemory& memory, CallLog& log, std::uint32_t processId)
        : memory_(memory), log_(log), processId_(processId) {
        log_.Add("open " + std::to_string(processId_));
    }
    ~FakeRemoteProcess() override {
        // Releasing comes before the log line, so by the time "close" is logged the reservations
        // are gone.
        for (std::uint64_t address : reservations_) memory_.Release(address);
        log_.Add("close " + std::to_string(processId_));
    }
    FakeRemoteProcess(const FakeRemoteProcess&) = delete;
    FakeRemoteProcess& operator=(const FakeRemoteProcess&) = delete;

    bool Is64Bit() override { return memory_.is64Bit; }
    std::uint64_t Reserve(std::size_t count) override {
        const std::uint64_t address = memory_.Reserve(count);
        // Address 0 means the reservation failed, so there is nothing to release later.
        if (address != 0) reservations_.push_back(address);
        return address;
    }
    std::size_t Read(std::uint64_t address, void* bytes, std::size_t count) override {
        return memory_.Read(address, bytes, count);
    }
    void LeaveReservedMemory() override {
        log_.Add("leave reserved in " + std::to_string(processId_));
        // Forgetting the addresses is what leaves the blocks in place: the destructor then finds
        // none to release, and LiveReservations goes on counting them.
        reservations_.clear();
    }

  private:
    FakeProcessMemory& memory_;
    CallLog& log_;
    std::uint32_t processId_;
    std::vector<std::uint64_t> reservations_;
};

}  // namespace

FakeProcessMemory::FakeProcessMemory(bool is64Bit)
    : is64Bit(is64Bit), nextAddress_(is64Bit ? kFirstAddress64 : kFirstAddress32) {}

std::uint64_t FakeProcessMemory::Place(const std::vector<std::uint8_t>& bytes) {
    const std::uint64_t address = nextAddress_;
    blocks_[address] = Block{bytes, bytes.size(), false};
    const std::uint64_t pages = (bytes.size() + kPageSize - 1) / kPageSize;
    // The extra page is the unmapped gap. A block of 0x1001 bytes fills two pages and moves the
    // next address on by 0x3000, so after a first block at 0x00400000 the next starts at
    // 0x00403000. Addresses are not reused after a release, so a stale one finds no block.
    nextAddress_ += (pages + 1) * kPageSize;
    return address;
}

bool FakeProcessMemory::IsReservedRange(std::uint64_t address, std::size_t count) const {
    std::uint64_t start = 0;
    const Block* block = BlockHolding(address, start);
    // The end may touch the block's end but not pass it: in a 16-byte reservation, 8 bytes from
    // offset 8 fit and 9 do not.
    return block && block->reservation && address + count <= start + block->bytes.size();
}

void FakeProcessMemory::Write(std::uint64_t address, const std::vector<std::uint8_t>& bytes) {
    std::uint64_t start = 0;
    Block* block = BlockHolding(address, start);
    if (!block) return;
    const std::size_t at = address - start;
    // Bytes past the block's end are dropped: writing 10 bytes at offset 12 of a 16-byte block
    // stores the first 4.
    std::copy_n(bytes.begin(), std::min(bytes.size(), block->bytes.size() - at),
                block->bytes.begin() + static_cast<std::ptrdiff_t>(at));
    block->readable = block->bytes.size();
}

void FakeProcessMemory::LimitReads(std::uint64_t address, std::size_t readable) {
    std::uint64_t start = 0;
    // The limit counts from the block's start, not from address. Passing an address at offset 8
    // with a limit of 4 makes a read at that address return 0.
    if (Block* block = BlockHolding(address, start)) block->readable = readable;
}

std::uint64_t FakeProcessMemory::Reserve(std::size_t count) {
    if (reserveFails) return 0;
    const std::uint64_t address = Place(std::vector<std::uint8_t>(count, 0));
    // Place marks blocks as plain data, so the flag is set afterwards; IsReservedRange accepts
    // only flagged blocks.
    blocks_[address].reservation = true;
    ++reserved;
    return address;
}

void FakeProcessMemory::Release(std::uint64_t address) {
    // Counts only when a block was really removed, so releasing the same address twice adds one.
    if (blocks_.erase(address) != 0) ++released;
}

std::size_t FakeProcessMemory::Read(std::uint64_t address, void* bytes, std::size_t count) const {
    std::uint64_t start = 0;
    const Block* block = BlockHolding(address, start);
    if (!block) return 0;
    const std::size_t at = address - start;
    if (at >= block->readable) return 0;
    // A short read returns what there is: with 10 readable bytes, asking for 8 at offset 4 copies
    // 6.
    const std::size_t copied = std::min(count, block->readable - at);
    std::memcpy(bytes, block->bytes.data() + at, copied);
    return copied;
}

const FakeProcessMemory::Block* FakeProcessMemory::BlockHolding(std::uint64_t address,
                                                                std::uint64_t& start) const {
    // upper_bound finds the first block starting beyond address, so the one before it is the only
    // block that could contain it. The size check then rules out addresses in the gap after that
    // block; start has been set by then, so it means something only with a non-null result.
    const auto after = blocks_.upper_bound(address);
    if (after == blocks_.begin()) return nullptr;
    const auto block = std::prev(after);
    start = block->first;
    return address < start + block->second.bytes.size() ? &block->second : nullptr;
}

FakeProcessMemory::Block* FakeProcessMemory::BlockHolding(std::uint64_t address,
                                                          std::uint64_t& start) {
    // The cast to const selects the other overload; without it this function would call itself
    // without end.
    return const_cast<Block*>(std::as_const(*this).BlockHolding(address, start));
}

FakeProcessMemory& FakeProcesses::Add(std::uint32_t processId, bool is64Bit) {
    // Adding an id again replaces its memory with an empty one and resets its counters. The
    // returned reference stays valid while other processes are added, since map entries do not
    // move.
    return processes_.insert_or_assign(processId, FakeProcessMemory(is64Bit)).first->second;
}

std::unique_ptr<RemoteProcess> FakeProcesses::Open(std::uint32_t processId) {
    const auto process = processes_.find(processId);
    if (process == processes_.end() || !process->second.openable) {
        log_.Add("open " + std::to_string(processId) + " refused");
        return nullptr;
    }
    return std::make_unique<FakeRemoteProcess>(process->second, log_, processId);
}

}  // namespace hushpane::fake
