/*
 * Offers a reminder beside the line being typed in a note and takes it to the confirm bar or the
 * reminders panel. Edits, caret moves, selection changes and focus events queue one refresh, which
 * parses the caret's paragraph, drops dismissed or unsuitable lines and places a ghost label by
 * the text. The suggestion on show is kept in m_current, which the ghost, Return and Escape paths
 * all read, so hiding the ghost also clears it. Accepting hands a dated request to the confirm bar
 * and an undated one to the panel hook. While the bar is open, key and mouse presses are routed to
 * it first.
 */
#include "editor/suggest/ReminderSuggestController.h"

#include "editor/formatting/TextFormats.h"
#include "editor/smartcalc/SmartCalcController.h"
#include "editor/smartcalc/SmartCalcOverlay.h"
#include "editor/smartcalc/SmartCalcSwitch.h"
#include "editor/suggest/ReminderSuggestGhostLabels.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/title/TitleStripForObjects.h"
#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/ReminderDateTexts.h"
#include "model/reminders/ReminderMarkerLabel.h"
#include "model/reminders/suggest/ReminderReplacementPlan.h"
#include "model/reminders/suggest/ReminderScheduleCuts.h"
#include "model/values/AssignIfChanged.h"
#include "model/values/Logging.h"
#include "widgets/suggest/ReminderConfirmBar.h"
#include "widgets/suggest/ReminderSuggestGhostView.h"

#include <QtCore/QEvent>
#include <QtCore/QLocale>
#include <QtCore/QTimer>
#include <QtGui/QAccessible>
#include <QtGui/QKeyEvent>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <algorithm>
#include <cmath>

namespace {

// Room kept between the ghost and the container's edge.
constexpr double edgeGap = 4;
constexpr double smallestGhostSize = 9;

} // namespace

// The text view is the QObject parent, so the controller goes away with it and of() can find it
// among the view's direct children.
ReminderSuggestController::ReminderSuggestController(MirvoTextView &textView)
    : QObject(&textView), m_textView(&textView), m_barTick(new QTimer(this))
{
    // Only set up here, not started: the tick refreshes the confirm bar once a second.
    m_barTick->setInterval(1000);
    m_barTick->setTimerType(Qt::PreciseTimer);
    connect(m_barTick, &QTimer::timeout, this, &ReminderSuggestController::updateConfirmBar);
    // One keystroke can fire several of these three signals; scheduleParse folds them into a
    // single refresh.
    connect(textView.document(), &QTextDocument::contentsChanged, this,
            &ReminderSuggestController::scheduleParse);
    connect(&textView, &QTextEdit::cursorPositionChanged, this,
            &ReminderSuggestController::scheduleParse);
    connect(&textView, &QTextEdit::selectionChanged, this,
            &ReminderSuggestController::scheduleParse);
    textView.installEventFilter(this);
    // A scroll area gets its mouse presses and resizes through the viewport, while keys and focus
    // go to the view itself, so both are watched.
    textView.viewport()->installEventFilter(this);
    scheduleParse();
}

ReminderSuggestGhostView &ReminderSuggestController::ghost()
{
    if (!m_ghost) {
        // The viewport owns the ghost, so its position is in viewport coordinates, the same ones
        // cursorRect gives.
        m_ghost = new ReminderSuggestGhostView(m_textView->viewport());
        // The ghost is not a child of this controller, so the callback checks that the controller
        // is still there before calling it.
        m_ghost->onClick = [weak = QPointer(this)] {
            if (weak)
                weak->ghostClicked();
        };
    }
    return *m_ghost;
}

ReminderSuggestController *ReminderSuggestController::of(const MirvoTextView &textView)
{
    return textView.findChild<ReminderSuggestController *>(QString(),
                                                           Qt::FindDirectChildrenOnly);
}

