#pragma once

#include "editor/footnotes/FloatingFootnotes.h"

#include <QtCore/QList>
#include <QtCore/QMap>

// A note's footnotes in memory: each made empty under a new id, texts cut at 1,000 characters.
class TestFloatingFootnotes final : public FloatingFootnotes
{
public:
    std::optional<QUuid> createFootnote() override
    {
        const QUuid id = QUuid::createUuid();
        texts.insert(id, QString());
        return id;
    }
    void removeFootnote(const QUuid &id) override { texts.remove(id); }
    void presentBalloon(const QUuid &id) override { presentedBalloons.append(id); }
    void dismissBalloonIfShowing(const QUuid &) override {}
    std::optional<QString> footnoteText(const QUuid &id) const override
    {
        const auto found = texts.constFind(id);
        return found == texts.cend() ? std::nullopt : std::optional(*found);
    }
    void setFootnoteText(const QUuid &id, const QString &text) override
    {
        texts.insert(id, text.left(1000));
    }

    QMap<QUuid, QString> texts;
    // The footnotes whose balloon was asked for, in order.
    QList<QUuid> presentedBalloons;
};
