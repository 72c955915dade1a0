#pragma once

#include "platform/time/FrameTicker.h"

#include <QtCore/QObject>
#include <QtCore/QUuid>

class FullPictureCardActions;
class QRectF;
class QWidget;
class RecordingIndicatorPill;
class Scheduler;

// The stop button over a Full Picture card's top-trailing corner while dictation writes into
// the card's note: a pulsing blue dot and a stop glyph; a click stops the dictation. Shown and
// hidden as the owner's dictation changes, growing from 0.9 as it fades in and shrinking back
// as it fades out (only fading under reduce motion).
class FullPictureDictationIndicator final : public QObject
{
    Q_OBJECT
public:
    static constexpr double motionSeconds = 0.25;

    FullPictureDictationIndicator(FullPictureCardActions &actions, Scheduler &scheduler,
                                  QWidget &card);

    void setNoteID(const QUuid &noteID);
    // Inset by `inset` from the card's top and trailing edges.
    void place(const QRectF &cardRect, double inset);
    RecordingIndicatorPill *button() const { return m_button; }
    bool isShown() const { return m_shown; }
    bool isMoving() const { return m_motion.isRunning(); }

private:
    void refresh();
    void transition(bool in);
    void applyPresence(double presence);

    FullPictureCardActions &m_actions;
    RecordingIndicatorPill *m_button;
    Scheduler &m_scheduler;
    QUuid m_noteID;
    bool m_shown = false;
    // 0 gone, 1 fully shown.
    double m_presence = 0;
    FrameTicker m_motion{this};
};
