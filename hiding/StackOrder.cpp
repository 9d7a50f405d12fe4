#include "hiding/StackOrder.h"

#include <algorithm>
#include <cstddef>

namespace hushpane {
namespace {

struct Placed {
    WindowHandle window;
    std::size_t position;
};

// Which of the windows, in wanted order, already stand in order: the longest run of rising
// stack positions (patience sorting, n log n).
std::vector<bool> InOrder(const std::vector<Placed>& placed) {
    std::vector<std::size_t> tails;  // per run length, the index that ends the best such run
    std::vector<std::size_t> previous(placed.size(), placed.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const auto longer = std::lower_bound(tails.begin(), tails.end(), placed[i].position,
                                             [&](std::size_t tail, std::size_t position) {
                                                 return placed[tail].position < position;
                                             });
        if (longer != tails.begin()) previous[i] = *(longer - 1);
        if (longer == tails.end()) {
            tails.push_back(i);
        } else {
            *longer = i;
        }
    }
    std::vector<bool> inOrder(placed.size(), false);
    for (std::size_t i = tails.empty() ? placed.size() : tails.back(); i < placed.size();
         i = previous[i]) {
        inOrder[i] = true;
    }
    return inOrder;
}

}  // namespace

std::vector<StackMove> MovesToRestoreOrder(const std::vector<WindowHandle>& wanted,
                                           const std::vector<WindowHandle>& stack) {
    std::vector<Placed> placed;
    for (const WindowHandle window : wanted) {
        const auto found = std::find(stack.begin(), stack.end(), window);
        if (found != stack.end()) {
            placed.push_back({window, static_cast<std::size_t>(found - stack.begin())});
        }
    }
    const std::vector<bool> inOrder = InOrder(placed);
    std::vector<StackMove> moves;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (inOrder[i]) continue;
        // Below the window that is to stand just above it; the first goes to the top.
        moves.push_back({placed[i].window, i == 0 ? kNoWindow : placed[i - 1].window});
    }
    return moves;
}

}  // namespace hushpane
