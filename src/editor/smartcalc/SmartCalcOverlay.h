#pragma once

#include "model/smartcalc/Suggestion.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <functional>
#include <map>
#include <optional>
#include <utility>

class MirvoTextView;
class QColor;
class QFont;
class SmartCalcGhostView;

// Shows smart calc offers as ghosts after their lines: one ghost per line, only for lines in
// or near the visible part of the note, reused from one update to the next. A ghost goes
// right after the line's last character, or below the last line with text when the line has
// no room left; a text too wide shrinks to its "→" tail, then to a smaller font.
class SmartCalcOverlay
{
public:
    static constexpr double resultOpacity = 0.4;
    static constexpr double softErrorOpacity = 0.3;
    static constexpr double smallestFontSize = 9;
    static constexpr double edgeGap = 4;

    using StyleProvider = std::function<std::optional<std::pair<QFont, QColor>>(qsizetype)>;

    explicit SmartCalcOverlay(MirvoTextView &view);
    ~SmartCalcOverlay();

    std::function<void(const SmartCalc::Suggestion &)> clickHandler;
    StyleProvider styleProvider;

    void update(const QList<SmartCalc::Suggestion> &suggestions);
    void clear();
    const QList<SmartCalc::Suggestion> &lastSuggestions() const { return m_lastSuggestions; }
    const std::map<qsizetype, QPointer<SmartCalcGhostView>> &ghosts() const { return m_ghosts; }
    // The offer whose line ends at the location, not a hint, with its ghost on screen.
    std::optional<SmartCalc::Suggestion> suggestionAtCaret(qsizetype location) const;

    // The text and font a ghost shows within a width; none when nothing fits.
    static std::optional<std::pair<QString, QFont>> fitGhostText(const QString &text,
                                                                 const QFont &font, double width);
    // Two spaces and the text from its last "→", when that is shorter than the whole.
    static std::optional<QString> compactGhostText(const QString &text);

private:
    void removeGhost(qsizetype lineStart);

    QPointer<MirvoTextView> m_view;
    std::map<qsizetype, QPointer<SmartCalcGhostView>> m_ghosts;
    QList<SmartCalc::Suggestion> m_lastSuggestions;
};
