// The few pieces of the C++ runtime that code built without exceptions and RTTI still calls:
// allocation, and the standard headers' reports of impossible sizes and empty std::function
// calls. Defining them here lets the shipped files link no libstdc++ at all, which keeps them
// small and keeps that library's Vista-only imports out of a program that must load on XP.
//
// Every failure here is either memory exhausted or a bug; with no exceptions to carry it, the
// program ends at once, as an uncaught exception would have ended it.

#include <cstdlib>
#include <new>

namespace {

[[noreturn]] void EndProgram() {
    std::abort();
}

void* Allocate(std::size_t size) {
    // malloc(0) may return null, which operator new must not.
    if (void* memory = std::malloc(size != 0 ? size : 1)) return memory;
    EndProgram();
}

}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}

void* operator new[](std::size_t size) {
    return Allocate(size);
}

void* operator new(std::size_t size, const std::nothrow_t& /*unused*/) noexcept {
    return std::malloc(size != 0 ? size : 1);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

// The names below are the ones the standard headers call; they are reserved to the
// implementation, which is exactly what this file stands in for.
// NOLINTBEGIN(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp,cert-dcl58-cpp)
namespace std {

const nothrow_t nothrow{};

void __throw_bad_alloc() {
    EndProgram();
}

void __throw_bad_array_new_length() {
    EndProgram();
}

void __throw_length_error(const char* /*unused*/) {
    EndProgram();
}

void __throw_logic_error(const char* /*unused*/) {
    EndProgram();
}

void __throw_out_of_range_fmt(const char* /*unused*/, ...) {
    EndProgram();
}

void __throw_bad_function_call() {
    EndProgram();
}

}  // namespace std

extern "C" void __cxa_pure_virtual() {
    EndProgram();
}
// NOLINTEND(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp,cert-dcl58-cpp)
