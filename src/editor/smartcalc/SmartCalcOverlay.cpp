/*
 * Places the ghost widgets of the current offers in the text view's viewport and takes away those
 * that no longer apply. An update first narrows the offers to line ends near the visible part,
 * then for each one picks a font and colour, fits the text to the room beside the caret and reuses
 * or makes the widget keyed by the line's start. Keys not shown in that pass are removed at the
 * end. The last list of offers is kept beside the ghosts, so that a caret position can be matched
 * to an offer that has a ghost.
 */
#include "editor/smartcalc/SmartCalcOverlay.h"

#include "editor/smartcalc/SmartCalcGhostView.h"
#include "editor/textview/MirvoTextView.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollArea>
#include <algorithm>
#include <set>

namespace {

double textWidth(const QString &text, const QFont &font)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

// The note's fonts may be sized in pixels, which the editor lays out as points.
double sizeOf(const QFont &font)
{
    return font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize();
}

// Keeps the unit the font was given in, so a number from sizeOf goes back in as the same unit.
// Pixel sizes are whole: 10.7 is cut to 10, and anything under 1 becomes 1.
QFont sized(const QFont &font, double size)
{
    QFont copy = font;
    if (font.pointSizeF() > 0)
        copy.setPointSizeF(size);
    else
        copy.setPixelSize(std::max(1, int(size)));
    return copy;
}

// Where Qt lays the paragraph out: its own direction, else the document's, else its text's.
bool isRightToLeftAt(const QTextDocument &document, qsizetype index)
{
    return document.findBlock(int(index)).textDirection() == Qt::RightToLeft;
}

// LF to CR, NEL and the Unicode line and paragraph separators. A space is not among them, so a
// later line of spaces counts as text in update.
bool isLineBreak(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x0A && u <= 0x0D) || u == 0x85 || u == 0x2028 || u == 0x2029;
}

} // namespace

SmartCalcOverlay::SmartCalcOverlay(MirvoTextView &view) : m_view(&view) {}

SmartCalcOverlay::~SmartCalcOverlay()
{
    clear();
}

// The pointer in an entry may be null, because a ghost is a child of the viewport and goes with
// it; the entry is erased either way.
void SmartCalcOverlay::removeGhost(qsizetype lineStart)
{
    const auto found = m_ghosts.find(lineStart);
    if (found == m_ghosts.end())
        return;
    if (found->second) {
        // Later: the ghost may be the one whose click is being handled.
        found->second->hide();
        found->second->deleteLater();
    }
    m_ghosts.erase(found);
}

void SmartCalcOverlay::clear()
{
    while (!m_ghosts.empty())
        removeGhost(m_ghosts.begin()->first);
    m_lastSuggestions.clear();
}

