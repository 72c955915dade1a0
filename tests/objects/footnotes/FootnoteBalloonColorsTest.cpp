/*
 * Outside a note, the balloon takes its accent from the view's window background and its text from
 * the note text colour, at default strength. The test changes the palette and asks again, so
 * colours must be read on each call.
 */
#include "NoteTextViewDriver.h"
#include "editor/footnotes/FootnoteBalloonColors.h"
#include "editor/textview/reach/TextViewColours.h"
#include "platform/time/ManualScheduler.h"

#include <QtGui/QColor>
#include <QtWidgets/QTextEdit>
#include <gtest/gtest.h>

namespace {

TEST(FootnoteBalloonColors, OutsideANoteTheViewsOwnColoursShowAtFullStrength)
{
    ManualScheduler scheduler;
    MirvoTextView &view = newTextView(scheduler);
    // Takes ownership of the edit. Being declared after the scheduler, it is destroyed first.
    const std::unique_ptr<QTextEdit> edit(&textEditOf(view));
    setNoteTextColor(view, QColor(10, 20, 30));
    QPalette colors = edit->palette();
    colors.setColor(QPalette::Window, QColor(200, 100, 50));
    edit->setPalette(colors);
    FootnoteBalloonSource::Colors shown = footnoteBalloonColors(view, false);
    EXPECT_EQ(shown.accent, Rgb::fromQColor(QColor(200, 100, 50)));
    EXPECT_EQ(shown.text, Rgb::fromQColor(QColor(10, 20, 30)));
    EXPECT_EQ(shown.strength, FootnoteBalloonStrength{});

    // A see-through background gives way to the text colour.
    colors.setColor(QPalette::Window, QColor(0, 0, 0, 0));
    edit->setPalette(colors);
    shown = footnoteBalloonColors(view, false);
    EXPECT_EQ(shown.accent, Rgb::fromQColor(QColor(10, 20, 30)));
}

} // namespace
