#pragma once

#include "platform/time/Clock.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QMetaObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtGui/QFont>
#include <optional>

class MirvoTitleCloseButton;
class MirvoTitleField;
class MirvoTitleHoverProbe;
class OpacityFader;
class QWidget;

// What a text view's title strip keeps: the strip's views (children of the
// view's viewport, which spans the view) and the state of its edit, its close button, its
// accessory and its chrome during window drags.
struct EmbeddedTitleStrip
{
    QPointer<QWidget> backdrop;
    QPointer<MirvoTitleField> field;
    QPointer<QWidget> divider;
    QPointer<MirvoTitleHoverProbe> hoverProbe;
    QPointer<QWidget> accessoryHost;
    QPointer<MirvoTitleCloseButton> closeButton;
    QPointer<OpacityFader> accessoryAlpha;

    // The field's text and the record's stored title when the running edit began.
    std::optional<QString> originalText;
    std::optional<QString> originalStoredText;
    QFont titleFont;

    bool titleMenuIsOpen = false;
    bool contextPopoverPinsCloseButton = false;
    bool peekPinsCloseButton = false;

    bool closeButtonSuppressedForDrag = false;
    ScheduledWork titleCloseDragRevealWork;
    bool titleAccessorySuppressedForDrag = false;
    ScheduledWork titleAccessoryDragRevealWork;
    bool titleAccessoryRelayoutScheduled = false;

    QMetaObject::Connection scrollObserver;
    std::optional<double> observedScrollY;
    // The band height last reported, and whether a report waits for the note window.
    std::optional<double> reportedBandHeight;
    bool bandReportPending = false;
    bool isPerformingLayout = false;
    bool titleChromeLiftScheduled = false;

    // The badges of floating objects fade out while the window is dragged.
    double floatingBadgeDragAlpha = 1;
    double badgeDragFadeFrom = 1;
    double badgeDragFadeTarget = 1;
    Clock::Instant badgeDragFadeStart;
    ScheduledWork badgeDragFadeTick;
};
