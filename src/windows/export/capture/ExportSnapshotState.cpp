/*
 * Strips a note's text view of its editing marks, runs the caller's body and puts the marks back.
 * The saved state lives in local objects: one for each text or line edit, one for the title, and
 * beside them the checklist selection and the list of videos switched to posters. Text views and
 * checklist selection are recorded before anything is hidden, and the layout is settled both
 * before the body and after the restoring. Widgets are held through guarded pointers, so one
 * destroyed during the body is skipped.
 */
#include "windows/export/capture/ExportSnapshotState.h"

#include "editor/floating/FloatingObjectViews.h"
#include "editor/formatting/TypingAttributes.h"
#include "editor/inline/checklists/ChecklistController.h"
#include "editor/inline/checklists/InlineChecklistHost.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/TextCaret.h"
#include "editor/title/MirvoTitleCloseButton.h"
#include "editor/title/MirvoTitleField.h"
#include "editor/title/NoteTitleStrip.h"
#include "objects/hosting/host/FloatingLayoutReach.h"
#include "objects/hosting/views/FloatingViewReach.h"
#include "objects/media/video/VideoExportReach.h"
#include "windows/export/capture/ExportCaptureGeometry.h"

#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtGui/QTextCursor>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTextEdit>
#include <optional>

namespace {

// Goes on into the children of a text edit too, so an editor embedded in another one is found,
// after the one that holds it.
void collect(QWidget &view, QList<QWidget *> &found, QSet<QWidget *> &seen)
{
    if ((qobject_cast<QTextEdit *>(&view) || qobject_cast<QLineEdit *>(&view)) &&
        !seen.contains(&view)) {
        seen.insert(&view);
        found.append(&view);
    }
    for (QObject *child : view.children())
        if (auto *widget = qobject_cast<QWidget *>(child))
            collect(*widget, found, seen);
}

// One text view's selection and caret; hides both and gives them back.
class TextViewState
{
public:
    // Only records; nothing changes until hide(). The kind of widget decides which fields are
    // filled, and hide() and restore() make the same distinction.
    explicit TextViewState(QWidget &view) : m_view(&view)
    {
        if (auto *text = qobject_cast<QTextEdit *>(&view)) {
            m_cursor = text->textCursor();
            m_cursorWidth = text->cursorWidth();
            m_textFlags = text->textInteractionFlags();
            if (auto *note = qobject_cast<MirvoTextView *>(text)) {
                m_typing = note->typingAttributes().explicitFormat();
                m_caretHidden = note->caret().isInsertionPointHidden();
            }
        } else if (auto *line = qobject_cast<QLineEdit *>(&view)) {
            m_lineSelectionStart = line->selectionStart();
            m_lineSelectionLength = line->selectionLength();
            m_linePosition = line->cursorPosition();
            m_lineReadOnly = line->isReadOnly();
        }
    }

    void hide()
    {
        if (!m_view)
            return;
        // The widget's own signals stay blocked until the end of the call, so whatever listens to
        // its cursor or selection does not take this for a user's action.
        const QSignalBlocker quiet(m_view.data());
        if (auto *text = qobject_cast<QTextEdit *>(m_view.data())) {
            // A caret where the selection starts; nothing of it is drawn.
            QTextCursor caret(text->document());
            // The character count includes the closing paragraph mark, so the last valid position
            // is one less: 3 for the text abc. The limit keeps the position inside the document.
            caret.setPosition(std::min(m_cursor.selectionStart(),
                                       text->document()->characterCount() - 1));
            text->setTextCursor(caret);
            // A text edit that cannot be typed into draws no cursor of its own: one of width
            // zero still comes out as a hairline in a PDF.
            text->setTextInteractionFlags(m_textFlags &
                                          ~(Qt::TextEditable | Qt::TextSelectableByKeyboard));
            // The note's text view has a caret of its own with its own switch; for a plain text
            // edit Qt's cursor width is the means.
            if (auto *note = qobject_cast<MirvoTextView *>(text))
                note->caret().setInsertionPointHidden(true);
            else
                text->setCursorWidth(0);
            text->viewport()->update();
        } else if (auto *line = qobject_cast<QLineEdit *>(m_view.data())) {
            line->deselect();
            // A read-only line edit draws no caret.
            line->setReadOnly(true);
        }
    }

