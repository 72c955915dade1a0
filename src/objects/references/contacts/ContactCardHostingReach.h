#pragma once

#include <QtCore/QUuid>
#include <optional>

class FloatingObjectHost;
class QPointF;
class QString;
class QWidget;
struct FloatingContactCard;

// What the text view's contact photo drops ask of the contact cards' hosting, as
// ContactCardHosting's members answer, out of the class, so they need not include it (the
// definitions are in ContactCardHosting.cpp). Each finds the hosting as ContactCardHosting::of
// does, and answers none without it.

// The card whose avatar lies under a point of `layer`, the widget the cards are children of.
std::optional<QUuid> contactCardWithAvatarAt(const FloatingObjectHost &host, const QWidget &layer,
                                             const QPointF &point);
const FloatingContactCard *contactCard(const FloatingObjectHost &host, const QUuid &id);
// The changed card as one undo step under the action name.
void updateContactCard(FloatingObjectHost &host, const FloatingContactCard &card,
                       const QString &actionName);
