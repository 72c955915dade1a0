#pragma once

#include <QtCore/QtGlobal>

// The timing curves of a floating checklist panel's animations, as functions of the seconds
// since each one began. Views keep the start times and ask these on every frame.
namespace ChecklistPanelMotion {

inline constexpr double frameSeconds = 1.0 / 60;
inline constexpr double fillSeconds = 0.28;
inline constexpr double pressFlashSeconds = 0.22;
inline constexpr double morphSeconds = 0.3;
inline constexpr double waveSeconds = 2.1;
inline constexpr double footerPressSeconds = 0.2;
inline constexpr double reducedFooterPressSeconds = 0.08;
// A full reveal of a row's controls takes 0.14 s at 60 frames a second.
inline constexpr double revealPerFrame = 5.0 / 42;

// Seconds between one row's pulse and the next: 0 below two rows, else 1.68 s spread over the
// rows, at most 0.08 s.
double waveStagger(qsizetype rows);
// How much a row's box grows during the completion wave: up to 14 % in pulses of 0.32 s
// every 0.45 s, faded in and out, exactly 1 outside 0.05 ... 2.05 s.
double waveScale(double elapsed, qsizetype row, double stagger);
// A progress fill eased out (cubic) from `from` to `target` over 0.28 s.
double fillFraction(double from, double target, double elapsed);
// A stepper dips to 90 % and back within 0.22 s of its press.
double stepperPressFactor(double elapsed);

// One shape of a ring-to-box morph at progress p (0 ... 1).
struct MorphLook
{
    double alpha = 1;
    double scale = 1;
};
MorphLook morphOutgoing(double progress);
// Grows from 70 % with a slight overshoot.
MorphLook morphIncoming(double progress);

// A reveal fraction one frame closer to its target.
double revealStep(double current, double target);
// The footer's press highlight: full for 0.05 s, then fading out by 0.2 s.
double footerPressOpacity(double elapsed);

} // namespace ChecklistPanelMotion
