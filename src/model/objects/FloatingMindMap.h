#pragma once

#include "model/objects/FloatingObjectBase.h"
#include "model/values/Date.h"
#include "model/values/Geometry.h"

#include <QtCore/QHash>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtCore/QUuid>

// An idea's own colour.
enum class MindMapNodeTint { rose, amber, mint, sky, lavender };

template<> struct EnumTable<MindMapNodeTint>
{
    static constexpr const char *context = "MindMapNodeTint";
    static constexpr EnumCase<MindMapNodeTint> cases[] = {
        {MindMapNodeTint::rose, "rose"},         {MindMapNodeTint::amber, "amber"},
        {MindMapNodeTint::mint, "mint"},         {MindMapNodeTint::sky, "sky"},
        {MindMapNodeTint::lavender, "lavender"},
    };
};

namespace MindMapNodeTints {
// The tint as drawn on a light or a dark appearance.
Rgb color(MindMapNodeTint tint, bool dark);
} // namespace MindMapNodeTints

// One idea of a mind map, centred at (x, y) on the map's canvas. An idea reads only with an
// identifier and a text; its text is kept on one line, at most 240 characters.
struct MindMapNode
{
    static constexpr qsizetype maximumTextLength = 240;

    QUuid id;
    // None on the root only.
    std::optional<QUuid> parentID;
    QString text;
    double x = 0;
    double y = 0;
    bool isCollapsed = false;
    std::optional<MindMapNodeTint> tint;
    // Members a newer version wrote: written back as read, outside equality.
    QJsonObject unknownMembers;

    bool operator==(const MindMapNode &other) const;

    // Line breaks as single spaces, trimmed, then the first 240 characters.
    static QString sanitizedText(const QString &text);
};

// A mind map over the note: a tree of ideas on a canvas that pans and zooms, in a card whose
// body lies at (x, y) in the text view. Every key reads on its own, a bad value as its
// fallback, and the ideas form one tree once read. Canvas coordinates grow downward.
//
// The tree operations (FloatingMindMap+Tree.cpp) and the arrangement geometry
// (FloatingMindMap+Arrangement.cpp) work on the value alone: queries leave it as it is, edits
// change it in place, and every coordinate an edit writes passes `clampedCoordinate`.
struct FloatingMindMap : PlacedFloatingObject
{
    static constexpr qsizetype maximumNodeCount = 400;
    static constexpr qsizetype maximumTitleLength = 60;
    static constexpr double minimumWidth = 220;
    static constexpr double minimumHeight = 150;
    static constexpr double maximumSize = 100'000;
    static constexpr double minimumZoom = 0.00001;
    static constexpr double maximumZoom = 2;

    std::optional<QString> title;
    // In meaningful order: the root is the first idea without a parent, and siblings follow
    // their order here.
    QList<MindMapNode> nodes;
    double width = 340;
    double height = 236;
    // The per-device view state: the canvas point (−panX, −panY) shows at the canvas centre,
    // one canvas unit drawn as `zoom` points.
    double panX = 0;
    double panY = 0;
    double zoom = 1;
    bool showsFrame = true;
    Date addedAt;
    // Members a newer version wrote: written back as read, outside equality.
    QJsonObject unknownMembers;

    bool operator==(const FloatingMindMap &other) const;

    // A coordinate: 0 when not finite, else within ±1,000,000.
    static double clampedCoordinate(double value);
    // A zoom: 1 when not finite, else within 0.00001 ... 2.
    static double clampedZoom(double zoom);
    // One line, trimmed, at most 60 characters; none when nothing is left.
    static std::optional<QString> sanitizedTitle(const QString &title);

    // Brings the ideas into one valid tree in place: unique ids (the first wins), at most 400
    // ideas, at least a root (an empty one when none is left), one root, and every other idea
    // reaching it (dangling parents and cycles hang from the root). Nothing else changes.
    void repairTree();

    // Tree queries. An id that names no idea gives nothing, an empty list, 0 or false.

    // The first idea without a parent; the first idea when every idea has one.
    QUuid rootNodeID() const;
    // None only for a map without ideas, which reading and repair never leave.
    const MindMapNode *rootNode() const;
    const MindMapNode *node(const QUuid &id) const;
    // The ideas whose parent is `id`, in list order.
    QList<const MindMapNode *> children(const QUuid &id) const;
    bool hasChildren(const QUuid &id) const;
    // Every descendant of `id`, depth first with siblings in list order, each once.
    QList<QUuid> descendantIDs(const QUuid &id) const;
    // The ideas not hidden under a collapsed idea, in list order; a collapsed idea itself shows.
    QList<const MindMapNode *> visibleNodes() const;
    // False when the idea is missing or an ancestor is collapsed; its own state does not count.
    bool isNodeVisible(const QUuid &id) const;
    // The number of descendants of a collapsed idea; 0 for an expanded or missing one.
    qsizetype hiddenDescendantCount(const QUuid &id) const;

