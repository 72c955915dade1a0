#pragma once

#include <QtCore/QObject>
#include <QtCore/QUuid>

class FullPictureCardActions;
class QRectF;
class QWidget;
class RecordingIndicatorPill;

// The stop button over a Full Picture card's top-trailing corner while dictation writes into
// the card's note: a pulsing blue dot and a stop glyph; a click stops the dictation. Shown and
// hidden as the owner's dictation changes.
class FullPictureDictationIndicator final : public QObject
{
    Q_OBJECT
public:
    FullPictureDictationIndicator(FullPictureCardActions &actions, QWidget &card);

    void setNoteID(const QUuid &noteID);
    // Inset by `inset` from the card's top and trailing edges.
    void place(const QRectF &cardRect, double inset);
    RecordingIndicatorPill *button() const { return m_button; }

private:
    void refresh();

    FullPictureCardActions &m_actions;
    RecordingIndicatorPill *m_button;
    QUuid m_noteID;
};
