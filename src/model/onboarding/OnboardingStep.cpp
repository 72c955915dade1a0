/*
 * Supplies what the tour shows for a step: title, body text, animation name and display size, plus
 * tests that sort steps into groups. No state is kept; the step, keyboard and jot settings come in
 * as arguments. Body text for the peek and jot steps is built by helpers from the keys passed in,
 * and the Fan step borrows the text of its first phase. Raw enum values double as indexes, so the
 * order of the steps matters here.
 */
#include "model/onboarding/OnboardingStep.h"

#include "model/preferences/JotOpeners.h"
#include "model/values/TranslationContext.h"

#include <cmath>

namespace OnboardingSteps {

namespace {

constexpr TranslationContext tr("OnboardingStep");

constexpr double demoMaximumWidth = 524;
constexpr Size unknownDemoSize{524, 250};
constexpr auto peekDemo = "PeekKeyboardDemo";
constexpr auto isoLayoutPrefix = "PeekKeyboardDemo-";

// Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3.
double roundHalfAway(double value)
{
    return std::round(value);
}

} // namespace

std::array<OnboardingStep, count> all()
{
    std::array<OnboardingStep, count> steps{};
    // The cast relies on the enumerators running from 0 to 15 without holes; a new step must also
    // raise count.
    for (int raw = 0; raw < count; ++raw)
        steps[raw] = OnboardingStep(raw);
    return steps;
}

std::optional<OnboardingStep> fromRaw(int raw)
{
    if (raw < 0 || raw >= count)
        return std::nullopt;
    return OnboardingStep(raw);
}

// Both -1 and 16 come out as Done, while 3 gives Jot.
OnboardingStep shownAt(int index)
{
    return fromRaw(index).value_or(OnboardingStep::Done);
}

QString title(OnboardingStep step)
{
    // There is no default, so a compiler can warn when a new step lacks a case; the empty return
    // after the switch serves values outside the enumerators.
    switch (step) {
    case OnboardingStep::MoveNote: return tr("Move a note");
    case OnboardingStep::ResizeNote: return tr("Resize a note");
    case OnboardingStep::Peek: return tr("Peek");
    case OnboardingStep::Jot: return tr("Jot");
    case OnboardingStep::RightClickNote: return tr("Note Settings");
    case OnboardingStep::NoteToolbar: return tr("Quick Actions");
    case OnboardingStep::InsertObjects: return tr("Insert Objects");
    case OnboardingStep::SpringBubbles: return tr("Collapsing Notes");
    case OnboardingStep::SpringMouseover: return tr("The Spring");
    case OnboardingStep::FanMode: return tr("Fan");
    case OnboardingStep::YourNotes: return tr("Your Notes");
    case OnboardingStep::Preferences: return tr("Settings");
    case OnboardingStep::Icons: return tr("Icons");
    case OnboardingStep::Shortcuts: return tr("Keyboard Shortcuts");
    case OnboardingStep::DefaultStyle: return tr("Design your custom note");
    case OnboardingStep::Done: return tr("You're all set!");
    }
    return {};
}

QString jotBodyText(const JotOpeners &jot)
{
    // Both tests must pass: a shortcut that is not empty but whose code is noKey is treated as no
    // key at all.
    const bool hasKeys = !jot.shortcut.isEmpty() && jot.shortcut.keyCode != CapturedShortcut::noKey;
    const bool hasDoubleTap = jot.doubleTap != JotDoubleTapModifier::Off;
    QString opening;
    // Both values go into one arg call, so a "%2" inside the first would not be replaced by the
    // second.
    if (hasKeys && hasDoubleTap)
        opening = tr("Double-tap %1 or press %2 to jot down a thought without opening a note.")
                      .arg(keyName(jot.doubleTap), jot.shortcut.text());
    else if (hasKeys)
        opening = tr("Press %1 to jot down a thought without opening a note.")
                      .arg(jot.shortcut.text());
    else if (hasDoubleTap)
        opening = tr("Double-tap %1 to jot down a thought without opening a note.")
                      .arg(keyName(jot.doubleTap));
    else
        return tr("No keys open the jot bar now.");
    // The case without keys has already returned, so this hint only follows a sentence that names
    // a way in.
    return opening + u' ' + tr("Press Return to jot it down.");
}

QString bodyText(OnboardingStep step, const KeyboardDemoLayout &keyboard, const JotOpeners &jot)
{
    switch (step) {
    case OnboardingStep::MoveNote:
        return tr("Click and drag a note's title bar to move it around on screen.");
    case OnboardingStep::ResizeNote:
        return tr("Click and drag the bottom corner handle to adjust the size of your note.");
    case OnboardingStep::Peek: return peekBodyText(keyboard.keyLabel);
    case OnboardingStep::Jot: return jotBodyText(jot);
    case OnboardingStep::RightClickNote:
        return tr("Right-click a note's body or click the Settings button in the title bar to "
                  "change its settings.");
    case OnboardingStep::NoteToolbar:
        return tr("Record audio, favorite, lock, and even set reminders for a note. You can drag "
                  "actions to rearrange them.");
    case OnboardingStep::InsertObjects:
        return tr("You can insert objects like dividers, tables, images, and videos right into "
                  "your note. You can rearrange the buttons.");
    case OnboardingStep::SpringBubbles:
        return tr("Collapse a note to tuck it into your Spring as a bubble, ready when you need "
                  "it.");
    case OnboardingStep::SpringMouseover:
        return tr("Mouse over the edge pill to reveal your Spring. Open your Fan from here, or "
                  "press Next.");
    // Gives the first phase's text only; the quick-jot text comes from the phase overload.
    case OnboardingStep::FanMode: return bodyText(OnboardingFanLessonPhase::Overview);
    case OnboardingStep::YourNotes: return tr("Your recent notes can be found in Mirvo's tray menu.");
    case OnboardingStep::Preferences:
        return tr("Check out the Settings page to fully customize Mirvo.");
    case OnboardingStep::Icons: return tr("Choose a custom tray and app icon for Mirvo.");
    case OnboardingStep::Shortcuts: return tr("Customize Mirvo's keyboard shortcuts here.");
    case OnboardingStep::DefaultStyle:
        return tr("You can choose a default size, color, font, and opacity for all new notes.");
    case OnboardingStep::Done:
        return tr("Enjoy Mirvo. You can restart the tour from Settings anytime.");
    }
    return {};
}

QString title(OnboardingFanLessonPhase phase)
{
    return phase == OnboardingFanLessonPhase::Overview ? tr("Fan") : tr("Jot in Fan");
}

QString bodyText(OnboardingFanLessonPhase phase)
{
    if (phase == OnboardingFanLessonPhase::Overview)
        return tr("Double-tap Alt or press Alt+F to activate the Fan View. Click a note to open "
                  "it, then click it again to hide it.");
    return tr("Start typing to add a thought to the centered note, then press Return.");
}

bool isNoteCentred(OnboardingStep step)
{
    // A range test on raw values 0 to 7 with Jot, raw 3, cut out. A step inserted before
    // SpringBubbles would count as note-centred without any change here.
    const int raw = int(step);
    return raw >= 0 && raw <= int(OnboardingStep::SpringBubbles) && step != OnboardingStep::Jot;
}

bool isSpringStep(OnboardingStep step)
{
    return step == OnboardingStep::SpringBubbles || step == OnboardingStep::SpringMouseover;
}

bool isPreferencesStep(OnboardingStep step)
{
    return step == OnboardingStep::Preferences || step == OnboardingStep::Icons ||
           step == OnboardingStep::Shortcuts || step == OnboardingStep::DefaultStyle;
}

QString keyLabelFrom(const std::optional<QString> &typed)
{
    const QString fallback = QStringLiteral("`");
    if (!typed)
        return fallback;
    // Counted in code points, so a character stored as a surrogate pair is still one; an empty
    // string or a letter with a separate combining mark falls back.
    const QList<uint> scalars = typed->toUcs4();
    if (scalars.size() != 1)
        return fallback;
    const char32_t scalar = scalars.first();
    // Values below 33 take in the plain space and the control characters before it; isSpace adds
    // others such as the no-break space.
    if (scalar < 33 || QChar::isSpace(scalar))
        return fallback;
    return *typed;
}

// The shortcut's key is the one left of 1, above Tab on every PC keyboard, ISO or not.
QString peekBodyText(const QString &keyLabel)
{
    return tr("Press Alt and the %1 key (located above Tab) to peek a note in or out from any "
              "app.")
        .arg(keyLabel);
}

QString peekKeyboardDemoName(bool isISO, const std::optional<QString> &layoutName,
                             const std::function<bool(const QString &)> &hasAnimation)
{
    if (!isISO)
        return QString::fromLatin1(peekDemo);
    if (layoutName && !layoutName->isEmpty()) {
        const QString own = QString::fromLatin1(isoLayoutPrefix) + *layoutName;
        // Calling an empty std::function would throw, so it is tested first and then counts as
        // finding nothing. With layout "de" the name tried is "PeekKeyboardDemo-de".
        if (hasAnimation && hasAnimation(own))
            return own;
    }
    // This name is returned without asking hasAnimation.
    return QString::fromLatin1(isoLayoutPrefix) + QStringLiteral("ISO");
}

std::optional<DemoAnimation> demoAnimation(OnboardingStep step, const QString &peekName)
{
    switch (step) {
    case OnboardingStep::FanMode: return DemoAnimation{QStringLiteral("FanDemo"), 260};
    case OnboardingStep::Jot: return DemoAnimation{QStringLiteral("JotKeyboardDemo"), 300};
    // Only this step uses peekName; for the others its value has no effect.
    case OnboardingStep::Peek: return DemoAnimation{peekName, 300};
    default: return std::nullopt;
    }
}

Size demoDisplaySize(const std::optional<Size> &pixelSize, double heightLimit)
{
    // Rejecting sides under 1 also keeps the divisions below from meeting zero.
    if (!pixelSize || pixelSize->width < 1 || pixelSize->height < 1)
        return unknownDemoSize;
    const double aspect = pixelSize->width / pixelSize->height;
    const double heightAtFullWidth = demoMaximumWidth / aspect;
    // For 1048 by 500 pixels the aspect is 2.096 and the full-width height 250. A limit of 300
    // keeps 524 by 250; a limit of 200 gives a width of 419.2, so the result is 419 by 200.
    if (heightLimit < heightAtFullWidth)
        return {roundHalfAway(aspect * heightLimit), roundHalfAway(heightLimit)};
    return {demoMaximumWidth, roundHalfAway(heightAtFullWidth)};
}

} // namespace OnboardingSteps
