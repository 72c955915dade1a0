/*
 * Turns one contact record into a card that can be clicked, read aloud and opened as a menu. A
 * pointer position becomes an int code in actionAt, and performAction turns that code into the
 * context menu or a delegate callback; menu items and assistive actions reach the same callbacks
 * through perform and send. Labels, detail lines and the pill layout are worked out from the
 * record when asked for, while the decoded photo is kept in m_avatar and has to follow the
 * record's avatarData. No action here edits the record: new values arrive through setCard.
 */
#include "objects/references/contacts/FloatingContactCardView.h"

#include "model/values/AssignIfChanged.h"
#include "model/values/text/TextCharacters.h"
#include "objects/hosting/views/WhileViewExists.h"
#include "objects/references/contacts/ContactCardGeometry.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtGui/QClipboard>
#include <QtGui/QFontMetricsF>
#include <QtGui/QGuiApplication>
#include <QtGui/QHelpEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolTip>

namespace {

// Differs from pillLabel for the text action, which reads "Message" in the menu and "Text" on the
// pill, so a change to one doesn't carry over to the other.
QString menuTitle(FloatingContactCardAction action)
{
    switch (action) {
    case FloatingContactCardAction::call:
        return FloatingContactCardView::tr("Call");
    case FloatingContactCardAction::text:
        return FloatingContactCardView::tr("Message");
    case FloatingContactCardAction::email:
        return FloatingContactCardView::tr("Email");
    case FloatingContactCardAction::map:
        return FloatingContactCardView::tr("Map");
    }
    return {};
}

// Shared by the tool tip and the assistive action, which uses this sentence in place of the short
// pill label "Map".
QString mapHelp()
{
    return FloatingContactCardView::tr("Opens this address in Maps");
}

} // namespace

// The base class has stored the record by the time the body runs, so the photo is read from
// record(). Bytes that don't decode leave m_avatar a null image.
FloatingContactCardView::FloatingContactCardView(const FloatingContactCard &card,
                                                 const Clock &clock, Delegate delegate)
    : RecordReferenceCardView(
          card, ReferenceCardFrame::contactCard(), ReferenceCardGesturePolicy::contactCard(),
          {QStringLiteral("Change Contact Color"), tr("Delete Contact")}, clock),
      m_delegate(std::move(delegate))
{
    // Room for the card's shadow around the frame.
    setOutset(8);
    // The stored photo passed the avatar check when it was read: small and of one frame.
    if (record().avatarData)
        m_avatar = QImage::fromData(*record().avatarData);
}

void FloatingContactCardView::setCard(const FloatingContactCard &card)
{
    if (card == record())
        return;
    // Has to run before takeRecord, while record() still returns the old card; afterwards both
    // sides would be equal and a new photo would never be decoded. A card without a photo clears
    // the image.
    if (card.avatarData != record().avatarData)
        m_avatar = card.avatarData ? QImage::fromData(*card.avatarData) : QImage();
    takeRecord(card);
    update();
    updateAccessibility();
}

void FloatingContactCardView::setDropHighlighted(bool highlighted)
{
    if (assignIfChanged(m_dropHighlighted, highlighted))
        update();
}

QRectF FloatingContactCardView::avatarRect() const
{
    // The geometry answers in frame coordinates, so the frame's corner is added: with the frame at
    // (8, 8), a square at (12, 12) comes back at (20, 20).
    return ContactCardGeometry::avatarRect(bodyInFrame())
        .toQRectF()
        .translated(frameInWidget().topLeft());
}

QString FloatingContactCardView::pillLabel(FloatingContactCardAction action)
{
    switch (action) {
    case FloatingContactCardAction::call:
        return tr("Call");
    case FloatingContactCardAction::text:
        return tr("Text");
    case FloatingContactCardAction::email:
        return tr("Email");
    case FloatingContactCardAction::map:
        return tr("Map");
    }
    return {};
}

ContactCardGeometry::ActionLayout FloatingContactCardView::actionLayout() const
{
    // The widths are appended in the order of the actions, so each index in natural belongs to the
    // same index in actions. Keep the two lists in step if an action is ever skipped.
    const QList<FloatingContactCardAction> actions = ContactCardGeometry::pillActions(record());
    const QFontMetricsF metrics(Fonts::system(12, QFont::DemiBold));
    QList<double> natural;
    for (const FloatingContactCardAction action : actions)
        natural.append(
            ContactCardGeometry::naturalPillWidth(metrics.horizontalAdvance(pillLabel(action))));
    return ContactCardGeometry::actionLayout(bodyInFrame(), actions, natural);
}

