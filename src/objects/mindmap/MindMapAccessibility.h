#pragma once

#include "objects/hosting/FloatingElementAccessible.h"

#include <QtCore/QUuid>

class FloatingMindMapView;

// What assistive technology finds of one visible idea of a mind map: a button labelled with
// its text ("Start here, main idea, 4 hidden"), selected while it is the map's selected idea,
// placed where its box is on screen, pressed to edit it and with the idea's own actions. Each
// answer is read from the map view when asked; the view keeps one per idea while it stays
// visible.
class MindMapIdeaAccessible final : public FloatingElementAccessible
{
public:
    MindMapIdeaAccessible(FloatingMindMapView *view, const QUuid &id);

    QUuid ideaID() const { return m_id; }

    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override;

    // Press first, then the idea's actions.
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    FloatingMindMapView *view() const;

    QUuid m_id;
};
