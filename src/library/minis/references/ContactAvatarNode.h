#pragma once

#include "library/cardbody/CardNode.h"
#include "model/values/Rgb.h"

#include <QtCore/QByteArray>
#include <QtGui/QImage>
#include <optional>

// A contact's round avatar: the photo filling the circle, else the initials, else the person
// symbol, on a tinted disc with an outline. A photo that does not decode counts as none.
class ContactAvatarNode final : public CardNode
{
public:
    enum class Face { photo, initials, symbol };
    struct Look
    {
        Rgb disc;
        Rgb ink;
        Rgb outline;
    };

    ContactAvatarNode(const std::optional<QByteArray> &photoData, QString initials, Look look);

    QSizeF layout(double offeredWidth) override;
    void paint(QPainter &painter) const override;

    Face face() const;

private:
    QImage m_photo;
    QString m_initials;
    Look m_look;
};