bool ReminderSuggestController::eventFilter(QObject *watched, QEvent *event)
{
    // With the bar open the key handler's answer is final: nothing below runs for that key press.
    if (m_bar && event->type() == QEvent::KeyPress)
        return handleConfirmKey(watched, static_cast<QKeyEvent &>(*event));
    // A press outside both bar and note closes the bar but is not swallowed; it goes on to the
    // base filter and so to the widget that was pressed.
    if (m_bar && event->type() == QEvent::MouseButtonPress && !belongsToBarOrNote(watched))
        dismissConfirmPanel();
    // A press in the bar beside the time being typed ends the edit.
    else if (m_bar && event->type() == QEvent::MouseButtonPress && m_bar->isEditingTime() &&
             qobject_cast<QWidget *>(watched) && !m_bar->isInTimeField(watched))
        endTimeEdit();
    if (m_textView && watched == m_textView->viewport() && event->type() == QEvent::Resize) {
        // The text is laid out for the new width once the resize is handled.
        QMetaObject::invokeMethod(this, &ReminderSuggestController::relayoutGhost,
                                  Qt::QueuedConnection);
    } else if (watched == m_textView) {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::WindowActivate:
            scheduleParse();
            break;
        case QEvent::FocusOut:
        case QEvent::WindowDeactivate:
            // Hidden at once, not queued. A parse still pending does no harm, as refresh checks
            // focus and the active window again.
            hideSuggestion();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool ReminderSuggestController::isShowingSuggestion() const
{
    // A suggestion can be held while the ghost is out of sight, for instance when a parent widget
    // is hidden, so both are checked.
    return m_current && m_ghost && m_ghost->isVisible();
}

bool ReminderSuggestController::enabled() const
{
    // An unset hook counts as enabled.
    return !suggestionsEnabled || suggestionsEnabled();
}

void ReminderSuggestController::scheduleParse()
{
    if (m_pendingParse)
        return;
    m_pendingParse = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before refresh runs, so that a change arising during the refresh queues
            // another one instead of being lost.
            m_pendingParse = false;
            refresh();
        },
        Qt::QueuedConnection);
}

// Forgets the suggestion as well as hiding its label; dismissals and an open confirm bar are left
// alone.
void ReminderSuggestController::hideSuggestion()
{
    m_current.reset();
    if (m_ghost)
        m_ghost->hide();
}

std::optional<ReminderSuggest::Suggestion> ReminderSuggestController::caretSuggestion() const
{
    const TextRange selection = m_textView->selectedRange();
    // Only the caret's paragraph is read, with its break: a long note's whole text would be a
    // copy of it each time the note takes the keyboard.
    const QTextBlock block = m_textView->document()->findBlock(int(selection.location));
    const qsizetype start = block.position();
    // A block's length counts its paragraph break, and the last block has one that is not in the
    // text. With a text length of 5 and a last block at 3 of length 3, the length is cut to 2.
    const TextRange paragraph{start, std::min<qsizetype>(block.length(), m_textView->textLength() - start)};
    auto line = ReminderSuggest::lineInfo(m_textView->string(paragraph), selection.location - start);
    if (!line)
        return std::nullopt;
    // lineInfo worked from the paragraph's start; the rest of the class needs note positions. In a
    // paragraph starting at 120, a range at 4 moves to 124.
    for (TextRange *range : {&line->lineRange, &line->contentRange, &line->anchorRange})
        range->location += start;
    const ReminderCalendar &calendar = ReminderCalendar::current();
    const auto parsed = ReminderSuggest::detectReminder(line->lineText, now(), calendar,
                                                        QLocale());
    if (!parsed)
        return std::nullopt;
    return ReminderSuggest::Suggestion{*line, *parsed,
                                       ReminderSuggest::makeSuppressionKey(*parsed, calendar)};
}

bool ReminderSuggestController::lineHoldsReminderAnchor(const TextRange &content) const
{
    const QTextDocument *document = m_textView->document();
    // characterCount includes the document's closing paragraph break, so the last usable end is
    // one less.
    if (content.length <= 0 || content.end() > document->characterCount() - 1)
        return false;
    for (QTextBlock block = document->findBlock(int(content.location));
         block.isValid() && block.position() < content.end(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const qsizetype start = fragment.position();
            const qsizetype end = start + fragment.length();
            // Both ranges exclude their end. For content covering 10 to 14, a fragment ending at
            // 10 or starting at 15 does not count, one starting at 14 does.
            if (end > content.location && start < content.end() &&
                TextFormats::has(fragment.charFormat(), TextAttribute::ReminderAnchor))
                return true;
        }
    }
    return false;
}

