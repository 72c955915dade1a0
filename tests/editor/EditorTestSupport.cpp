/*
 * Drives a text view, either alone in a scroll area or inside a whole note editor, by sending key
 * events and reading text and formats back from its document. Both fixtures go through textEditOf,
 * so keys, carets and reads all meet in the same widget. EditorFixture also records every content
 * change with the manual clock's time, so a test can check what was delivered and when.
 */
#include "EditorTestSupport.h"

#include "NoteTextViewDriver.h"
#include "editor/formatting/TextFormats.h"
#include "editor/textview/reach/TextViewSelection.h"
#include "editor/textview/reach/TextViewText.h"
#include "model/values/text/TextRange.h"

#include <QtWidgets/QTextEdit>

// Takes the middle between the caret positions before and after the character: carets at x 10 and
// 18 give 14. Both must lie on one line, because y comes from the left caret alone.
QPoint characterPoint(const MirvoTextView &view, qsizetype index)
{
    const QTextEdit &edit = textEditOf(view);
    QTextCursor cursor(edit.document());
    cursor.setPosition(int(index));
    const QRect left = edit.cursorRect(cursor);
    cursor.setPosition(int(index + 1));
    const QRect right = edit.cursorRect(cursor);
    return QPoint((left.x() + right.x()) / 2, left.center().y());
}

TextViewFixture::TextViewFixture()
{
    area.setWidgetResizable(true);
    area.resize(320, 240);
    view = &newTextView(scheduler);
    // The scroll area owns the widget from here on, so `view` stays a plain pointer that must not
    // be deleted.
    area.setWidget(&textEditOf(*view));
    area.show();
    textEditOf(*view).setFocus();
}

void TextViewFixture::type(const QString &text)
{
    typeInto(&textEditOf(*view), text);
}

void TextViewFixture::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&textEditOf(*view), key, modifiers);
}

void TextViewFixture::select(qsizetype location, qsizetype length)
{
    setSelectedRange(*view, TextRange{location, length});
}

QString TextViewFixture::text() const
{
    return noteText(*view);
}

QTextCharFormat TextViewFixture::formatAt(qsizetype index) const
{
    return TextFormats::formatAt(*textEditOf(*view).document(), index);
}

bool TextViewFixture::has(qsizetype index, TextAttribute key) const
{
    return TextFormats::has(formatAt(index), key);
}

EditorFixture::EditorFixture(const QString &text,
                             const std::function<void(RichTextEditor &)> &configure, bool settle)
{
    value.noteID = QUuid::createUuid();
    value.text = text;
    if (configure)
        configure(value);
    // Set after `configure` has run, so the colour and the callback replace whatever it put there,
    // while its own noteID and text would win over the ones above.
    value.textColorHex = QStringLiteral("333333");
    value.onContentChange = [this](const QString &text, const std::optional<QByteArray> &rtf,
                                   const std::optional<QByteArray> &rtfd) {
        deliveries.append({text, rtf, rtfd, seconds()});
    };
    window.resize(320, 400);
    host = std::make_unique<RichTextEditorHost>(value, scheduler, safety);
    // setParent hides a widget, so the scroll view moves into the window before window.show()
    // makes both visible.
    host->scrollView()->setParent(&window);
    host->scrollView()->resize(320, 400);
    window.show();
    textEditOf(*view()).setFocus();
    if (settle)
        scheduler.runDue();
}

void EditorFixture::type(const QString &text)
{
    typeInto(&textEditOf(*view()), text);
}

void EditorFixture::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&textEditOf(*view()), key, modifiers);
}

void EditorFixture::caret(qsizetype location)
{
    setSelectedRange(*view(), TextRange{location, 0});
}

QString EditorFixture::text() const
{
    return noteText(*view());
}

QTextCharFormat EditorFixture::formatAt(qsizetype index) const
{
    return TextFormats::formatAt(*textEditOf(*view()).document(), index);
}

bool EditorFixture::has(qsizetype index, TextAttribute key) const
{
    return TextFormats::has(formatAt(index), key);
}
