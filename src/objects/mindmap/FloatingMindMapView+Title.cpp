/*
 * Runs the inline editor of the map's title, from opening it to storing what was typed.
 * beginTitleEditing places an editor over the title, and its ending arrives in titleEditorDidEnd,
 * which takes the editor down and passes any text on to commitTitle. The pointer m_titleEditor is
 * the shared state: while it is set, a second opening is refused, and once it is cleared, a second
 * ending is ignored.
 */
#include "objects/mindmap/FloatingMindMapView.h"

#include "model/objects/FloatingObjectPalette.h"
#include "objects/hosting/FloatingObjectDrawing.h"
#include "objects/hosting/views/TitleEditorEndings.h"
#include "widgets/InlineTitleEditor.h"

InlineTitleEditor *FloatingMindMapView::titleEditor() const
{
    return m_titleEditor;
}

void FloatingMindMapView::beginTitleEditing()
{
    if (m_titleEditor)
        return;
    // An idea edit still open is ended first, so that the two editors don't run side by side.
    endOpenNodeEdit();
    auto *editor = new InlineTitleEditor(this);
    editor->setAccessibleName(tr("Title"));
    editor->setPlaceholderText(tr("Mind Map"));
    const QColor accent = palette().accent.toQColor();
    QColor text = accent;
    // Both colours scale the accent's own alpha instead of replacing it: an accent of alpha 0.8
    // gives text of 0.736 and a placeholder of 0.4.
    text.setAlphaF(accent.alphaF() * 0.92);
    QColor faint = accent;
    faint.setAlphaF(accent.alphaF() * 0.5);
    editor->setPlaceholderColor(faint);
    dressTitleEditor(*editor, text);
    editor->setFont(titleFont());
    editor->setText(m_map.title.value_or(QString()));
    editor->selectAll();
    editor->setMaximumCharacters(int(FloatingMindMap::maximumTitleLength));

    connectTitleEditorEndings(
        *editor, *this,
        [this](TitleEditorEnd end, const QString &typed) {
            // A cancelled edit passes no text, so nothing is committed at its end. When focus was
            // lost it already went elsewhere, so only the other endings ask for it back.
            titleEditorDidEnd(end == TitleEditorEnd::cancelled ? std::nullopt
                                                               : std::optional(typed),
                              end != TitleEditorEnd::focusLost);
        },
        [this](const QString &draft) { commitTitle(draft); });
    m_titleEditor = editor;
    // The band shows while the title is edited, also on a frameless map.
    editor->setGeometry(titleTextRect().translated(frameInWidget().topLeft()).toAlignedRect());
    editor->show();
    editor->setFocus(Qt::OtherFocusReason);
    update();
}

void FloatingMindMapView::titleEditorDidEnd(const std::optional<QString> &text, bool returnFocus)
{
    if (!m_titleEditor)
        return;
    InlineTitleEditor *editor = m_titleEditor;
    // Cleared before the focus moves and the editor hides, since either can make the editor report
    // an ending again; that nested call then returns at the check above.
    m_titleEditor.clear();
    editor->disconnect(this);
    if (returnFocus && parentWidget())
        parentWidget()->setFocus(Qt::OtherFocusReason);
    editor->hide();
    // Deleted later because this can run inside one of the editor's own signals.
    editor->deleteLater();
    update();
    if (text)
        commitTitle(*text);
}

void FloatingMindMapView::commitTitle(const QString &text)
{
    // The edit goes into a copy, and m_map keeps the old title until a record is assigned back.
    FloatingMindMap changed = m_map;
    changed.title = FloatingMindMap::sanitizedTitle(text);
    commitMap(changed, tr("Rename Mind Map"));
}