bool ReminderSuggestController::isDismissed(const ReminderSuggest::Suggestion &suggestion) const
{
    // The key holds for the whole view, whichever line the phrase is typed on.
    if (m_suppression.dismissed.contains(suggestion.suppressionKey))
        return true;
    const qsizetype lineStart = suggestion.line.lineRange.location;
    // Deleting characters from a dismissed line can change its key, so shorter forms are matched
    // by line too. The block's present start is compared because edits above move it.
    return std::ranges::any_of(m_dismissedLines, [&](const DismissedLine &line) {
        return line.start.block().position() == lineStart &&
               ReminderSuggest::isShorterForm(suggestion.line.lineText, line.text);
    });
}

void ReminderSuggestController::refresh()
{
    // The view is checked first because the later tests use it. Any failure clears the suggestion,
    // including text still being composed by an input method or a selection of one character or
    // more.
    if (!m_textView || !enabled() ||
        !(m_textView->textInteractionFlags() & Qt::TextEditable) ||
        m_textView->hasMarkedText() || !m_textView->window()->isActiveWindow() ||
        !m_textView->hasFocus() || m_textView->selectedRange().length != 0) {
        hideSuggestion();
        return;
    }
    const auto suggestion = caretSuggestion();
    if (!suggestion || isDismissed(*suggestion) ||
        lineHoldsReminderAnchor(suggestion->line.contentRange) ||
        lineShowsCalculation(suggestion->line.lineRange)) {
        hideSuggestion();
        return;
    }
    // Must be read before m_current is replaced, or the keys would always match and nothing would
    // be announced.
    const bool sameKey = m_current && m_current->suppressionKey == suggestion->suppressionKey;
    m_current = suggestion;
    // The layout comes first in the condition because it has to run even when the key is
    // unchanged: typing moves the end of the line. Only a new key that found room is announced.
    if (layoutGhost(*suggestion) && !sameKey)
        announce(*suggestion);
}

void ReminderSuggestController::relayoutGhost()
{
    if (m_current)
        layoutGhost(*m_current);
}

