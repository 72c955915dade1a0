#pragma once

#include "library/stacks/LibraryStacksPaneState.h"

#include <QtWidgets/QWidget>

// A small pile of note miniatures, front note first: each shows its paper, a header band with
// the title (and a lock mark for a locked note) and the start of its text, or a lock for a
// locked note. Cards are the widget's size less 22 by 20 and stand 6 points apart, the front one
// 6 left of and below the centre, later ones further up and to the right. Decoration only: it
// takes no input and is hidden from assistive technology.
class StackLibraryThumbnail final : public QWidget
{
    Q_OBJECT

public:
    explicit StackLibraryThumbnail(QWidget *parent = nullptr);

    void setNotes(const QList<StackThumbnailNote> &notes);
    const QList<StackThumbnailNote> &notes() const { return m_notes; }

    // Where the card of the note at `position` (0 for the front) lies in a widget of `size`.
    static QRectF cardRect(QSizeF size, int position);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<StackThumbnailNote> m_notes;
    // Excerpts cut once per note, never while painting.
    QStringList m_excerpts;
};