    void restore()
    {
        if (!m_view)
            return;
        const QSignalBlocker quiet(m_view.data());
        if (auto *text = qobject_cast<QTextEdit *>(m_view.data())) {
            text->setTextInteractionFlags(m_textFlags);
            text->setTextCursor(m_cursor);
            if (auto *note = qobject_cast<MirvoTextView *>(text)) {
                // Set after the cursor, so that the saved typing format stands whatever the cursor
                // change did to it.
                note->typingAttributes().setExplicitFormat(m_typing);
                note->caret().setInsertionPointHidden(m_caretHidden);
            } else {
                text->setCursorWidth(m_cursorWidth);
            }
            text->viewport()->update();
        } else if (auto *line = qobject_cast<QLineEdit *>(m_view.data())) {
            line->setReadOnly(m_lineReadOnly);
            if (m_lineSelectionLength > 0) {
                // The caret stays at the end it was at.
                const bool backward = m_linePosition == m_lineSelectionStart;
                // Qt leaves the caret at the far end of the given length, so a negative length
                // selects backwards: a selection from 2 to 6 with the caret at 2 comes back as
                // start 6, length -4.
                line->setSelection(backward ? m_lineSelectionStart + m_lineSelectionLength
                                            : m_lineSelectionStart,
                                   backward ? -m_lineSelectionLength : m_lineSelectionLength);
            } else {
                line->setCursorPosition(m_linePosition);
            }
        }
    }

private:
    QPointer<QWidget> m_view;
    QTextCursor m_cursor;
    int m_cursorWidth = 1;
    Qt::TextInteractionFlags m_textFlags;
    std::optional<QTextCharFormat> m_typing;
    bool m_caretHidden = false;
    int m_lineSelectionStart = -1;
    int m_lineSelectionLength = 0;
    int m_linePosition = 0;
    bool m_lineReadOnly = false;
};

// The title's placeholder and close button, hidden for the picture.
class TitleState
{
public:
    // Hides at construction, unlike the text view state, which waits for hide(). Nothing comes
    // back by destruction alone: restore() has to be called.
    explicit TitleState(MirvoTextView &textView)
        : m_field(textView.titleStrip().embeddedTitleField()),
          m_closeButton(textView.titleStrip().embeddedTitleCloseButton())
    {
        if (m_field) {
            m_placeholder = m_field->placeholderText();
            m_field->setPlaceholderText(QString());
            m_field->update();
        }
        if (m_closeButton) {
            // The hidden flag is saved, not the visibility: a button in a window that is not shown
            // is invisible too, and would otherwise come back hidden.
            m_closeButtonHidden = m_closeButton->isHidden();
            m_closeButton->hide();
        }
    }

    void restore()
    {
        if (m_closeButton)
            m_closeButton->setHidden(m_closeButtonHidden);
        if (m_field) {
            m_field->setPlaceholderText(m_placeholder);
            m_field->update();
        }
    }

private:
    QPointer<MirvoTitleField> m_field;
    QPointer<MirvoTitleCloseButton> m_closeButton;
    QString m_placeholder;
    bool m_closeButtonHidden = true;
};

// Videos draw their still picture in place of the player; one that already did is left alone.
QList<QPointer<QWidget>> showVideoPosters(MirvoTextView &textView)
{
    QList<QPointer<QWidget>> switched;
    for (FloatingObjectView *view : textView.floatingObjectViews().allFloatingObjectViews())
        if (beginVideoExportPoster(*view))
            switched.append(floatingViewWidget(view));
    return switched;
}

} // namespace

QList<QWidget *> collectExportTextViews(QWidget &view)
{
    QList<QWidget *> found;
    QSet<QWidget *> seen;
    collect(view, found, seen);
    return found;
}

// The single way out lies after the restoring; a return added before it would leave the note in
// its export look.
bool withExportSnapshotState(MirvoTextView &textView, const std::function<bool()> &body)
{
    QList<TextViewState> textViews;
    for (QWidget *view : collectExportTextViews(textView))
        textViews.append(TextViewState(*view));
    ChecklistController &checklists = textView.inlineChecklistHost().checklistController();
    const std::optional<QUuid> checklistSelection = checklists.selectedID();
    TitleState title(textView);
    for (TextViewState &state : textViews)
        state.hide();
    checklists.setSelectedID(std::nullopt);
    // The host hands back the function that undoes its export look; it is kept until the body has
    // run.
    const std::function<void()> restoreObjects =
        enterFloatingExportLook(textView.floatingObjectHost());
    const QList<QPointer<QWidget>> videos = showVideoPosters(textView);
    // The switches above can change what has to be laid out, and the body must start from a
    // finished layout.
    settleExportLayout(textView);
    textView.update();

    const bool result = body();

    for (const QPointer<QWidget> &video : videos)
        if (video)
            endVideoExportPoster(*asFloatingView(video));
    for (TextViewState &state : textViews)
        state.restore();
    restoreObjects();
    checklists.setSelectedID(checklistSelection);
    title.restore();
    settleExportLayout(textView);
    textView.update();
    return result;
}
