#pragma once

#include "model/values/Geometry.h"

#include <Qt>
#include <optional>

struct NoteCursorZones;
namespace TallyGeometry {
enum class Zone;
}

// What lies under the pointer in the note's content, asked lazily and only when no chrome zone
// decides, in the order of the rules. Each answer is for the point the resolver was asked
// about. Kinds a note cannot hold yet answer nothing.
class NoteCursorContent
{
public:
    virtual ~NoteCursorContent() = default;

    virtual std::optional<Qt::CursorShape> inlineChecklistCursor() { return std::nullopt; }
    virtual std::optional<Qt::CursorShape> tallyCursor() { return std::nullopt; }
    // Over a rating: the pointing hand on a star, the arrow between stars.
    virtual std::optional<Qt::CursorShape> ratingCursor() { return std::nullopt; }
    // The box of a text checklist line, where a click toggles it.
    virtual bool isOverChecklistMarker() = 0;
    virtual std::optional<Qt::CursorShape> tableToolbarCursor() { return std::nullopt; }
    virtual std::optional<Qt::CursorShape> floatingObjectCursor() = 0;
    // Inline code blocks and file chips can be dragged out of the text; the answer also keeps
    // the code-block hover up to date.
    virtual bool updateDraggableInlineHover() { return false; }
    // Redacted text that is not the range being revealed.
    virtual bool isOverHiddenRedaction() = 0;
    virtual bool isOverLink() = 0;
};

// One pointer position's cursor, from the zones and the content under it. Pure: the same
// inputs always give the same answer, and only the content's own hover bookkeeping changes.
namespace NoteCursorResolver {

enum class Rule : quint8 {
    CustomSortBadge = 1,
    ReminderAnchor,
    KeywordPill,
    ResizeCorner,
    StackTitleBand,
    TitleControls,
    TitleText,
    ScrolledTopBand,
    TitleBand,
    SideMargin,
    InlineChecklist,
    Tally,
    Rating,
    ChecklistMarker,
    TableToolbar,
    FloatingObject,
    DraggableInlineItem,
    HiddenRedaction,
    Link,
    // Nothing matched: the text's own cursor.
    Text,
};

// A pointer move knows what its hover found; a refresh with no move (enter, scroll, layout)
// passes none and leaves those two rules out.
struct PointerHover
{
    bool reminderAnchor = false;
    bool keywordPill = false;
};

struct Decision
{
    Rule rule = Rule::Text;
    // None for Rule::Text: the text decides.
    std::optional<Qt::CursorShape> cursor;
    bool operator==(const Decision &) const = default;
};

Decision resolve(const NoteCursorZones &zones, Point viewPoint,
                 const std::optional<PointerHover> &hover, NoteCursorContent &content);

// Over a tally's capsule: the I-beam on the number, where a click types the count, the
// pointing hand on minus and plus, the arrow on the rim.
Qt::CursorShape tallyCursor(const std::optional<TallyGeometry::Zone> &zone);
// Over a rating: the pointing hand on a star, which a click sets, the arrow between stars.
Qt::CursorShape ratingCursor(bool overStar);

} // namespace NoteCursorResolver
