#pragma once

#include "model/objects/FloatingObjectColorTheme.h"
#include "model/values/Date.h"
#include "model/values/RetainedJson.h"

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
    RetainedJson retained;

    bool operator==(const MindMapNode &other) const;

    // Line breaks as single spaces, trimmed, then the first 240 characters.
    static QString sanitizedText(const QString &text);
};

// A mind map over the note: a tree of ideas on a canvas that pans and zooms, in a card whose
// body lies at (x, y) in the text view. Every value is held to its limits and the ideas form
// one tree once read; members the program does not know are kept as read.
struct FloatingMindMap
{
    static constexpr qsizetype maximumNodeCount = 400;
    static constexpr qsizetype maximumTitleLength = 60;
    static constexpr double minimumWidth = 220;
    static constexpr double minimumHeight = 150;
    static constexpr double maximumSize = 100'000;
    static constexpr double minimumZoom = 0.00001;
    static constexpr double maximumZoom = 2;

    FloatingObjectColorTheme colorTheme = FloatingObjectColorTheme::followNote;
    std::optional<QString> customColorHex;
    QUuid id;
    std::optional<QString> title;
    // In meaningful order: the root is the first idea without a parent, and siblings follow
    // their order here.
    QList<MindMapNode> nodes;
    double x = 0;
    double y = 0;
    double width = 340;
    double height = 236;
    // The per-device view state: the canvas point (−panX, −panY) shows at the canvas centre,
    // one canvas unit drawn as `zoom` points.
    double panX = 0;
    double panY = 0;
    double zoom = 1;
    bool showsFrame = true;
    Date addedAt;
    RetainedJson retained;

    bool operator==(const FloatingMindMap &other) const;

    // Brings the ideas into one valid tree in place: unique ids (the first wins), at most 400
    // ideas, at least a root (an empty one when none is left), one root, and every other idea
    // reaching it (dangling parents and cycles hang from the root). Nothing else changes.
    void normalize();
    // The first idea without a parent; the first idea when every idea has one.
    QUuid rootNodeID() const;
    const MindMapNode *node(const QUuid &id) const;
    // The ideas whose parent is `id`, in list order.
    QList<const MindMapNode *> children(const QUuid &id) const;
    // Every descendant of `id`, depth first with siblings in list order, each once.
    QList<QUuid> descendantIDs(const QUuid &id) const;

    // A coordinate: 0 when not finite, else within ±1,000,000.
    static double clampedCoordinate(double value);
    // One line, trimmed, at most 60 characters; none when nothing is left.
    static std::optional<QString> sanitizedTitle(const QString &title);

    void settleAfterReading() { normalize(); }
};

MIRVO_DECLARE_JSON(MindMapNode)
MIRVO_DECLARE_JSON(FloatingMindMap)
