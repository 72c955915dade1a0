#include "objects/mindmap/FloatingMindMapView.h"

#include "model/objects/FloatingObjectPalette.h"
#include "objects/hosting/FloatingObjectDrawing.h"
#include "widgets/InlineTitleEditor.h"

InlineTitleEditor *FloatingMindMapView::titleEditor() const
{
    return m_titleEditor;
}

void FloatingMindMapView::beginTitleEditing()
{
    if (m_titleEditor)
        return;
    endOpenNodeEdit();
    auto *editor = new InlineTitleEditor(this);
    editor->setAccessibleName(tr("Title"));
    editor->setFrame(false);
    editor->setPlaceholderText(tr("Mind Map"));
    const QColor accent = palette().accent.toQColor();
    QColor text = accent;
    text.setAlphaF(accent.alphaF() * 0.92);
    QColor faint = accent;
    faint.setAlphaF(accent.alphaF() * 0.5);
    editor->setPlaceholderColor(faint);
    QPalette colours = editor->palette();
    colours.setColor(QPalette::Text, text);
    colours.setColor(QPalette::Base, Qt::transparent);
    editor->setPalette(colours);
    editor->setFont(titleFont());
    editor->setText(m_map.title.value_or(QString()));
    editor->selectAll();
    editor->setMaximumCharacters(int(FloatingMindMap::maximumTitleLength));

    const QPointer<FloatingMindMapView> self(this);
    connect(editor, &InlineTitleEditor::returned, this, [self](const QString &typed) {
        if (self)
            self->titleEditorDidEnd(typed, true);
    });
    connect(editor, &InlineTitleEditor::focusLost, this, [self](const QString &typed) {
        if (self)
            self->titleEditorDidEnd(typed, false);
    });
    connect(editor, &InlineTitleEditor::cancelled, this, [self] {
        if (self)
            self->titleEditorDidEnd(std::nullopt, true);
    });
    connect(editor, &InlineTitleEditor::draftPersisted, this, [self](const QString &draft) {
        if (self)
            self->commitTitle(draft);
    });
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
    m_titleEditor.clear();
    editor->disconnect(this);
    if (returnFocus && parentWidget())
        parentWidget()->setFocus(Qt::OtherFocusReason);
    editor->hide();
    editor->deleteLater();
    update();
    if (text)
        commitTitle(*text);
}

void FloatingMindMapView::commitTitle(const QString &text)
{
    FloatingMindMap changed = m_map;
    changed.title = FloatingMindMap::sanitizedTitle(text);
    commitMap(changed, tr("Rename Mind Map"));
}