void SmartCalcOverlay::update(const QList<SmartCalc::Suggestion> &suggestions)
{
    m_lastSuggestions = suggestions;
    MirvoTextView *view = m_view;
    if (!view) {
        clear();
        return;
    }
    if (suggestions.isEmpty()) {
        while (!m_ghosts.empty())
            removeGhost(m_ghosts.begin()->first);
        return;
    }
    const qsizetype length = view->textLength();
    const QString text = view->string();
    QWidget *viewport = view->viewport();

    // Lines ending within the visible part, grown by two font sizes above and below.
    std::optional<QRect> window;
    // Without a scroll area there is no window, and the defaults of firstEnd and lastEnd let
    // through the whole text. An empty visible region, as in a hidden view, falls back to the full
    // viewport.
    if (view->enclosingScrollArea()) {
        const double margin = 2 * view->baseFontSize();
        window = viewport->visibleRegion().boundingRect().adjusted(0, -int(margin), 0, int(margin));
        if (window->isEmpty())
            window = viewport->rect();
    }

    const auto caretAt = [view](qsizetype position) {
        QTextCursor cursor(view->document());
        cursor.setPosition(int(position));
        return view->cursorRect(cursor);
    };
    // Carets go down the note with the text, so the line ends that may show are found by
    // halving the sorted ends rather than by asking every line for its caret.
    qsizetype firstEnd = 0;
    qsizetype lastEnd = length;
    if (window) {
        QList<qsizetype> ends;
        for (const SmartCalc::Suggestion &suggestion : suggestions)
            if (suggestion.lineRange.length > 0 && suggestion.lineRange.end() <= length)
                ends.append(suggestion.lineRange.end());
        std::sort(ends.begin(), ends.end());
        ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
        // The first search skips carets wholly above the window, the second stops at the first one
        // wholly below. With carets 20 high at 100, 300, 500 and 700 and a window from 250 to 550,
        // the second and third ends remain.
        const auto from = std::partition_point(ends.cbegin(), ends.cend(), [&](qsizetype end) {
            return caretAt(end).bottom() < window->top();
        });
        const auto to = std::partition_point(from, ends.cend(), [&](qsizetype end) {
            return caretAt(end).top() <= window->bottom();
        });
        // No end in the window gives the range length + 1 to -1, which no end can meet: the loop
        // skips each offer and the old ghosts are removed below.
        firstEnd = from == to ? length + 1 : *from;
        lastEnd = from == to ? -1 : *(to - 1);
    }

    const double originX = view->textContainerInset().width();
    const double containerRight = viewport->width() - originX;
    const double gap = edgeGap;
    std::set<qsizetype> shown;
    for (const SmartCalc::Suggestion &suggestion : suggestions) {
        const qsizetype end = suggestion.lineRange.end();
        if (suggestion.lineRange.length <= 0 || end > length || end < firstEnd || end > lastEnd)
            continue;
        const QRect caret = caretAt(end);
        if (window && !window->intersects(caret))
            continue;

        QFont font = view->baseFont();
        QColor color = view->textColor().isValid() ? view->textColor()
                                                   : QApplication::palette().color(QPalette::Text);
        // The style is that of the line's last character, which exists because empty ranges were
        // skipped above.
        if (styleProvider) {
            if (const auto style = styleProvider(end - 1)) {
                font = style->first;
                color = style->second;
            }
        }
        // The caret after the line's last character stands at that character's far edge: its
        // right in a left-to-right paragraph, its left in a right-to-left one.
        const bool rightToLeft = isRightToLeftAt(*view->document(), end - 1);
        // With a viewport 400 wide, an inset of 10 and a caret at 300, a left-to-right line has
        // 390 - 300 - 4 = 86 of room and a right-to-left one 300 - 10 - 4 = 286.
        const double room =
            std::max(0.0, (rightToLeft ? caret.x() - originX : containerRight - caret.x()) - gap);
        auto fitted = fitGhostText(suggestion.trailingText, font, room);
        bool below = false;
        if (!fitted) {
            // Only the last line with text may carry its ghost on the line below.
            const bool laterText = std::any_of(text.cbegin() + end, text.cend(),
                                               [](QChar c) { return !isLineBreak(c); });
            if (laterText)
                continue;
            // On the line below, the container is free but for a gap at either side: 372 in the
            // example above.
            fitted = fitGhostText(suggestion.trailingText, font,
                                  std::max(0.0, containerRight - originX - 2 * gap));
            if (!fitted)
                continue;
            below = true;
        }

        const qsizetype lineStart = suggestion.lineRange.location;
        shown.insert(lineStart);
        // Offers with the same line start share one ghost, and the later one in the list wins. A
        // null pointer means a new entry or a widget already destroyed.
        QPointer<SmartCalcGhostView> &ghost = m_ghosts[lineStart];
        if (!ghost) {
            ghost = new SmartCalcGhostView(viewport);
            ghost->show();
        }
        ghost->suggestion = suggestion;
        if (suggestion.isSoftError) {
            ghost->onClick = nullptr;
        } else {
            // clickHandler is read when the click comes, so a handler set after the ghost was made
            // is still used.
            ghost->onClick = [this, guard = QPointer<MirvoTextView>(view)](
                                 const SmartCalc::Suggestion &clicked) {
                if (guard && clickHandler)
                    clickHandler(clicked);
            };
        }
        ghost->configure(fitted->first, fitted->second, color, suggestion.isSoftError,
                         suggestion.isSoftError ? softErrorOpacity : resultOpacity);
        const QSize size = ghost->measuredSize();
        // The ghost is centred on a band of the caret's height: with a caret at 100, 20 high, and
        // a text 16 high, y is 102 beside the line and 122 below it.
        const int bandTop = below ? caret.bottom() + 1 : caret.top();
        const int x = below ? (rightToLeft ? int(containerRight - gap) - size.width()
                                           : int(originX + gap))
                            : (rightToLeft ? caret.x() - size.width() : caret.x());
        const int y = bandTop + (caret.height() - size.height()) / 2;
        ghost->placeText(QPoint(x, y));
        ghost->raise();
    }
    for (auto it = m_ghosts.begin(); it != m_ghosts.end();) {
        // The iterator moves on before removeGhost erases the entry it stood on.
        const qsizetype lineStart = (it++)->first;
        if (!shown.contains(lineStart))
            removeGhost(lineStart);
    }
}

// An offer that update skipped, for lack of room or for being out of sight, has no ghost and so
// gives nothing here.
std::optional<SmartCalc::Suggestion> SmartCalcOverlay::suggestionAtCaret(qsizetype location) const
{
    for (const SmartCalc::Suggestion &suggestion : m_lastSuggestions) {
        if (suggestion.lineRange.end() != location || suggestion.isSoftError)
            continue;
        if (m_ghosts.contains(suggestion.lineRange.location))
            return suggestion;
    }
    return std::nullopt;
}

// Tries the full text, then the compact one, both at the font's own size, and last the compact one
// in a smaller font.
std::optional<std::pair<QString, QFont>> SmartCalcOverlay::fitGhostText(const QString &text,
                                                                        const QFont &font,
                                                                        double width)
{
    if (text.isEmpty() || width <= 0)
        return std::nullopt;
    if (textWidth(text, font) <= width)
        return std::pair(text, font);
    const QString compact = compactGhostText(text).value_or(text);
    const double compactWidth = textWidth(compact, font);
    if (compactWidth <= width)
        return std::pair(compact, font);
    const double size = sizeOf(font);
    // A font already under the smallest size is its own limit, so it is not enlarged.
    const double smallSize = std::min(size, smallestFontSize);
    if (textWidth(compact, sized(font, smallSize)) > width)
        return std::nullopt;
    // Width is taken to grow in line with size: at size 12, a text 100 wide with 80 of room gives
    // 9.6, while 70 of room gives 8.4 and is raised to 9, which was measured to fit just above.
    const double fittedSize = std::max(width / compactWidth * size, smallSize);
    return std::pair(compact, sized(font, fittedSize));
}

// "  5 km → 3.1 mi" becomes "  → 3.1 mi". A text with no arrow, or with only blanks before it, has
// nothing to drop and gives none.
std::optional<QString> SmartCalcOverlay::compactGhostText(const QString &text)
{
    const qsizetype arrow = text.lastIndexOf(QChar(0x2192));
    if (arrow < 0)
        return std::nullopt;
    const QString tail = text.mid(arrow).trimmed();
    if (tail.isEmpty() || tail == text.trimmed())
        return std::nullopt;
    return QStringLiteral("  ") + tail;
}
