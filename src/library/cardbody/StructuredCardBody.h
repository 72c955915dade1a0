#pragma once

#include "model/appearance/StickyColor.h"
#include "model/previews/fan/FanFullPreview.h"
#include "model/previews/fan/FanInlinePreviews.h"
#include "model/previews/fan/FanObjectControl.h"
#include "model/previews/StructuredCardPreview.h"
#include "model/richtext/AttributedText.h"

#include <QtCore/QUuid>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <functional>
#include <optional>

class FanVideoPlaybackController;

// Everything a card hands its body on a render: the note's preview text and objects, its
// colours, the search to highlight and the callbacks the body's actions report through. An
// absent callback switches its interaction off.
struct StructuredCardBody
{
    QString bodyPreview;
    std::optional<AttributedText> attributedBody;
    std::optional<FanCardTextLayout> preparedText;
    QList<StructuredCardPreview> structureds;
    QColor textColor;
    QFont bodyFont;
    double bodyOpacity = 1;
    QString noteBottomHex;
    QString noteHeaderHex;
    std::optional<StickyColor> noteTheme;

    std::function<void(const StructuredCardPreview &preview)> onObjectTap;
    std::function<void(const QUuid &objectID, const QUuid &itemID)> onChecklistItemToggle;
    std::function<void(const QUuid &objectID, const FanObjectControl &control)> onObjectControlTap;
    std::function<bool()> interceptsObjectEdit;
    std::function<void(const QUuid &identity, bool inside)> onInteractiveObjectHover;

    QList<FanInlineReminderPreview> inlineReminders;
    std::function<void(const QUuid &reminderID)> onInlineReminderTap;
    QList<FanInlineTallyPreview> inlineTallies;
    std::function<void(const QUuid &tallyID, bool increase)> onInlineTallyStep;

    QString searchQuery;
    // Each run of body text is cut after this many lines; 0 shows them all.
    int lineLimit = 0;
    double codeHeightCap = 168;
    double displayScale = 1;
    std::optional<QUuid> fanNoteID;
    FanVideoPlaybackController *fanVideoPlayback = nullptr;
    std::optional<double> objectReferenceWidth;
};
