/*
 * Builds the contact card's two prompts and turns what was typed into values. The base class lays
 * out the window with an empty field area, which each prompt then fills with its own fields. Save
 * and Cancel both end in QDialog's done, where the info prompt can refuse to close. The dialogs
 * change no stored card themselves: enteredName and editedCard return the result for the caller to
 * apply.
 */
#include "objects/references/contacts/ContactPromptDialog.h"

#include "model/objects/cards/ContactActions.h"
#include "model/values/text/TextCharacters.h"
#include "objects/references/contacts/ContactCardGeometry.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtGui/QGuiApplication>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

constexpr int fieldWidth = 280;
constexpr int fieldHeight = 24;
constexpr int iconSide = 48;

QLineEdit *promptField(const QString &text, const QString &placeholder, QWidget *parent)
{
    auto *field = new QLineEdit(text, parent);
    field->setPlaceholderText(placeholder);
    field->setFixedSize(fieldWidth, fieldHeight);
    return field;
}

// "  Ann " comes back as "Ann", while an entry of only spaces comes back as none, so callers need
// no separate test for blank text.
std::optional<QString> nonEmpty(const QString &text)
{
    QString trimmed = TextCharacters::trimmedWhitespaceAndNewlines(text);
    return trimmed.isEmpty() ? std::nullopt : std::optional(std::move(trimmed));
}

} // namespace

// The field area is created in the initializer list, so it exists once the base is constructed and
// the prompts can parent their fields to it in their own initializer lists.
ContactPromptDialog::ContactPromptDialog(const QString &message, const QString &informativeText,
                                         QWidget *parent)
    : QDialog(parent), m_fieldArea(new QWidget(this))
{
    setWindowTitle(message);
    setWindowModality(Qt::ApplicationModal);
    auto *icon = new QLabel(this);
    icon->setPixmap(QGuiApplication::windowIcon().pixmap(iconSide, iconSide));
    auto *title = new QLabel(message, this);
    title->setFont(Fonts::system(13, QFont::Bold));
    auto *info = new QLabel(informativeText, this);
    info->setWordWrap(true);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *save = buttons->addButton(tr("Save"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    save->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *text = new QVBoxLayout;
    text->addWidget(title);
    text->addWidget(info);
    text->addWidget(m_fieldArea);
    text->addWidget(buttons);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(icon, 0, Qt::AlignTop);
    layout->addLayout(text);
}

void ContactPromptDialog::focusField(QLineEdit *field)
{
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

ContactNameDialog::ContactNameDialog(const QString &currentName, QWidget *parent)
    : ContactPromptDialog(tr("Rename Contact"), tr("Enter a name for this contact."), parent),
      m_name(promptField(currentName, tr("Name"), fieldArea()))
{
    auto *layout = new QVBoxLayout(fieldArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_name);
    focusField(m_name);
}

std::optional<QString> ContactNameDialog::enteredName() const
{
    return nonEmpty(m_name->text());
}

namespace {

// A card keeps the detail of its own kind in `value` and the other one in an extra field. A phone
// card therefore shows `value` here, while an e-mail card shows its extra phone or an empty field;
// emailOf mirrors this.
QString phoneOf(const FloatingContactCard &card)
{
    return card.kind == FloatingContactCardKind::phone ? card.value
                                                       : card.extraPhone.value_or(QString());
}

QString emailOf(const FloatingContactCard &card)
{
    return card.kind == FloatingContactCardKind::email ? card.value
                                                       : card.extraEmail.value_or(QString());
}

QLabel *rowLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(Fonts::system(11, QFont::Medium));
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

} // namespace

// The card is copied because done still needs its kind when Save is pressed, long after the
// constructor has returned.
ContactInfoDialog::ContactInfoDialog(const FloatingContactCard &card, std::function<void()> beep,
                                     QWidget *parent)
    : ContactPromptDialog(tr("Add Info"),
                          tr("Add a phone number, email, or address for this contact."), parent),
      m_card(card), m_beep(std::move(beep)),
      m_phone(promptField(phoneOf(card), QString(), fieldArea())),
      m_email(promptField(emailOf(card), QString(), fieldArea())),
      m_address(promptField(card.address.value_or(QString()), QString(), fieldArea()))
{
    auto *layout = new QVBoxLayout(fieldArea());
    layout->setContentsMargins(0, 0, 0, 0);
    const std::pair<QString, QLineEdit *> rows[] = {
        {tr("Phone"), m_phone}, {tr("Email"), m_email}, {tr("Address"), m_address}};
    // The rows appear in the order of the array, and the tab order set below follows the same
    // order; change the two together.
    for (const auto &[title, field] : rows) {
        layout->addWidget(rowLabel(title, fieldArea()));
        layout->addWidget(field);
    }
    setTabOrder(m_phone, m_email);
    setTabOrder(m_email, m_address);
    focusField(m_phone);
}

// QDialog's accept calls this with Accepted, and returning without calling the base version keeps
// the dialog open. Other results pass unchecked, so Cancel works whatever the fields hold.
void ContactInfoDialog::done(int result)
{
    if (result != QDialog::Accepted) {
        QDialog::done(result);
        return;
    }
    // The card's own kind needs its value; an extra one may be left empty.
    const auto wrong = [this](const QLineEdit *field, FloatingContactCardKind kind,
                              bool (*plausible)(QStringView)) {
        // On a phone card an empty phone field is wrong and an empty e-mail field is fine; on an
        // e-mail card it is the other way round. Text that is present must look plausible in
        // either case.
        const auto entry = nonEmpty(field->text());
        return entry ? !plausible(*entry) : m_card.kind == kind;
    };
    QLineEdit *faulty = nullptr;
    // Only the first faulty field is reported, so with both wrong the phone is corrected first.
    // The address is not checked.
    if (wrong(m_phone, FloatingContactCardKind::phone, isPlausibleContactPhone))
        faulty = m_phone;
    else if (wrong(m_email, FloatingContactCardKind::email, isPlausibleContactEmail))
        faulty = m_email;
    if (faulty) {
        if (m_beep)
            m_beep();
        focusField(faulty);
        return;
    }
    QDialog::done(result);
}

// Starts from the card passed in, not from m_card, so a move or other change made while the dialog
// was open is kept.
FloatingContactCard ContactInfoDialog::editedCard(const FloatingContactCard &current) const
{
    FloatingContactCard edited = current;
    const auto phone = nonEmpty(m_phone->text());
    const auto email = nonEmpty(m_email->text());
    if (edited.kind == FloatingContactCardKind::phone) {
        // The card's own value falls back to the old one when its field is empty, so it is never
        // blanked here. Emptying the field of the extra detail, or the address, clears it.
        edited.value = phone.value_or(edited.value);
        edited.extraEmail = email;
    } else {
        edited.value = email.value_or(edited.value);
        edited.extraPhone = phone;
    }
    edited.address = nonEmpty(m_address->text());
    // The minimum sizes are computed from the edited details, so this comes after they are set.
    // The card only grows: a height of 80 with a minimum of 96 becomes 96, while 120 stays 120.
    edited.heightPoints =
        std::max(edited.heightPoints, ContactCardGeometry::minimumBodyHeight(edited));
    edited.widthPoints =
        std::max(edited.widthPoints, ContactCardGeometry::minimumBodyWidth(edited));
    return edited;
}
