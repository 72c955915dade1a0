// The painted-time yardstick of bench/startup.sh: grabs the whole screen once a frame (60 times a
// second) from the framebuffer file of Xvfb -fbdir, and prints one line for every grab that
// differs from the grab before it:
//   MICROSECONDS PIXELS LEFT TOP RIGHT BOTTOM
// (the wall clock, as bash's EPOCHREALTIME; how many pixels changed and the box around them).
// A change no more than a few pixels wide is a text cursor blinking, not a paint: the screen
// counts as still through it. It ends once QUIET_MS pass without a change after START_US, or at
// DEADLINE_US.
//   screen-changes FRAMEBUFFER START_US QUIET_MS DEADLINE_US
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::system_clock;

// The widest a text cursor is drawn.
constexpr int cursorWidth = 4;

long long nowUs()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch())
        .count();
}

std::uint32_t bigEndianWord(const unsigned char *header, int index)
{
    const unsigned char *word = header + 4 * index;
    return std::uint32_t(word[0]) << 24 | std::uint32_t(word[1]) << 16 |
           std::uint32_t(word[2]) << 8 | std::uint32_t(word[3]);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: screen-changes FRAMEBUFFER START_US QUIET_MS DEADLINE_US\n");
        return 2;
    }
    const long long startUs = std::atoll(argv[2]), quietUs = std::atoll(argv[3]) * 1000;
    const long long deadlineUs = std::atoll(argv[4]);
    const int file = open(argv[1], O_RDONLY);
    struct stat status{};
    if (file < 0 || fstat(file, &status) != 0 || status.st_size < 100) {
        std::perror(argv[1]);
        return 1;
    }
    const auto *mapped = static_cast<const unsigned char *>(
        mmap(nullptr, std::size_t(status.st_size), PROT_READ, MAP_SHARED, file, 0));
    if (mapped == MAP_FAILED) {
        std::perror("mmap");
        return 1;
    }
    // The xwd header: its size, the height, the bits a pixel, the bytes a line, the colours.
    const std::size_t headerSize = bigEndianWord(mapped, 0);
    const int height = int(bigEndianWord(mapped, 5));
    const int pixelBytes = int(bigEndianWord(mapped, 11)) / 8;
    const std::size_t lineBytes = bigEndianWord(mapped, 12);
    const std::size_t pixelsAt = headerSize + 12 * std::size_t(bigEndianWord(mapped, 19));
    if (pixelBytes != 4 ||
        pixelsAt + lineBytes * std::size_t(height) > std::size_t(status.st_size)) {
        std::fprintf(stderr, "%s: not a 32-bit framebuffer\n", argv[1]);
        return 1;
    }
    const int width = int(lineBytes / 4);
    const std::size_t frameBytes = lineBytes * std::size_t(height);
    std::vector<std::uint32_t> previous(frameBytes / 4), grab(frameBytes / 4);
    std::memcpy(previous.data(), mapped + pixelsAt, frameBytes);

    const auto frame = std::chrono::microseconds(16667);
    auto next = Clock::now();
    long long lastChangeUs = 0;
    for (;;) {
        next += frame;
        std::this_thread::sleep_until(next);
        const long long grabbedUs = nowUs();
        std::memcpy(grab.data(), mapped + pixelsAt, frameBytes);
        if (std::memcmp(grab.data(), previous.data(), frameBytes) != 0) {
            long long pixels = 0;
            int left = width, top = height, right = -1, bottom = -1;
            for (int y = 0; y < height; ++y) {
                const std::uint32_t *now = grab.data() + std::size_t(y) * width;
                const std::uint32_t *before = previous.data() + std::size_t(y) * width;
                if (std::memcmp(now, before, lineBytes) == 0)
                    continue;
                for (int x = 0; x < width; ++x) {
                    if ((now[x] & 0xffffff) == (before[x] & 0xffffff))
                        continue;
                    ++pixels;
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
            }
            if (pixels > 0 && right - left + 1 > cursorWidth) {
                std::printf("%lld %lld %d %d %d %d\n", grabbedUs, pixels, left, top, right, bottom);
                std::fflush(stdout);
                lastChangeUs = grabbedUs;
            }
            grab.swap(previous);
        }
        if (grabbedUs >= deadlineUs ||
            (grabbedUs > startUs && grabbedUs - std::max(lastChangeUs, startUs) >= quietUs))
            return 0;
    }
}
