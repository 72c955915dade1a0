#include "model/richtext/NoteListRows.h"

#include <QtCore/QString>
#include <gtest/gtest.h>

TEST(NoteListRowsTest, FindsCheckboxAndBulletLinesOnAnyLine)
{
    const struct
    {
        const char16_t *text;
        bool checklist;
        bool bullet;
    } cases[] = {
        {u"", false, false},
        {u"plain\nwords", false, false},
        {u"1. first\n2. second", false, false},
        {u"intro\n\u2610 milk", true, false},
        {u"\u2611\u00A0done", true, false},
        {u"\u25EF open\n\u25C9 closed", true, false},
        {u"\t\u2022 nested", false, true},
        // Every Unicode line break ends a line, not only the newline.
        {u"intro\u2028\u2610 milk", true, false},
        {u"intro\r\u2022 eggs", false, true},
        {u"intro\u0085\u2610 tea\u2029\u2022 jam", true, true},
        // A marker in the middle of a line is no list line.
        {u"see \u2610 there", false, false},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(textHasChecklistRow(text), c.checklist);
        EXPECT_EQ(textHasBulletRow(text), c.bullet);
    }
}
