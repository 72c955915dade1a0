#include "editor/footnotes/FootnoteBalloonColors.h"
#include "editor/textview/reach/NoteTextViewLookup.h"
#include "editor/textview/reach/TextViewColours.h"
#include "editor/textview/reach/TextViewWidget.h"

#include <QtGui/QColor>
#include <QtWidgets/QTextEdit>
#include <gtest/gtest.h>

namespace {

TEST(FootnoteBalloonColors, OutsideANoteTheViewsOwnColoursShowAtFullStrength)
{
    const std::unique_ptr<QTextEdit> edit = makeNoteTextView();
    MirvoTextView &view = *asNoteTextView(edit.get());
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
