/*
 * Renames the card in place with a line editor laid over the drawn title. beginTitleEditing
 * creates and places it, and its ending comes back through titleEditorDidEnd, which closes the
 * editor first and then stores the text unless the edit was cancelled. m_titleEditor is set
 * exactly while an edit is open.
 */
#include "objects/cards/progress/FloatingProgressView.h"

#include "editor/textview/reach/TextViewFocus.h"
#include "model/objects/FloatingObjectPalette.h"
#include "objects/cards/progress/ProgressCardFonts.h"
#include "objects/hosting/FloatingObjectDrawing.h"
#include "objects/hosting/views/TitleEditorEndings.h"
#include "widgets/InlineTitleEditor.h"

#include <QtGui/QFontMetricsF>
#include <cmath>

void FloatingProgressView::beginTitleEditing()
{
    if (m_titleEditor)
        return;
    const ProgressCardLayout parts = layout();
    const QFont &font = ProgressCardFonts::title();
    const QFontMetricsF metrics(font);
    // Rounded up so the box holds a full line of the font: 15.4 becomes 16.
    const double height = std::ceil(metrics.ascent() + metrics.descent());
    const QRectF box(parts.title.left(), parts.header.center().y() - height / 2,
                     parts.title.width(), height);

    const FloatingObjectPalette colors = objectPalette();
    auto *editor = new InlineTitleEditor(this);
    editor->setAccessibleName(tr("Title"));
    dressTitleEditor(*editor, colors.textColor(0.92).toQColor());
    editor->setTextMargins(0, 0, 0, 0);
    editor->setFont(font);
    editor->setPlaceholderColor(colors.textColor(0.5).toQColor());
    editor->setPlaceholderText(tr("Untitled"));
    editor->setText(m_progress.title.value_or(QString()));
    editor->selectAll();
    connectTitleEditorEndings(
        *editor, *this,
        [this](TitleEditorEnd end, const QString &text) { titleEditorDidEnd(end, text); },
        [this](const QString &text) { commitTitleEdit(text); });
    m_titleEditor = editor;
    // The box is in card coordinates, the editor's geometry in the widget's. toAlignedRect rounds
    // outwards, so no part of the box is cut off.
    editor->setGeometry(cardTransform().mapRect(box).toAlignedRect());
    editor->show();
    editor->setFocus(Qt::OtherFocusReason);
    update();
}

void FloatingProgressView::titleEditorDidEnd(TitleEditorEnd end, const QString &text)
{
    // Passes no text to commit, since the commit follows below and must happen once.
    endTitleEditing(std::nullopt, end != TitleEditorEnd::focusLost);
    // After a loss of focus the focus stays where the user put it.
    if (end != TitleEditorEnd::cancelled)
        commitTitleEdit(text);
}

void FloatingProgressView::endTitleEditing(const std::optional<QString> &committing,
                                           bool restoreFocus)
{
    if (!m_titleEditor)
        return;
    // Cleared and disconnected before focus moves or the editor hides: either can make the editor
    // lose focus, which would otherwise report a second ending.
    InlineTitleEditor *editor = std::exchange(m_titleEditor, nullptr);
    editor->disconnect(this);
    if (restoreFocus)
        if (MirvoTextView *text = hostTextView())
            focusTextView(*text, Qt::OtherFocusReason);
    editor->hide();
    // Deletion is deferred because this can run inside a call from the editor itself.
    editor->deleteLater();
    update();
    if (committing)
        commitTitleEdit(*committing);
}

void FloatingProgressView::commitTitleEdit(const QString &text)
{
    FloatingProgress renamed = m_progress;
    // An empty text removes the title, so the placeholder shows at the next edit.
    renamed.title = text.isEmpty() ? std::nullopt : std::optional(text);
    store(renamed, QStringLiteral("Rename Progress"));
}