// Tries the full label after the text, then, on the note's last line, the space beneath it, then
// the compact label after the text at normal or reduced size. If none fits, the suggestion is
// dropped and false returned. The argument may refer to m_current itself, which hideSuggestion
// resets, so it must not be read after that call.
bool ReminderSuggestController::layoutGhost(const ReminderSuggest::Suggestion &suggestion)
{
    const TextRange content = suggestion.line.contentRange;
    QTextDocument *document = m_textView ? m_textView->document() : nullptr;
    if (!document || content.length < 1 || content.end() > document->characterCount() - 1) {
        hideSuggestion();
        return false;
    }
    QTextCursor cursor(document);
    cursor.setPosition(int(content.end()));
    const QRect after = m_textView->cursorRect(cursor);
    // Taken while the cursor is at the content's end, where charFormat describes the last
    // character; the cursor moves back right after.
    const QTextCharFormat format = cursor.charFormat();
    cursor.setPosition(int(content.end() - 1));
    const QRect before = m_textView->cursorRect(cursor);
    const bool rightToLeft = cursor.block().textDirection() == Qt::RightToLeft;
    // The carets on either side of the last character give its edges; taking the smaller and
    // larger x works for both text directions.
    const double anchorLeft = std::min(before.x(), after.x());
    const double anchorRight = std::max(before.x(), after.x());
    const double anchorTop = after.top();
    const double anchorHeight = after.height();

    const QFont font = format.font();
    const QColor colour = format.foreground().style() == Qt::NoBrush
                              ? m_textView->palette().color(QPalette::Text)
                              : format.foreground().color();
    // pixelSize is -1 for a font set in points.
    const double textSize = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
    // Text already below the smallest size is not enlarged: 16 gives 9, 8 stays 8.
    const double minimumSize = std::min(textSize, smallestGhostSize);

    const double inset = m_textView->textContainerInset().width();
    const double containerWidth = std::max(0.0, m_textView->viewport()->width() - 2 * inset);
    // With an inset of 10, a container 300 wide and left-to-right text ending at 200, 110 remain
    // and 106 are available after the gap; the line beneath offers 292.
    const double trailing =
        rightToLeft ? anchorLeft - inset : inset + containerWidth - anchorRight;
    const double available = std::max(0.0, trailing - edgeGap);
    const double nextLineWidth = std::max(0.0, containerWidth - 2 * edgeGap);

    const bool repeats = suggestion.parsed.recurrence.has_value();
    const QString full = ReminderSuggestGhostLabels::fullLabel(suggestion);
    const QString compact = ReminderSuggestGhostLabels::compactLabel(suggestion);
    using Ghost = ReminderSuggestGhostView;
    QFont small = font;
    small.setPixelSize(std::max(1, int(std::floor(minimumSize))));
    const double wFull = Ghost::measure(Ghost::ghostRenderText(full, repeats), font).width();
    const double wCompact = Ghost::measure(Ghost::ghostRenderText(compact, repeats), font).width();
    const double wSmall = Ghost::measure(Ghost::ghostRenderText(compact, repeats), small).width();

    QString label;
    double size = textSize;
    bool nextLine = false;
    // Only below the last line is there no further note text for the ghost to cover.
    const bool lastLine = suggestion.line.lineRange.end() >= m_textView->string().size();
    if (wFull <= available) {
        label = full;
    } else if (lastLine && nextLineWidth > 0 &&
               (wFull <= nextLineWidth || wCompact <= nextLineWidth ||
                (wSmall <= nextLineWidth && wCompact > 0))) {
        // Tried before the compact label beside the text, so on the last line a full label beneath
        // wins over a short one alongside.
        nextLine = true;
        if (wFull <= nextLineWidth) {
            label = full;
        } else {
            label = compact;
            // Scales by the width ratio: at size 16, a compact label 365 wide in 292 gives 12.8,
            // later floored to 12.
            if (wCompact > nextLineWidth)
                size = std::max(minimumSize, nextLineWidth / wCompact * textSize);
        }
    } else if (available <= 0) {
        hideSuggestion();
        return false;
    } else if (wCompact <= available) {
        label = compact;
    } else if (wSmall <= available && wCompact > 0) {
        label = compact;
        // The same scaling against the space beside the text: 160 wide in 106 at size 16 gives
        // 10.6, drawn at 10.
        size = std::max(minimumSize, available / wCompact * textSize);
    } else {
        hideSuggestion();
        return false;
    }

    QFont chosen = font;
    if (size != textSize)
        chosen.setPixelSize(std::max(1, int(std::floor(size))));
    // ghost() creates the view on first use, which makes the direct uses of m_ghost below valid. A
    // hidden ghost counts as having no geometry, so its return is logged even in the same place.
    const QRect shownBefore = ghost().isVisible() ? m_ghost->labelGeometry() : QRect();
    m_ghost->configure(label, repeats, chosen, colour,
                       ReminderSuggestGhostLabels::accessibleValue(suggestion, label));
    // Measured after configure, since the size depends on the label and font just set.
    const QSize measured = m_ghost->sizeHint();
    double x = 0;
    double bandTop = anchorTop;
    if (nextLine) {
        x = rightToLeft ? inset + containerWidth - edgeGap - measured.width() : inset + edgeGap;
        // One line height down. With a top of 40, a height of 20 and a label 16 high, the label is
        // centred at 62.
        bandTop = anchorTop + anchorHeight;
    } else {
        x = rightToLeft ? anchorLeft - measured.width() : anchorRight;
    }
    m_ghost->placeLabelAt(QPoint(int(std::round(x)),
                                 int(std::round(bandTop + (anchorHeight - measured.height()) / 2))));
    m_ghost->show();
    m_ghost->raise();
    if (const QRect shown = m_ghost->labelGeometry(); shown != shownBefore) {
        const QPoint onScreen = m_textView->viewport()->mapToGlobal(shown.topLeft());
        qCInfo(lcReminders).noquote() << QStringLiteral("reminder suggestion ghost at %1 %2 %3 %4")
                                             .arg(onScreen.x())
                                             .arg(onScreen.y())
                                             .arg(shown.width())
                                             .arg(shown.height());
    }
    // The note's title strip stays over the ghost.
    m_textView->titleStripForObjects().raiseEmbeddedTitleViews();
    m_textView->titleStripForObjects().layoutEmbeddedTitle(m_textView->visibleTop());
    return true;
}

// A line that shows a calculation's result gets no reminder ghost beside it.
bool ReminderSuggestController::lineShowsCalculation(const TextRange &line)
{
    SmartCalcController *calc = m_textView->smartCalc().smartCalcController();
    if (!calc)
        return false;
    // This runs on many refreshes; connecting only when the controller changes keeps connections
    // from piling up.
    if (assignIfChanged(m_watchedCalculations, calc)) {
        connect(calc, &SmartCalcController::offersChanged, this,
                &ReminderSuggestController::scheduleParse);
    }
    const QList<SmartCalc::Suggestion> &shown = calc->overlay().lastSuggestions();
    // Lines are matched by their start alone, so the caller must pass a range already in note
    // positions.
    return std::any_of(shown.cbegin(), shown.cend(), [&line](const SmartCalc::Suggestion &result) {
        return result.lineRange.location == line.location;
    });
}

