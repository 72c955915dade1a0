#pragma once

#include "library/cardbody/CardNode.h"

#include <functional>

// The mini as a whole: with an activation it is a button without chrome over its whole
// rectangle that opens the object in its note; the buttons inside still take their own clicks.
class MiniFrameNode final : public CardNode
{
public:
    MiniFrameNode(std::unique_ptr<CardNode> content, std::function<void()> onActivate,
                  QString name);

    QSizeF layout(double offeredWidth) override;

    bool isInteractive() const override { return bool(m_onActivate); }
    void pointerReleased(QPointF point, bool inside) override;
    QString accessibleName() const override { return m_name; }
    QString accessibleHint() const override;
    void accessibleActivate() override;

private:
    std::function<void()> m_onActivate;
    QString m_name;
};
