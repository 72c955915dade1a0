#pragma once

#include "model/values/text/TextRange.h"
#include "platform/time/ScheduledWork.h"

#include <optional>

class MirvoTextView;
class QPainter;

// Redacted text in one text view: redacting and un-redacting a range as undo steps, the black
// boxes painted over redacted runs, and the reveal of one run by a click, which fades the box
// away, keeps the words shown while the pointer rests on them or they are clicked again, and
// fades the box back after a few seconds. Owned by the view; it paints over the text.
class RedactionReveal
{
public:
    explicit RedactionReveal(MirvoTextView &view);
    RedactionReveal(const RedactionReveal &) = delete;
    RedactionReveal &operator=(const RedactionReveal &) = delete;

    void applyBlackout(const TextRange &range);
    void removeBlackout(const TextRange &range);
    // Shows the redacted run at the index; false when the index is not redacted.
    bool revealBlackout(qsizetype index);
    void restartBlackoutRehideCountdown();
    void endBlackoutReveal();
    // Forgets the reveal at once, nothing redrawn and nothing scheduled.
    void clearBlackoutRevealState();
    std::optional<TextRange> blackoutRange(qsizetype index) const;
    std::optional<TextRange> currentRevealedBlackoutRange() const { return m_reveal.range; }
    // Whether the revealed run's box has begun to come back.
    bool isRevealFading() const { return m_reveal.fadeStart.has_value(); }
    // Redaction over nothing but white space goes, as part of the edit that left it.
    void dropWhitespaceOnlyBlackout();

    // Painting over the text (RedactionReveal+Drawing.cpp).
    void paintBlackoutBoxes(QPainter &painter) const;
    void paintRevealedBlackoutFade(QPainter &painter) const;

private:
    void scheduleRevealTick();

    struct RevealState
    {
        static constexpr double revealDuration = 0.22;
        static constexpr double fadeDuration = 0.28;

        std::optional<TextRange> range;
        std::optional<double> revealStart;
        std::optional<double> fadeStart;
        ScheduledWork tick;
        ScheduledWork countdown;
    };

    MirvoTextView &m_view;
    RevealState m_reveal;
};
