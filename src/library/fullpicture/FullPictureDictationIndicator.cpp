/*
 * Keeps a stop pill visible on a card only while dictation goes into the card's note. A new note
 * id and a reported change of dictation both end in refresh, which compares the two ids.
 */
#include "library/fullpicture/FullPictureDictationIndicator.h"

#include "widgets/chips/RecordingIndicatorPill.h"
#include "windows/services/FullPictureCardActions.h"

#include <QtCore/QRectF>

FullPictureDictationIndicator::FullPictureDictationIndicator(FullPictureCardActions &actions,
                                                             QWidget &card)
    : QObject(&card), m_actions(actions),
      m_button(new RecordingIndicatorPill([&actions] { actions.stopDictationFromCard(); }, &card,
                                          RecordingIndicatorPill::compactLook))
{
    m_button->setMode(RecordingIndicatorPill::Mode::dictating);
    m_button->hide();
    actions.observeDictation(this, [this] { refresh(); });
}

void FullPictureDictationIndicator::setNoteID(const QUuid &noteID)
{
    m_noteID = noteID;
    refresh();
}

void FullPictureDictationIndicator::place(const QRectF &cardRect, double inset)
{
    // Uses the pill's present width, so it must be called again when the card or the pill changes
    // size.
    m_button->move(int(cardRect.right() - inset - m_button->width()), int(cardRect.top() + inset));
}

void FullPictureDictationIndicator::refresh()
{
    // A card without a note never shows the pill.
    const bool shown = !m_noteID.isNull() && m_actions.dictatingNoteID() == m_noteID;
    m_button->setVisible(shown);
    if (shown)
        m_button->raise();
}
