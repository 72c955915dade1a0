#pragma once

#include "editor/footnotes/FloatingFootnotes.h"

#include <QtCore/QPointer>

class FootnoteBalloonSource;
class FootnotePopoverPresenter;

// The floating objects' footnotes over the note's footnote list, shown in the shared balloon.
// Before the note has its list (or once it is gone) no footnote can be made, and there is none
// to remove or show.
class NoteFloatingFootnotes final : public FloatingFootnotes
{
public:
    explicit NoteFloatingFootnotes(FootnotePopoverPresenter &presenter);

    void setSource(FootnoteBalloonSource *source);

    std::optional<QUuid> createFootnote() override;
    void removeFootnote(const QUuid &id) override;
    void presentBalloon(const QUuid &id) override;
    void dismissBalloonIfShowing(const QUuid &id) override;
    std::optional<QString> footnoteText(const QUuid &id) const override;
    void setFootnoteText(const QUuid &id, const QString &text) override;

private:
    FootnotePopoverPresenter &m_presenter;
    QPointer<FootnoteBalloonSource> m_source;
};
