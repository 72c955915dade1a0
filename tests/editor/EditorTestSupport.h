#pragma once

#include "editor/MirvoTextView.h"
#include "editor/TextFormats.h"
#include "platform/ManualScheduler.h"

#include <QtGui/QTextCursor>
#include <QtTest/QTest>
#include <QtWidgets/QScrollArea>
#include <memory>

// A note text view in its scroll view, shown offscreen, on a manual clock.
class TextViewFixture
{
public:
    TextViewFixture()
    {
        area.setWidgetResizable(true);
        area.resize(320, 240);
        view = new MirvoTextView;
        view->setScheduler(scheduler);
        area.setWidget(view);
        area.show();
        view->setFocus();
    }

    void type(const QString &text) { QTest::keyClicks(view, text); }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(view, key, modifiers);
    }
    void select(qsizetype location, qsizetype length)
    {
        view->setSelectedRange(TextRange{location, length});
    }
    void caret(qsizetype location) { select(location, 0); }
    QString text() const { return view->string(); }
    QTextCharFormat formatAt(qsizetype index) const
    {
        return TextFormats::formatAt(*view->document(), index);
    }
    bool has(qsizetype index, TextAttribute key) const
    {
        return TextFormats::has(formatAt(index), key);
    }

    ManualScheduler scheduler;
    QScrollArea area;
    MirvoTextView *view;
};