QString FloatingContactCardView::displayName() const
{
    // A name of "  Ann " shows as "Ann"; one made up only of spaces and newlines counts as empty
    // and gets the fallback.
    const QString name = TextCharacters::trimmedWhitespaceAndNewlines(record().name);
    return name.isEmpty() ? tr("Contact") : name;
}

QStringList FloatingContactCardView::detailLines() const
{
    // The first line is there even when the value is empty. A phone card with an extra e-mail and
    // an address gives three lines in that order: the grouped number, the e-mail, the address.
    QStringList lines{record().kind == FloatingContactCardKind::phone
                          ? formatPhoneNumberForDisplay(record().value)
                          : record().value};
    if (record().extraPhone)
        lines.append(formatPhoneNumberForDisplay(*record().extraPhone));
    if (record().extraEmail)
        lines.append(*record().extraEmail);
    if (record().address)
        lines.append(*record().address);
    return lines;
}

// Hits share one int range: a pill returns its enum value and the menu button returns menuHit, so
// no action may ever have the value 4. The button is tested first and wins if the zones overlap.
std::optional<int> FloatingContactCardView::actionAt(Point point) const
{
    const ContactCardGeometry::ActionLayout layout = actionLayout();
    if (layout.menuButton.contains(point))
        return menuHit;
    for (const ContactCardGeometry::Pill &pill : layout.pills)
        if (pill.rect.contains(point))
            return int(pill.action);
    return std::nullopt;
}

std::optional<QString> FloatingContactCardView::toolTipAt(Point point) const
{
    // An empty optional never equals a value, so a point outside the pills needs no check of its
    // own.
    if (actionAt(point) == int(FloatingContactCardAction::map))
        return mapHelp();
    return std::nullopt;
}

bool FloatingContactCardView::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return ReferenceCardFrameView::event(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    const QPointF origin = frameInWidget().topLeft();
    // The event's position is in widget coordinates while the hit zones are in frame coordinates,
    // so the frame's corner is subtracted, the reverse of avatarRect. Away from the map pill a tip
    // still on screen is hidden.
    if (const auto tip = toolTipAt({help->pos().x() - origin.x(), help->pos().y() - origin.y()}))
        QToolTip::showText(help->globalPos(), *tip, this);
    else
        QToolTip::hideText();
    return true;
}

// Qt delivers the second press of a quick pair as a double click instead of a press. Passing it to
// mousePressEvent lets two fast clicks on a pill count as two. The text area depends on the
// current pill layout, so it is computed afresh here.
void FloatingContactCardView::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QPointF origin = frameInWidget().topLeft();
    const Point point{event->position().x() - origin.x(), event->position().y() - origin.y()};
    const Rect body = bodyInFrame();
    // Only the name and details rename; anywhere else the second click is a click of its own.
    if (ContactCardGeometry::textRect(body, actionLayout()).contains(point))
        ReferenceCardFrameView::mouseDoubleClickEvent(event);
    else
        mousePressEvent(event);
}

void FloatingContactCardView::performAction(int action)
{
    // Checked before the cast, because menuHit is not an action. The code carries no position, so
    // the menu opens at the cursor.
    if (action == menuHit)
        presentContextMenu(QCursor::pos());
    else
        perform(FloatingContactCardAction(action));
}

void FloatingContactCardView::perform(FloatingContactCardAction action)
{
    if (m_delegate.action)
        m_delegate.action(*this, action);
}

// This overload hides the base template's send, so inside this class a plain send takes a command
// and not a delegate member.
void FloatingContactCardView::send(ContactCardCommand command)
{
    if (m_delegate.command)
        m_delegate.command(*this, command);
}

void FloatingContactCardView::primaryAction()
{
    // accessibleHelp announces this choice to assistive tools, so change the two together.
    perform(record().kind == FloatingContactCardKind::phone ? FloatingContactCardAction::call
                                                            : FloatingContactCardAction::email);
}

void FloatingContactCardView::doubleClickAction()
{
    send(ContactCardCommand::rename);
}

void FloatingContactCardView::copyCard()
{
    send(ContactCardCommand::copy);
}

// Only sends the request; the card and its record stay as they are until the hosting acts.
void FloatingContactCardView::deleteCard()
{
    send(ContactCardCommand::remove);
}