void ReminderSuggestController::announce(const ReminderSuggest::Suggestion &suggestion) const
{
    qCInfo(lcReminders) << "reminder suggestion shown"
                        << (suggestion.parsed.isIntentOnly ? "without a time" : "with a time");
    if (QAccessible::isActive())
        qCInfo(lcReminders).noquote()
            << "announcement:" << ReminderSuggestGhostLabels::announcement(suggestion);
}

bool ReminderSuggestController::dismissSuggestion()
{
    // Escape with the bar open closes the bar, and only that.
    if (isConfirmBarOpen()) {
        dismissConfirmPanel();
        return true;
    }
    if (!isShowingSuggestion())
        return false;
    // The key and the line are recorded first, because hideSuggestion clears m_current.
    m_suppression.dismissed.insert(m_current->suppressionKey);
    QTextCursor start(m_textView->document());
    start.setPosition(int(m_current->line.lineRange.location));
    m_dismissedLines.append({start, m_current->line.lineText});
    hideSuggestion();
    return true;
}

void ReminderSuggestController::acceptFromReturn()
{
    if (m_bar || !m_current || !m_textView || !enabled() ||
        !(m_textView->textInteractionFlags() & Qt::TextEditable) ||
        m_textView->hasMarkedText() || m_textView->selectedRange().length != 0)
        return;
    // A refresh may still be queued, so the line is read again. Return accepts only if its text
    // and anchor range match what the ghost stood for, and uses the fresh parse, made against the
    // present time.
    const auto fresh = caretSuggestion();
    if (!fresh || fresh->line.anchorRange != m_current->line.anchorRange ||
        fresh->line.lineText != m_current->line.lineText)
        return;
    accept(*fresh);
}

void ReminderSuggestController::ghostClicked()
{
    // With the bar open, a click on the ghost closes it and accepts nothing.
    if (m_bar) {
        dismissConfirmPanel();
        return;
    }
    if (m_current)
        accept(*m_current);
}

void ReminderSuggestController::accept(const ReminderSuggest::Suggestion &suggestion)
{
    if (suggestion.parsed.isIntentOnly)
        openPanelForIntent(suggestion);
    else
        showConfirmPanel(suggestion);
}

void ReminderSuggestController::openPanelForIntent(const ReminderSuggest::Suggestion &suggestion)
{
    if (!showReminderPanel)
        return;
    const auto plan = replacementPlanFor(suggestion);
    if (!plan)
        return;
    // The plan's range counts from the line's anchor: an anchor at 120 and a range at 4 of length
    // 11 give 124, length 11. No draft is passed, as no schedule has been chosen yet.
    showReminderPanel(PanelRequest{
        {suggestion.line.anchorRange.location + plan->rangeInLine.location,
         plan->rangeInLine.length},
        previewFor(*plan, suggestion.parsed), plan->sourceText, std::nullopt});
}

std::optional<ReminderInlinePresentation::ReplacementPlan>
ReminderSuggestController::replacementPlanFor(const ReminderSuggest::Suggestion &suggestion) const
{
    return ReminderInlinePresentation::replacementPlan(suggestion.line.lineText, suggestion.parsed,
                                                       now(), ReminderCalendar::current(),
                                                       QLocale(), ReminderDateTexts::current());
}

QString ReminderSuggestController::previewFor(
    const ReminderInlinePresentation::ReplacementPlan &plan, const ParsedReminder &parsed) const
{
    const ReminderCalendar &calendar = ReminderCalendar::current();
    const QLocale locale;
    using ReminderInlinePresentation::taskText;
    // The first call only decides whether task text is used; the second supplies it. If either
    // yields nothing, the phrase is shown as typed, without shortening.
    if (taskText(plan.sourceText, parsed, calendar, locale, false)) {
        if (const auto task = taskText(plan.sourceText, parsed, calendar, locale, true))
            return shortenedReminderTitle(*task);
    }
    return plan.sourceText;
}
