#pragma once

#include "model/objects/FloatingObjectBase.h"
#include "model/richtext/TextHyperlink.h"

#include <QtCore/QUuid>

// A box of plain text over the note.
struct FloatingTextBox : PlacedFloatingObject
{
    QString text;
    // Never an empty list after reading: no links is none.
    std::optional<QList<TextHyperlink>> hyperlinks;
    double width = 200;
    double height = 100;
    bool hasBorder = true;
    std::optional<QString> title;
    // The objects lying inside the box move with it.
    bool linksContents = false;
    std::optional<QString> caption;
    // 8 ... 48 points; none is the view's default size.
    std::optional<double> fontSize;
    bool isBehindText = false;
    std::optional<QUuid> footnoteID;

    bool operator==(const FloatingTextBox &other) const;
};

// Every key is read on its own and falls back to its default; only a value that is not an
// object fails. The legacy "linkedObjectIDs" is read for linksContents and never written.
template<> struct Json<FloatingTextBox> : FloatingObjectRecord<FloatingTextBox>
{};
