#include "objects/hosting/views/WhileViewExists.h"

#include <QtWidgets/QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct CountingView : QWidget
{
    void bump() { ++count; }
    int count = 0;
};

} // namespace

TEST(WhileViewExistsTest, ACallReachesTheViewOnlyWhileItExists)
{
    auto view = std::make_unique<CountingView>();
    int calls = 0;
    const std::function<void()> member = whileViewExists(*view, &CountingView::bump);
    const std::function<void()> callable = whileViewExists(*view, [&calls](CountingView &v) {
        ++calls;
        v.count += 10;
    });
    member();
    callable();
    EXPECT_EQ(view->count, 11);
    view.reset();
    // Kept past the view, as a menu or an assistive tool may keep them.
    member();
    callable();
    EXPECT_EQ(calls, 1);
}
