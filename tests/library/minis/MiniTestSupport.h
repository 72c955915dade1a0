#pragma once

#include "library/cardbody/CardNode.h"
#include "library/minis/MiniTextLineNode.h"

#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QPainter>

// Finds nodes of one type in a mini's tree, front to back as painted last.
template<class Node> std::vector<Node *> nodesOfType(CardNode &root)
{
    std::vector<Node *> found;
    if (auto *node = dynamic_cast<Node *>(&root))
        found.push_back(node);
    for (const std::unique_ptr<CardNode> &child : root.children()) {
        std::vector<Node *> more = nodesOfType<Node>(*child);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

// A laid-out node painted on white, one pixel per point.
inline QImage paintedOnWhite(const CardNode &node)
{
    QImage image(qMax(1, qCeil(node.frame.width())), qMax(1, qCeil(node.frame.height())),
                 QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    node.paint(painter);
    return image;
}

// The texts of a mini's lines as drawn at its last layout, front to back.
inline QStringList shownTexts(CardNode &root)
{
    QStringList texts;
    for (MiniTextLineNode *line : nodesOfType<MiniTextLineNode>(root))
        texts.append(line->shownText());
    return texts;
}
