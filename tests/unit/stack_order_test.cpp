/*
 * Tests the moves that bring chosen windows back into a wanted order, top first, without touching
 * windows already in order relative to each other. One test pins the exact moves, the other plays
 * them out on every arrangement of a small stack.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "hiding/StackOrder.h"

namespace hushpane {
namespace {

using Handles = std::vector<WindowHandle>;
using Moves = std::vector<StackMove>;

struct OrderCase {
    const char* name;
    Handles wanted;
    Handles stack;
    Moves moves;
};

TEST(StackOrderTest, MovesOnlyTheWindowsOutOfOrderEachBelowTheOneThatShouldStandAboveIt) {
    // A move {window, above} puts window directly below above, or on top for kNoWindow. Reversed:
    // {3, 2, 1} becomes {1, 3, 2}, then {1, 2, 3}. Window 5 is wanted but not in the stack, so it
    // is skipped.
    const OrderCase cases[] = {
        {"already in order", {1, 2, 3}, {1, 2, 3}, {}},
        {"in order among others", {1, 2, 3}, {9, 1, 8, 2, 7, 3}, {}},
        {"reversed", {1, 2, 3}, {3, 2, 1}, {{1, kNoWindow}, {2, 1}}},
        {"the first sunk to the bottom", {1, 2, 3}, {2, 3, 1}, {{1, kNoWindow}}},
        {"a middle one raised to the top", {1, 2, 3, 4}, {3, 1, 2, 4}, {{3, 2}}},
        {"the last raised above a new window", {1, 2}, {2, 9, 1}, {{1, kNoWindow}}},
        {"a window closed meanwhile", {1, 5, 2}, {2, 1}, {{1, kNoWindow}}},
        {"nothing wanted", {}, {1, 2}, {}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MovesToRestoreOrder(c.wanted, c.stack), c.moves);
    }
}

TEST(StackOrderTest, TheMovesGiveTheWantedOrderWhateverTheStack) {
    // Every order of four windows among two others, played out as the system would.
    Handles stack = {1, 2, 3, 4, 8, 9};
    const Handles wanted = {1, 2, 3, 4};
    // next_permutation returns false after the descending order, so only an ascending start visits
    // all 720 arrangements.
    std::sort(stack.begin(), stack.end());
    do {
        Handles played = stack;
        for (const StackMove& move : MovesToRestoreOrder(wanted, played)) {
            played.erase(std::find(played.begin(), played.end(), move.window));
            // Looked up after the erase, which shifts positions and invalidates iterators.
            const auto at = move.above == kNoWindow
                                ? played.begin()
                                : std::find(played.begin(), played.end(), move.above) + 1;
            played.insert(at, move.window);
        }
        Handles ours;
        for (const WindowHandle window : played) {
            // Windows 8 and 9 are strangers and may end up anywhere.
            if (window < 8) ours.push_back(window);
        }
        ASSERT_EQ(ours, wanted);
    } while (std::next_permutation(stack.begin(), stack.end()));
}

}  // namespace
}  // namespace hushpane