    // The title and the idea texts, absent and empty ones left out, joined by line feeds.
    QString searchTexts() const;

    struct OutlineEntry
    {
        QString line;
        std::optional<MindMapNodeTint> tint;
    };
    // "- text" per idea from the root, `indent` repeated once per level, collapsed branches
    // included; an empty text reads "Untitled idea".
    QStringList outlineLines(const QString &indent) const;
    // The entries of the idea and its descendants, the idea at `depth`; each idea once, so a
    // parent cycle ends.
    void appendOutline(const QUuid &id, int depth, const QString &indent,
                       QList<OutlineEntry> &entries) const;

    // A copy with a fresh id and fresh idea ids (the tree kept), its body at (x, y).
    FloatingMindMap duplicated(double x, double y, Date addedAt = Date::now()) const;

    // Tree edits. An id that names no idea changes nothing.

    // Moves the idea and its descendants.
    void moveSubtree(const QUuid &id, double dx, double dy);
    void setCollapsed(bool collapsed, const QUuid &id);
    void setTint(const std::optional<MindMapNodeTint> &tint, const QUuid &id);
    // Removes the idea with its descendants; the root stays.
    void deleteBranch(const QUuid &id);
    // Removes the idea alone: its children take its place among its parent's children.
    void deleteKeepingSubideas(const QUuid &id);
    // New centres for the listed ideas; the hidden descendants of a listed collapsed idea
    // travel with it unless listed themselves.
    void applyPositions(const QHash<QUuid, Point> &positions);

    // Arrangement, in canvas units. Sizes are the drawn ideas'; a missing one counts as
    // 60 × 26. Obstacles and candidates are taken in list order, so ties fall the same way
    // every time.

    static constexpr Size defaultNodeSize{60, 26};
    static constexpr double siblingGap = 14;
    // Between neighbours of a tidied row: room for the "···" button a selected idea shows
    // 5 points beside its right edge, 16 wide, with its 3-point reach and a clear gap.
    static constexpr double tidySiblingGap = 28;
    static constexpr double levelGap = 30;

    enum class NavigationDirection { up, down, left, right };

    struct Viewport
    {
        double zoom = 1;
        double panX = 0;
        double panY = 0;

        bool operator==(const Viewport &) const = default;
    };

    // The "Tidy Up" centres: the tree top-down below the root, the root's centre on the
    // anchor, each parent over its children; hidden ideas get none. The root stays put, so
    // tidying a tidy map changes nothing.
    QHash<QUuid, Point> tidyPositions(const QHash<QUuid, Size> &sizes, Point anchor) const;
    // The children the arrangement takes: none under a collapsed idea.
    QList<const MindMapNode *> layoutChildren(const QUuid &id) const;
    // Where a new child of `parentID` goes: 30 below the parent, beside its children on the
    // side with fewer of them, pushed sideways past the ideas in its way.
    Point newChildCenter(const QUuid &parentID, const QHash<QUuid, Rect> &frames,
                         Size newSize) const;
    // Where a new sibling of `anchorID` goes: 14 to its right, pushed right past the ideas in
    // its way.
    Point newSiblingCenter(const QUuid &anchorID, const QHash<QUuid, Rect> &frames,
                           Size newSize) const;
    // The idea an arrow key selects: parent, first child or neighbouring sibling, else the
    // nearest framed idea in that direction; none when there is none.
    std::optional<QUuid> neighborNodeID(const QUuid &id, NavigationDirection direction,
                                        const QHash<QUuid, Rect> &frames) const;
    // The frames' union; the zero rectangle for none.
    static Rect unionFrame(const QList<Rect> &frames);
    // The zoom (at most 1) and pan that show `content` centred in width × height less the
    // margin; zoom 1 at pan (0, 0) when either is empty.
    static Viewport fitViewport(const Rect &content, double width, double height, double margin);

private:
    // The idea's frame as given, else a default-sized box around its centre.
    Rect frameOf(const QUuid &id, const QHash<QUuid, Rect> &frames) const;
    // The given frames of the ideas, in list order.
    QList<Rect> framesInListOrder(const QHash<QUuid, Rect> &frames) const;
};

MIRVO_DECLARE_JSON(MindMapNode)
template<> struct Json<FloatingMindMap> : FloatingObjectRecord<FloatingMindMap>
{};
