/*
 * Defines when two control requests are equal and gives them a matching hash, so that they can
 * serve as hash keys. Both functions ask payloadOf which fields count for a kind and ignore the
 * rest, which keeps them in step.
 */
#include "model/previews/fan/FanObjectControl.h"

#include "model/values/text/TextEquality.h"

#include <QtCore/QHashFunctions>
#include <bit>

namespace {

using Kind = FanObjectControl::Kind;

enum class Payload { none, increase, fraction, item, text, itemAndText };

Payload payloadOf(Kind kind)
{
    switch (kind) {
    case Kind::clickerRepeat:
    case Kind::progressRepeat:
        return Payload::increase;
    case Kind::progressSetFraction:
        return Payload::fraction;
    case Kind::checklistToggleSubtasks:
    case Kind::openObjectFootnote:
        return Payload::item;
    case Kind::checklistAppendText:
        return Payload::text;
    case Kind::checklistSetText:
        return Payload::itemAndText;
    // A kind not listed above compares and hashes by kind alone. A new kind with a payload needs a
    // case here, or requests that differ in that payload would count as equal.
    default:
        return Payload::none;
    }
}

} // namespace

bool FanObjectControl::operator==(const FanObjectControl &other) const
{
    // The kinds must match first, since the payload to compare is chosen from this one's kind. Two
    // clickerDecrease requests are equal even if their `increase` fields differ.
    if (kind != other.kind)
        return false;
    switch (payloadOf(kind)) {
    case Payload::none:
        return true;
    case Payload::increase:
        return increase == other.increase;
    case Payload::fraction:
        return fraction == other.fraction;
    case Payload::item:
        return itemID == other.itemID;
    case Payload::text:
        return textEquals(text, other.text);
    case Payload::itemAndText:
        return itemID == other.itemID && textEquals(text, other.text);
    }
    return false;
}

size_t qHash(const FanObjectControl &control, size_t seed)
{
    const size_t position = size_t(control.kind);
    switch (payloadOf(control.kind)) {
    case Payload::none:
        return qHashMulti(seed, position);
    case Payload::increase:
        return qHashMulti(seed, position, quint8(control.increase));
    case Payload::fraction: {
        // -0 equals +0, so it hashes as +0.
        const double fraction = control.fraction == 0 ? 0.0 : control.fraction;
        return qHashMulti(seed, position, std::bit_cast<quint64>(fraction));
    }
    case Payload::item:
        return qHashMulti(seed, position, control.itemID);
    case Payload::text:
        // Since == accepts canonically equivalent texts, the hash must come from textHash, the
        // counterpart of textEquals, and not from the raw UTF-16 units.
        return qHashMulti(seed, position, textHash(control.text));
    case Payload::itemAndText:
        return qHashMulti(seed, position, control.itemID, textHash(control.text));
    }
    return qHashMulti(seed, position);
}