void FloatingContactCardView::copyDetail(const std::optional<QString> &detail)
{
    if (detail)
        QGuiApplication::clipboard()->setText(*detail);
}

void FloatingContactCardView::addOwnMenuItems(QMenu &menu)
{
    // The actions in one order whatever the kind, unlike the pills.
    for (const FloatingContactCardAction action : contactCardActions(record()))
        addMenuItem(menu, menuTitle(action), [this, action] { perform(action); });
    // Keeps the menu from opening with a separator when nothing has been added so far.
    if (!menu.isEmpty())
        menu.addSeparator();
    // The item is offered by the record as it is now, but the detail is read again when the item
    // is chosen. If the number has gone by then, copyDetail leaves the clipboard alone.
    if (contactCardPhone(record()))
        addMenuItem(menu, tr("Copy Number"), [this] { copyDetail(contactCardPhone(record())); });
    if (contactCardEmail(record()))
        addMenuItem(menu, tr("Copy Email"), [this] { copyDetail(contactCardEmail(record())); });
    if (record().address)
        addMenuItem(menu, tr("Copy Address"), [this] { copyDetail(record().address); });
    addMenuItem(menu, tr("Add to Contacts"), [this] { send(ContactCardCommand::addToContacts); });
    menu.addSeparator();
    addMenuItem(menu, tr("Rename…"), [this] { send(ContactCardCommand::rename); });
    addMenuItem(menu, tr("Add Info…"), [this] { send(ContactCardCommand::addInfo); });
    addMenuItem(menu, tr("Choose Photo…"), [this] { send(ContactCardCommand::choosePhoto); });
    // Tests the stored bytes and not m_avatar, so a photo that failed to decode can still be
    // removed.
    if (record().avatarData)
        addMenuItem(menu, tr("Remove Photo"), [this] { send(ContactCardCommand::removePhoto); });
}

QString FloatingContactCardView::accessibleLabel() const
{
    // The two-argument arg fills both places in one pass, so a name that itself contains "%2"
    // isn't replaced by the details.
    return tr("Contact card: %1, %2").arg(displayName(), detailLines().join(QStringLiteral(", ")));
}

QString FloatingContactCardView::accessibleHelp() const
{
    return record().kind == FloatingContactCardKind::email ? tr("Emails this contact")
                                                           : tr("Calls this contact");
}

QList<FloatingObjectView::AccessibleAction> FloatingContactCardView::accessibleActions() const
{
    // Assistive tools can hold an action longer than the card lives, so each one is wrapped to run
    // only while the view exists and receives the view as an argument instead of capturing it.
    const auto run = [this](std::function<void(FloatingContactCardView &)> act) {
        return whileViewExists(*this, std::move(act));
    };
    // Capturing run by reference is fine because command is used only within this call; the
    // function it returns holds the command by value.
    const auto command = [&run](ContactCardCommand which) {
        return run([which](FloatingContactCardView &view) { view.send(which); });
    };
    QList<AccessibleAction> offered;
    // Every pill the card offers, also those the layout leaves out.
    for (const FloatingContactCardAction action : ContactCardGeometry::pillActions(record()))
        offered.append({action == FloatingContactCardAction::map ? mapHelp() : pillLabel(action),
                        run([action](FloatingContactCardView &view) { view.perform(action); })});
    offered.append({tr("Choose Photo…"), command(ContactCardCommand::choosePhoto)});
    if (record().avatarData)
        offered.append({tr("Remove Photo"), command(ContactCardCommand::removePhoto)});
    offered.append({tr("Rename"), command(ContactCardCommand::rename)});
    offered.append({tr("Add Info…"), command(ContactCardCommand::addInfo)});
    // The lambdas capture nothing and read the record from the view they are given, so they copy
    // the detail held when they run, not the one held when the list was built.
    if (contactCardPhone(record()))
        offered.append({tr("Copy Number"), run([](FloatingContactCardView &view) {
                            view.copyDetail(contactCardPhone(view.record()));
                        })});
    if (contactCardEmail(record()))
        offered.append({tr("Copy Email"), run([](FloatingContactCardView &view) {
                            view.copyDetail(contactCardEmail(view.record()));
                        })});
    if (record().address)
        offered.append({tr("Copy Address"), run([](FloatingContactCardView &view) {
                            view.copyDetail(view.record().address);
                        })});
    offered.append({tr("Add to Contacts"), command(ContactCardCommand::addToContacts)});
    offered.append({tr("Delete Contact"), command(ContactCardCommand::remove)});
    return offered;
}
