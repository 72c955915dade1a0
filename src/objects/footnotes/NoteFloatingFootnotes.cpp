/*
 * Passes footnote requests from floating objects to the note's footnote source and to the shared
 * balloon presenter. The source is held weakly and can be unset or destroyed at any time, so each
 * use tests it and does nothing or returns nullopt when it is gone.
 */
#include "objects/footnotes/NoteFloatingFootnotes.h"

#include "editor/footnotes/FootnoteBalloonSource.h"
#include "objects/footnotes/FootnotePopoverPresenter.h"

NoteFloatingFootnotes::NoteFloatingFootnotes(FootnotePopoverPresenter &presenter)
    : m_presenter(presenter)
{}

void NoteFloatingFootnotes::setSource(FootnoteBalloonSource *source)
{
    m_source = source;
}

std::optional<QUuid> NoteFloatingFootnotes::createFootnote()
{
    return m_source ? m_source->createFootnote() : std::nullopt;
}

void NoteFloatingFootnotes::removeFootnote(const QUuid &id)
{
    // The balloon closes before the footnote is removed, and is asked to close even when there is
    // no source.
    m_presenter.dismissIfShowing(id);
    if (m_source)
        m_source->removeFootnote(id);
}

void NoteFloatingFootnotes::presentBalloon(const QUuid &id)
{
    if (m_source)
        m_presenter.present(id, *m_source);
}

void NoteFloatingFootnotes::dismissBalloonIfShowing(const QUuid &id)
{
    m_presenter.dismissIfShowing(id);
}

std::optional<QString> NoteFloatingFootnotes::footnoteText(const QUuid &id) const
{
    return m_source ? m_source->footnoteText(id) : std::nullopt;
}

void NoteFloatingFootnotes::setFootnoteText(const QUuid &id, const QString &text)
{
    if (m_source)
        m_source->setFootnoteText(id, text, FootnoteBalloonSource::noOpening);
}
