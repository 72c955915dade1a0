#pragma once

#include "model/values/Geometry.h"

struct JotOpeners;

#include <QtCore/QString>
#include <array>
#include <functional>
#include <optional>

// The tour's sixteen steps, in the order it takes them. The note-centred ones (raw 0 to 7 but
// `Jot`) are shown on a target note that the tour keeps from being closed.
enum class OnboardingStep {
    MoveNote = 0,
    ResizeNote,
    Peek,
    Jot,
    RightClickNote,
    NoteToolbar,
    InsertObjects,
    SpringBubbles,
    SpringMouseover,
    FanMode,
    YourNotes,
    Preferences,
    Icons,
    Shortcuts,
    DefaultStyle,
    Done,
};

// The two halves of the Fan lesson.
enum class OnboardingFanLessonPhase { Overview = 0, QuickJot = 1 };

// What the peek step's text and animation follow: what the cap of the key left of 1 shows,
// whether the keyboard has the extra key beside the left Shift (ISO, which picks the
// animation), and the xkb layout's name.
struct KeyboardDemoLayout
{
    QString keyLabel = QStringLiteral("`");
    bool isISO = false;
    std::optional<QString> layoutName;
};

namespace OnboardingSteps {

inline constexpr int count = 16;

// Every step in raw order.
std::array<OnboardingStep, count> all();
// None outside 0 to 15.
std::optional<OnboardingStep> fromRaw(int raw);
// An index outside the steps reads as `Done` wherever a step must be shown.
OnboardingStep shownAt(int index);

QString title(OnboardingStep step);
// The peek step's body follows the keyboard given, the jot step's what opens the jot bar.
QString bodyText(OnboardingStep step, const KeyboardDemoLayout &keyboard, const JotOpeners &jot);
QString jotBodyText(const JotOpeners &jot);
QString title(OnboardingFanLessonPhase phase);
QString bodyText(OnboardingFanLessonPhase phase);

bool isNoteCentred(OnboardingStep step);
bool isSpringStep(OnboardingStep step);
// The four steps shown beside the preferences window.
bool isPreferencesStep(OnboardingStep step);

// The key label from what the grave key types: one character that is neither a control
// character nor whitespace, else "`".
QString keyLabelFrom(const std::optional<QString> &typed);
QString peekBodyText(const QString &keyLabel);
// "PeekKeyboardDemo" off ISO; on ISO the layout's own animation when `hasAnimation` finds it,
// else "PeekKeyboardDemo-ISO".
QString peekKeyboardDemoName(bool isISO, const std::optional<QString> &layoutName,
                             const std::function<bool(const QString &)> &hasAnimation);

// The animation a step shows and the height it is limited to; none for the steps without one.
struct DemoAnimation
{
    QString name;
    double heightLimit = 0;
};
std::optional<DemoAnimation> demoAnimation(OnboardingStep step, const QString &peekName);
// The animation's display size: its proportions within 524 points wide and `heightLimit`
// high, whole points; 524 by 250 when its pixel size is unknown.
Size demoDisplaySize(const std::optional<Size> &pixelSize, double heightLimit);

} // namespace OnboardingSteps
