/*
 * Builds the previews of clickers, progress bars, countdowns, focus timers and shortcuts. Each
 * builder calls startedPreview for the shared values, then sets the horizontal centre, then copies
 * the fields of its own kind. The first three kinds take their centre from the body rectangle's
 * fractions. The timer and the shortcut compute it from the record's x and a fixed card width, so
 * their centre does not depend on a body rectangle being known.
 */
#include "model/objects/cards/FloatingClicker.h"
#include "model/objects/cards/FloatingCountdown.h"
#include "model/objects/cards/FloatingFocusTimer.h"
#include "model/objects/cards/FloatingProgress.h"
#include "model/objects/cards/FloatingShortcut.h"
#include "model/previews/StructuredCardPlacement.h"
#include "model/previews/kinds/ObjectPreviewBasics.h"

#include <cmath>

namespace ObjectPreviews {

namespace {

// The timer's body is 203.49 points wide at scale 1 and drawn at 0.8 to 1.
constexpr double focusTimerWidth = 203.49;
// A shortcut card is 208 points wide by default.
constexpr double shortcutHalfWidth = 104;

// The stored scale is clamped before use, and a NaN or infinite one counts as the largest. A scale
// of 1 gives 203.49 * 1 * 0.5 = 101.745 points.
double focusTimerHalfWidth(double scale)
{
    const double held = std::isfinite(scale) ? std::clamp(scale, FloatingFocusTimer::minimumScale,
                                                          FloatingFocusTimer::maximumScale)
                                             : FloatingFocusTimer::maximumScale;
    return focusTimerWidth * held * 0.5;
}

// Cards that a card draws at a fixed size sit at the middle of their body rectangle.
void centreOnBody(StructuredCardPreview &preview)
{
    // Reads the fractions that startedPreview fills in, so it must run after it. A body starting
    // at 0.25 and 0.5 wide is centred at 0.5.
    preview.sourceX = preview.sourceLeftFraction + preview.sourceWidthFraction * 0.5;
}

} // namespace

StructuredCardPreview previewOfClicker(const FloatingClicker &clicker, const NoteInputs &note)
{
    StructuredCardPreview preview = startedPreview(Kind::clicker, clicker, note);
    centreOnBody(preview);
    preview.clickerTitle = clicker.title;
    preview.clickerCount = clicker.count;
    preview.clickerGoal = clicker.goal;
    return preview;
}

StructuredCardPreview previewOfProgress(const FloatingProgress &progress, const NoteInputs &note)
{
    StructuredCardPreview preview = startedPreview(Kind::progress, progress, note);
    centreOnBody(preview);
    preview.progressTitle = progress.title;
    preview.progressCurrent = progress.current;
    preview.progressTarget = progress.target;
    // The style is reduced to one flag: anything other than currency reads as false.
    preview.progressStyleIsCurrency = progress.style == ProgressValueStyle::currency;
    preview.progressUnit = progress.unit;
    preview.progressStep = progress.step;
    preview.progressHapticsEnabled = progress.hapticsEnabled;
    return preview;
}

StructuredCardPreview previewOfCountdown(const FloatingCountdown &countdown, const NoteInputs &note)
{
    StructuredCardPreview preview = startedPreview(Kind::countdown, countdown, note);
    centreOnBody(preview);
    preview.countdownTitle = countdown.title;
    preview.countdownTarget = countdown.targetDate;
    return preview;
}

StructuredCardPreview previewOfFocusTimer(const FloatingFocusTimer &timer, const NoteInputs &note,
                                          Date now)
{
    StructuredCardPreview preview = startedPreview(Kind::focusTimer, timer, note);
    // The record's x is a left edge in note coordinates. Adding half the drawn width gives the
    // middle, and subtracting the inset moves it into the text column.
    preview.sourceX = StructuredCardPlacement::fraction(
        timer.x + focusTimerHalfWidth(timer.scale) - note.textInset, note.contentWidth);
    preview.focusTitle = timer.title;
    // The seconds are a reading taken at `now`, while the run mark and the paused interval are
    // passed on as stored.
    preview.focusSeconds = timer.clockInterval(now);
    preview.focusIsRunning = timer.runMark.has_value();
    preview.focusPhaseLabel = timer.phaseLabel();
    preview.focusRunMark = timer.runMark;
    preview.focusPausedInterval = timer.pausedInterval;
    preview.focusIsStopwatch = timer.mode == FloatingFocusTimer::Mode::stopwatch;
    return preview;
}

StructuredCardPreview previewOfShortcut(const FloatingShortcut &shortcut, const NoteInputs &note)
{
    StructuredCardPreview preview = startedPreview(Kind::shortcut, shortcut, note);
    // With x equal to the inset and a column 416 points wide, the centre is 104 / 416 = 0.25.
    preview.sourceX = StructuredCardPlacement::fraction(
        shortcut.x + shortcutHalfWidth - note.textInset, note.contentWidth);
    preview.shortcutName = shortcut.name;
    preview.shortcutFolder = shortcut.folder;
    // An empty shortcut id means the card is not bound, even when it has a name.
    preview.shortcutIsBound = !shortcut.shortcutID.isEmpty();
    return preview;
}

} // namespace ObjectPreviews
