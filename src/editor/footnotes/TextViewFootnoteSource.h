#pragma once

#include "editor/footnotes/FootnoteBalloonSource.h"

class FootnoteController;
class MirvoTextView;

// A text view's footnotes as the balloon and the floating objects see them, over its footnote
// controller. A press on a marker opens its balloon, or closes it when it is already open.
// Commits of one opening of the balloon fold into the note step the first of them made, as
// long as nothing else has reached the note's history since. Made and owned by the text view;
// closing it first commits a balloon of its own that is still open.
class TextViewFootnoteSource final : public FootnoteBalloonSource
{
public:
    explicit TextViewFootnoteSource(MirvoTextView &view);
    ~TextViewFootnoteSource() override;

    // Closes the balloon when it shows one of this view's footnotes, committing what was typed.
    void closeBalloon();

    std::optional<QUuid> createFootnote() override;
    void removeFootnote(const QUuid &id) override;
    std::optional<QString> footnoteText(const QUuid &id) const override;
    void setFootnoteText(const QUuid &id, const QString &text, quint64 opening) override;
    void deleteFootnote(const QUuid &id) override;
    int footnoteNumber(const QUuid &id) const override;
    void revealAnchor(const QUuid &id) override;
    std::optional<Rect> anchorRect(const QUuid &id) const override;
    QWidget *hostWindow() const override;
    Colors colors() const override;

private:
    void toggleBalloon(const QUuid &id);
    void historyChanged();

    MirvoTextView &m_view;
    FootnoteController &m_controller;
    // The opening whose step is on top of the note's history, and whether that step is still
    // being collected (its commit is the next change the history reports).
    quint64 m_mergingOpening = noOpening;
    bool m_awaitingOwnStep = false;
    bool m_watchingHistory = false;
};
