#include "editor/footnotes/FootnoteBalloonColors.h"
#include "editor/textview/MirvoTextView.h"

#include <gtest/gtest.h>

namespace {

TEST(FootnoteBalloonColors, OutsideANoteTheViewsOwnColoursShowAtFullStrength)
{
    MirvoTextView view;
    view.setTextColor(QColor(10, 20, 30));
    QPalette colors = view.palette();
    colors.setColor(QPalette::Window, QColor(200, 100, 50));
    view.setPalette(colors);
    FootnoteBalloonSource::Colors shown = footnoteBalloonColors(view, false);
    EXPECT_EQ(shown.accent, Rgb::fromQColor(QColor(200, 100, 50)));
    EXPECT_EQ(shown.text, Rgb::fromQColor(QColor(10, 20, 30)));
    EXPECT_EQ(shown.strength, FootnoteBalloonStrength{});

    // A see-through background gives way to the text colour.
    colors.setColor(QPalette::Window, QColor(0, 0, 0, 0));
    view.setPalette(colors);
    shown = footnoteBalloonColors(view, false);
    EXPECT_EQ(shown.accent, Rgb::fromQColor(QColor(10, 20, 30)));
}

} // namespace
