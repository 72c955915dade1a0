#pragma once

#include "model/values/text/TextRange.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtGui/QColor>
#include <map>
#include <memory>
#include <set>

class MirvoTextView;
class QPainter;

// A result to draw the eye to: its characters, what they must still read (a fade ends when
// they no longer do) and its colour.
struct SmartCalcResultAnimationTarget
{
    TextRange range;
    QString expectedText;
    QColor color;
};

// The two looks of a changed result, never an edit of the note: an accepted result fades in
// (its colour from 40 % to full in 0.2 s, over the text's own colour), and rewritten results
// get a rounded highlight fading from 22 % over 0.9 s, one after another 0.3 s apart, top to
// bottom, the first 12 only. Frames run at 30 Hz on the view's scheduler; none under Reduce
// Motion.
class SmartCalcResultAnimator : public QObject
{
    Q_OBJECT

public:
    static constexpr double flashStartOpacity = 0.4;
    static constexpr double flashDuration = 0.2;
    static constexpr double pulseStartOpacity = 0.22;
    static constexpr double pulseDuration = 0.9;
    static constexpr double pulseStagger = 0.3;
    static constexpr int pulseLimit = 12;
    static constexpr double frameInterval = 1.0 / 30;

    explicit SmartCalcResultAnimator(MirvoTextView &view);
    ~SmartCalcResultAnimator() override;

    void animateAcceptedResult(const SmartCalcResultAnimationTarget &target);
    // Replaces the pulses running or waiting; an empty list only cancels.
    void animateRecalculatedResults(QList<SmartCalcResultAnimationTarget> targets);
    void cancelAll();
    // Forgets every animation now and puts their looks back on a later turn.
    void cancelAllDeferred();

    // The highlights now drawn, as (range, colour with its current opacity).
    QList<std::pair<TextRange, QColor>> roundedHighlights() const;
    int pendingPulseCount() const { return int(m_pendingPulses.size()); }
    int runningCount() const { return int(m_fades.size()); }

private:
    class Fade;

    void startFade(std::unique_ptr<Fade> fade, bool pulse);
    void tick(quint64 id);
    void finish(quint64 id, bool restore);
    void restoreLook(const Fade &fade);
    void paintHighlights(QPainter &painter, const QRect &dirty) const;
    double uptime() const;

    QPointer<MirvoTextView> m_view;
    quint64 m_nextID = 1;
    std::map<quint64, ScheduledWork> m_pendingPulses;
    std::map<quint64, std::unique_ptr<Fade>> m_fades;
    std::set<quint64> m_pulseIDs;
};
