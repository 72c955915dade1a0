/*
 * Checks which floating objects the text viewport offers to assistive tools, by asking the
 * accessibility interface that Qt returns for the viewport and comparing it with the view's own
 * child list. Objects that cannot be seen must stay out.
 */
#include "EditorTestSupport.h"
#include "objects/cards/CountdownHosting.h"
#include "objects/hosting/FloatingObjectHost.h"

#include <QtGui/QAccessible>
#include <gtest/gtest.h>

TEST(TextAccessibilityTest, TheTextAreaListsTheObjectsAUserCanSeeOnceEach)
{
    TextViewFixture f;
    QAccessibleInterface *area = QAccessible::queryAccessibleInterface(f.view->viewport());
    ASSERT_TRUE(area);
    EXPECT_EQ(area->childCount(), 0) << "a note without objects reports only its text";

    auto &countdowns = CountdownHosting::of(f.view->floatingObjectHost())->slot();
    QList<FloatingCountdown> records(3);
    for (qsizetype i = 0; i < records.size(); ++i) {
        records[i].id = QUuid::createUuid();
        records[i].y = 10 + 120 * double(i);
    }
    countdowns.reload(records);
    // Two ways to be unseen: hidden as a widget, and shown but fully transparent. Only the first
    // record is left to count.
    countdowns.view(records[1].id)->hide();
    countdowns.view(records[2].id)->setObjectAlpha(0);

    const QList<QWidget *> children = f.view->accessibilityChildren();
    ASSERT_EQ(children, QList<QWidget *>{countdowns.view(records[0].id)});
    ASSERT_EQ(area->childCount(), 1);
    QAccessibleInterface *child = area->child(0);
    ASSERT_TRUE(child);
    EXPECT_EQ(child->object(), countdowns.view(records[0].id));
    EXPECT_EQ(area->indexOfChild(child), 0);

    countdowns.view(records[2].id)->setObjectAlpha(0.5);
    EXPECT_EQ(area->childCount(), 2);
}
