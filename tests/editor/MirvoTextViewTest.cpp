/*
 * Checks that five typed keys raise the content stamp from 0 to 5 yet form one undo step, which a
 * single undo removes and a single redo restores.
 */
#include "EditorTestSupport.h"
#include "editor/NoteUndo.h"

#include <gtest/gtest.h>

TEST(MirvoTextViewTest, TypingRaisesTheContentStampAndUndoes)
{
    TextViewFixture f;
    EXPECT_EQ(f.view->contentChangeStamp(), 0);
    EXPECT_EQ(f.view->lastSyncedContentStamp(), -1);
    f.type(QStringLiteral("Hello"));
    EXPECT_EQ(f.text(), QStringLiteral("Hello"));
    EXPECT_EQ(f.view->contentChangeStamp(), 5);
    f.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f.text(), QString());
    f.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(f.text(), QStringLiteral("Hello"));
}
