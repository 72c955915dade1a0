#pragma once

#include "model/appearance/StickyColor.h"
#include "model/previews/fan/FanObjectControl.h"
#include "model/previews/StructuredCardPreview.h"

#include <QtCore/QUuid>
#include <QtGui/QColor>
#include <functional>
#include <memory>
#include <optional>

class CardBodyContext;
class CardNode;
class FanVideoPlaybackController;
class MiniViewState;

// What a card hands one mini on every render: the object's preview, the card's colours and the
// callbacks its actions report through. An absent callback switches its interaction off.
struct StructuredCardMiniView
{
    StructuredCardPreview preview;
    QColor textColor;
    // Beside text in a wrap, or in a row of minis.
    bool inWrapRow = false;
    double codeHeightCap = 168;
    // The width fractions of the note's width are taken of.
    double referenceWidth = 224;
    QString noteBottomHex;
    QString noteHeaderHex;
    std::optional<StickyColor> noteTheme;

    std::function<void()> onActivate;
    std::function<void(const QUuid &objectID, const QUuid &itemID)> onChecklistItemToggle;
    std::function<void(const QUuid &objectID, const FanObjectControl &control)> onObjectControlTap;
    std::function<bool()> interceptsObjectEdit;
    std::function<void(const QUuid &identity, bool inside)> onInteractiveHover;

    std::optional<QUuid> fanNoteID;
    FanVideoPlaybackController *fanVideoPlayback = nullptr;

    // Whether a mini built from `fields` with `preview` looks and acts as one built from these
    // fields: the same values and the same callbacks present (a field added above joins the
    // comparison). The preview in `fields` is not read.
    bool showsTheSameAs(const StructuredCardPreview &preview,
                        const StructuredCardMiniView &fields) const;
    // The same for a preview known to be equal to this one: only what the card adds is compared.
    bool cardAddsTheSameAs(const StructuredCardMiniView &fields) const;
};

namespace MiniNodes {

// The mini's node: its frame, title line and badges around the drawing of its kind.
std::unique_ptr<CardNode> make(const StructuredCardMiniView &mini, CardBodyContext &context);
// The mini left the body (its object left the plan, the body was hidden or is going): holds end,
// waves are let go of and an open edit ends. Returns what the edit still owes the owner, to be
// reported once the caller touches nothing of the body any more; empty when nothing is owed.
[[nodiscard]] std::function<void()> disappeared(MiniViewState &state);
// Only the open edit ends, as `disappeared` ends it: for a body that is going at once.
[[nodiscard]] std::function<void()> endEdits(MiniViewState &state);

} // namespace MiniNodes
