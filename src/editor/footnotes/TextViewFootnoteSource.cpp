/*
 * Connects a text view's footnote controller to the balloon: marker presses come in through a
 * signal, and edits go out to the controller. Most of the state here serves undo. The first
 * changing commit of an opening makes a history step, and later commits of that opening are
 * applied with registration off so that they join it. Any other change the history reports ends
 * the merging.
 */
#include "editor/footnotes/TextViewFootnoteSource.h"

#include "editor/bridge/NoteUndo.h"
#include "editor/footnotes/FootnoteBalloonColors.h"
#include "editor/footnotes/FootnoteController.h"
#include "editor/host/HostedNote.h"
#include "editor/host/NoteWindowServices.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/TextScrollGuard.h"

TextViewFootnoteSource::TextViewFootnoteSource(MirvoTextView &view)
    : m_view(view), m_controller(view.footnoteController())
{
    connect(&m_controller, &FootnoteController::markerPressed, this,
            [this](const QUuid &id) { toggleBalloon(id); });
}

TextViewFootnoteSource::~TextViewFootnoteSource()
{
    // While the controller is still here, so what was typed reaches the list.
    closeBalloon();
}

std::optional<QUuid> TextViewFootnoteSource::createFootnote()
{
    return m_controller.createFootnote();
}

void TextViewFootnoteSource::removeFootnote(const QUuid &id)
{
    m_controller.removeFootnote(id);
}

std::optional<QString> TextViewFootnoteSource::footnoteText(const QUuid &id) const
{
    return m_controller.footnoteText(id);
}

// The first commit of opening 7 that changes the list records 7 as the merging opening, and a
// second commit of 7 then adds no step. If another change reaches the history in between, the
// second commit makes a step of its own.
void TextViewFootnoteSource::setFootnoteText(const QUuid &id, const QString &text,
                                             quint64 opening)
{
    NoteUndo &history = *m_view.mirvoUndoManager();
    if (opening != noOpening && opening == m_mergingOpening && !m_awaitingOwnStep &&
        history.isRegistrationEnabled()) {
        // The opening's step swaps the whole list back, so it covers this change too.
        history.disableRegistration();
        m_controller.setFootnoteText(id, text);
        history.enableRegistration();
        return;
    }
    // This has to be a copy, because the controller's list is about to change. A commit that
    // leaves the list equal starts no merging, since there would be no step to fold into.
    const FootnoteController::List before = m_controller.footnotes();
    m_controller.setFootnoteText(id, text);
    if (opening == noOpening || m_controller.footnotes() == before ||
        !history.isRegistrationEnabled())
        return;
    if (!m_watchingHistory) {
        // The history is made on first use; a step of an opening is the first that needs it.
        connect(&history, &NoteUndo::changed, this, &TextViewFootnoteSource::historyChanged);
        m_watchingHistory = true;
    }
    m_mergingOpening = opening;
    m_awaitingOwnStep = true;
}

void TextViewFootnoteSource::historyChanged()
{
    // The first change reported after a commit is that commit's own step, so it only clears the
    // flag. The next one comes from elsewhere and ends the merging.
    if (std::exchange(m_awaitingOwnStep, false))
        return;
    m_mergingOpening = noOpening;
}

// The number is the footnote's place in the controller's list counted from 1, and 0 stands for an
// id that is not in it.
int TextViewFootnoteSource::footnoteNumber(const QUuid &id) const
{
    const FootnoteController::List &footnotes = m_controller.footnotes();
    for (qsizetype i = 0; i < footnotes.size(); ++i) {
        if (footnotes.at(i).id == id)
            return int(i) + 1;
    }
    return 0;
}

void TextViewFootnoteSource::revealAnchor(const QUuid &id)
{
    if (const std::optional<FootnoteController::Marker> marker = m_controller.findMarker(id))
        m_view.scrollGuard().scrollRangeToVisible(TextRange{marker->position, 1});
}

QWidget *TextViewFootnoteSource::hostWindow() const
{
    QWidget *window = m_view.window();
    return window->isVisible() ? window : nullptr;
}

FootnoteBalloonSource::Colors TextViewFootnoteSource::colors() const
{
    const std::optional<HostedNote> note = HostedNote::of(&m_view);
    return footnoteBalloonColors(m_view, note && note->services.isInStackLayout(note->id));
}
