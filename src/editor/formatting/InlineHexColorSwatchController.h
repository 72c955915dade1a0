#pragma once

#include "model/inline/InlineHexColorToken.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QRectF>

class MirvoTextView;
class QPainter;

// The coloured squares before the colour codes of a note's text ("#1E90FF"). Room for a square
// is made by widening the character before the code, as display-only layout room; the squares
// paint above the text and below the floating objects. Nothing here reaches the text, its
// history or the note. A code holding a redacted character gets neither room nor square.
// A child of its text view; main thread only.
class InlineHexColorSwatchController final : public QObject
{
public:
    struct Reservation
    {
        TextRange range; // the character before the "#"
        double width = 0;

        bool operator==(const Reservation &) const = default;
    };

    static constexpr double minimumSwatchSize = 10;
    static constexpr double maximumSwatchSize = 16;
    static constexpr double swatchGap = 5;

    // The view's controller, made the first time the view is set up.
    static InlineHexColorSwatchController &ensure(MirvoTextView &view);

    // Scans the text again and updates the room; edits ask for it once per turn.
    void refresh();
    void scheduleRefresh();
    void clear();

    const QList<InlineHexColorToken> &tokens() const { return m_tokens; }
    const QList<Reservation> &reservations() const { return m_reservations; }
    // The font's cap height at the code, rounded and held to 10...16 points.
    double swatchSize(qsizetype index) const;
    // Where the square of a code stands, in viewport coordinates: its right edge 5 points before
    // the "#", centred on the line; none while the "#" is not laid out.
    std::optional<QRectF> swatchRect(const InlineHexColorToken &token) const;
    void paintSwatches(QPainter &painter, const QRect &dirty) const;

private:
    explicit InlineHexColorSwatchController(MirvoTextView &view);

    MirvoTextView &m_view;
    QList<InlineHexColorToken> m_tokens;
    QList<Reservation> m_reservations;
    bool m_refreshPending = false;
    mutable QHash<QString, double> m_swatchSizes; // by font key
};
