// What one input event costs inside the hook procedure's decision, which runs on every key and
// mouse event desktop-wide. The system key state is a stand-in here, so the figures leave out
// the GetAsyncKeyState calls the real hook makes on key downs.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "hooklib/InputClassifier.h"
#include "hooklib/InputCodes.h"
#include "platform/VirtualKeys.h"

namespace {

using hushpane::kVkA;
using hushpane::hooklib::ClassifyMouse;
using hushpane::hooklib::InputClassifier;
using hushpane::hooklib::kKeyDownMessage;
using hushpane::hooklib::kKeyUpMessage;
using hushpane::hooklib::kMiddleButtonDownMessage;
using hushpane::hooklib::SystemKeyState;

constexpr std::uint32_t kMouseMoveMessage = 0x0200;

class AllKeysDown final : public SystemKeyState {
  public:
    bool IsKeyDown(std::uint32_t /*virtualKey*/) const override { return true; }
};

// A press and its release: two events, two reports (the press and its key-up).
void BM_KeyPressAndRelease(benchmark::State& state) {
    InputClassifier classifier;
    const AllKeysDown system;
    for (auto _ : state) {
        benchmark::DoNotOptimize(classifier.OnKey(kKeyDownMessage, kVkA, 0, system));
        benchmark::DoNotOptimize(classifier.OnKey(kKeyUpMessage, kVkA, 0, system));
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_KeyPressAndRelease);

// A held key: the auto-repeat that must be recognised and dropped.
void BM_KeyAutoRepeat(benchmark::State& state) {
    InputClassifier classifier;
    const AllKeysDown system;
    benchmark::DoNotOptimize(classifier.OnKey(kKeyDownMessage, kVkA, 0, system));
    for (auto _ : state) {
        benchmark::DoNotOptimize(classifier.OnKey(kKeyDownMessage, kVkA, 0, system));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_KeyAutoRepeat);

// Mouse moves are by far the most frequent events the mouse hook sees.
void BM_MouseEvents(benchmark::State& state) {
    std::uint32_t message = kMouseMoveMessage;
    for (auto _ : state) {
        benchmark::DoNotOptimize(message);
        benchmark::DoNotOptimize(ClassifyMouse(message));
        benchmark::DoNotOptimize(ClassifyMouse(kMiddleButtonDownMessage));
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_MouseEvents);

}  // namespace
