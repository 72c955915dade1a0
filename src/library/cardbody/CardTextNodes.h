#pragma once

#include "model/previews/CardBodySegments.h"
#include "model/previews/fan/FanInlinePreviews.h"

#include <QtCore/QUuid>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <functional>
#include <memory>

class CardBodyContext;
class CardNode;
class CardTextLinkState;

// How a body's text is drawn, the same for its plain runs and those with capsules.
struct CardTextLook
{
    QColor textColor;
    QFont bodyFont;
    double bodyOpacity = 1;
    double lineSpacing = 1;
};

// A run of a card body's lines as text: search words highlighted, links hoverable and opening.
struct CardTextSegment
{
    const CardBodyLines *lines = nullptr;
    CardBodyLineRange range;
    QString searchQuery;
    CardTextLook look;
    int maximumLines = 0; // 0: all
    CardTextLinkState *linkState = nullptr;
    std::function<void(const QUuid &identity, bool inside)> onHover;
};

// A run of lines that may carry inline reminders and tallies: plain lines as text, lines with
// capsules as rows of text pieces and capsules.
struct FanInlineReminderText
{
    const CardBodyLines *lines = nullptr;
    std::optional<CardBodyLineRange> lineRange;
    QList<FanInlineReminderPreview> reminders;
    QList<FanInlineTallyPreview> tallies;
    CardTextLook look;
    QString noteBottomHex;
    double displayScale = 1;
    CardTextLinkState *linkState = nullptr;
    std::function<void(const QUuid &reminderID)> onReminderTap;
    std::function<void(const QUuid &tallyID, bool increase)> onTallyStep;
    std::function<void(const QUuid &identity, bool inside)> onInteractiveHover;
};

namespace CardTextNodes {

std::unique_ptr<CardNode> makeText(const CardTextSegment &segment, CardBodyContext &context);
std::unique_ptr<CardNode> makeInlineReminderText(const FanInlineReminderText &text,
                                                 CardBodyContext &context);

} // namespace CardTextNodes
