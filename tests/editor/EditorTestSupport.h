#pragma once

#include "editor/bridge/EditorPersistenceSafety.h"
#include "editor/bridge/RichTextEditorHost.h"
#include "editor/textview/MirvoScrollView.h"
#include "model/richtext/TextAttributes.h"
#include "platform/time/ManualScheduler.h"

#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtGui/QTextCharFormat>
#include <QtGui/QTextCursor>
#include <QtTest/QTest>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QWidget>
#include <memory>

class MirvoTextView;

// Types as the keyboard does; characters QTest has no key for arrive as text only.
inline void typeInto(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        if (c == u'\n')
            QTest::keyClick(widget, Qt::Key_Return);
        else if (c.unicode() < 0x80)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), {});
    }
}

// A point of the viewport inside the glyph of the character at the index.
QPoint characterPoint(const MirvoTextView &view, qsizetype index);

// Character attributes from key and value pairs.
inline TextAttributes
attributesOf(std::initializer_list<std::pair<TextAttribute, AttributeValue>> values)
{
    TextAttributes attributes;
    for (const auto &[key, value] : values)
        attributes.set(key, value);
    return attributes;
}

// A menu's item titles in order, "-" for a separator.
inline QStringList menuTitles(const QMenu &menu)
{
    QStringList titles;
    for (const QAction *action : menu.actions())
        titles.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return titles;
}

// The menu's item with this title, if any.
inline QAction *menuItem(const QMenu &menu, const QString &title)
{
    for (QAction *action : menu.actions())
        if (action->text() == title)
            return action;
    return nullptr;
}

// Lets the event loop wait once, which ends the undo step being collected.
inline void endUndoStep()
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

// A note text view in its scroll view, shown offscreen, on a manual clock.
class TextViewFixture
{
public:
    TextViewFixture();

    void type(const QString &text);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void select(qsizetype location, qsizetype length);
    void caret(qsizetype location) { select(location, 0); }
    QString text() const;
    QTextCharFormat formatAt(qsizetype index) const;
    bool has(qsizetype index, TextAttribute key) const;

    ManualScheduler scheduler;
    QScrollArea area;
    MirvoTextView *view;
};

struct Delivered
{
    QString text;
    std::optional<QByteArray> richTextData;
    std::optional<QByteArray> richTextDataV2;
    double at = 0;
};

// One note's editor in a window, with the callbacks recording what reaches the store.
class EditorFixture
{
public:
    // `settle`: the work the opening posted runs before the fixture is handed over.
    explicit EditorFixture(const QString &text = QString(),
                           const std::function<void(RichTextEditor &)> &configure = {},
                           bool settle = true);

    MirvoTextView *view() const { return host->textView(); }
    void type(const QString &text);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void caret(qsizetype location);
    QString text() const;
    QTextCharFormat formatAt(qsizetype index) const;
    bool has(qsizetype index, TextAttribute key) const;
    double seconds() const
    {
        return std::chrono::duration<double>(scheduler.clock().monotonicNow().time_since_epoch())
            .count();
    }
    // The store's echo: the record now holds what was delivered.
    void echo()
    {
        value.text = deliveries.last().text;
        value.richTextData = deliveries.last().richTextData;
        value.richTextDataV2 = deliveries.last().richTextDataV2;
        host->update(value);
    }

    int enabled = 0;
    int disabled = 0;
    EditorPersistenceSafety safety{[this] { ++disabled; },
                                   [this] {
                                       ++enabled;
                                   }};
    ManualScheduler scheduler;
    QWidget window;
    RichTextEditor value;
    std::unique_ptr<RichTextEditorHost> host;
    QList<Delivered> deliveries;
};
