/*
 * Marks the pixels around a shape by filling inwards from the image's edge. Open edge pixels seed
 * a stack; each one popped is widened to a full horizontal span, marked, and used to find open
 * runs in the rows above and below. The marks double as the visited set, so the fill ends once no
 * open pixel is left on the stack.
 */
#include "widgets/stickers/StickerFloodFill.h"

#include <utility>

namespace StickerFloodFill {

std::vector<std::uint8_t> exterior(const std::vector<std::uint8_t> &alpha, int width, int height)
{
    if (width < 1 || height < 1 || alpha.size() != std::size_t(width) * std::size_t(height))
        return {};
    std::vector<std::uint8_t> marks(alpha.size(), 0);
    const auto index = [width](int x, int y) {
        return std::size_t(y) * std::size_t(width) + std::size_t(x);
    };
    const auto open = [&](int x, int y) {
        const std::size_t i = index(x, y);
        return marks[i] == 0 && alpha[i] <= passableAlpha;
    };

    std::vector<std::pair<int, int>> stack;
    const auto seed = [&](int x, int y) {
        if (open(x, y))
            stack.emplace_back(x, y);
    };
    for (int x = 0; x < width; ++x)
        seed(x, 0);
    // A single row or column is its own opposite edge and is seeded once.
    if (height > 1)
        for (int x = 0; x < width; ++x)
            seed(x, height - 1);
    for (int y = 1; y < height - 1; ++y) {
        seed(0, y);
        if (width > 1)
            seed(width - 1, y);
    }

    // Pushes the first open pixel of every open run of a row over the span.
    const auto pushRuns = [&](int y, int from, int to) {
        // For a span of 2 to 6 with columns 2, 3 and 5 open, this pushes 2 and 5. A run that
        // reaches beyond the span is completed when its pixel is popped.
        bool inRun = false;
        for (int x = from; x <= to; ++x) {
            const bool isOpen = open(x, y);
            if (isOpen && !inRun)
                stack.emplace_back(x, y);
            inRun = isOpen;
        }
    };

    while (!stack.empty()) {
        const auto [sx, y] = stack.back();
        stack.pop_back();
        // Another span may have marked this pixel since it was pushed.
        if (!open(sx, y))
            continue;
        int left = sx;
        while (left > 0 && open(left - 1, y))
            --left;
        int right = left;
        while (right < width && open(right, y)) {
            marks[index(right, y)] = 255;
            ++right;
        }
        // The loop stops one past the last marked pixel, and pushRuns takes an inclusive end.
        --right;
        if (y > 0)
            pushRuns(y - 1, left, right);
        if (y + 1 < height)
            pushRuns(y + 1, left, right);
    }
    return marks;
}

} // namespace StickerFloodFill
