/*
 * Lets one thread read a shared list while another replaces it, and counts the reads that match
 * neither the old nor the new list.
 */
#include "model/values/ThreadSafeValue.h"

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

TEST(ThreadSafeValueTest, ReadersSeeWholeListsWhileAWriterReplacesThem)
{
    const QList<QRectF> small(3, QRectF(0, 0, 1, 1));
    // Differs from `small` in length and in every rectangle, so a mixture would equal neither.
    const QList<QRectF> large(300, QRectF(5, 5, 2, 2));
    ThreadSafeValue<QList<QRectF>> box(small);
    EXPECT_EQ(box.value(), small);

    std::atomic<bool> done = false;
    std::atomic<int> torn = 0;
    std::thread reader([&] {
        while (!done) {
            const QList<QRectF> seen = box.value();
            if (seen != small && seen != large)
                ++torn;
        }
    });
    for (int i = 0; i < 20000; ++i)
        box.setValue(i % 2 ? large : small);
    done = true;
    reader.join();
    EXPECT_EQ(torn, 0);
    // The last pass has i = 19999, an odd number, so the large list remains.
    EXPECT_EQ(box.value(), large);
}
