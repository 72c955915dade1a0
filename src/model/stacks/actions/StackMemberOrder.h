#pragma once

#include <QtCore/QString>

class Date;
class QCollator;

// The orders a stack's members can be sorted into. Each rule says whether member `a` comes
// before member `b` and is a strict weak order, so a stable sort keeps members that compare
// neither way in their order.
namespace StackMemberOrder {

// How the user's language orders titles: numbers by value ("Note 9" before "Note 10"), case
// ignored. The C locale has no collation of its own and sorts as English.
QCollator titleCollator();

// `a` comes first when comparing the titles gives exactly `expected`: -1 from A to Z, +1 from
// Z to A. Equal titles never come first.
bool titleComesBefore(const QCollator &collator, const QString &a, const QString &b, int expected);

// The more recently viewed comes first; a date that is not a number counts as never viewed.
bool viewedMoreRecently(Date a, Date b);

} // namespace StackMemberOrder
