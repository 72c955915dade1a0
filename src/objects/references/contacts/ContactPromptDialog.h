#pragma once

#include "model/objects/cards/FloatingContactCard.h"

#include <QtWidgets/QDialog>
#include <functional>
#include <optional>

class QLineEdit;

// The frame of the contact card's prompts: the program's icon, a message, an informative
// line, the prompt's fields and "Save" (the default button) and "Cancel" (also Escape).
class ContactPromptDialog : public QDialog
{
    Q_OBJECT

public:
    ContactPromptDialog(const QString &message, const QString &informativeText, QWidget *parent);
    // The field that takes the keyboard, its text selected.
    void focusField(QLineEdit *field);

protected:
    // Where the prompt's own fields go, between the texts and the buttons.
    QWidget *fieldArea() const { return m_fieldArea; }

private:
    QWidget *m_fieldArea;
};

// "Rename Contact": one name field holding the current name.
class ContactNameDialog final : public ContactPromptDialog
{
    Q_OBJECT

public:
    ContactNameDialog(const QString &currentName, QWidget *parent = nullptr);

    QLineEdit *nameField() const { return m_name; }
    // The name trimmed of white space and line breaks; none when nothing is left.
    std::optional<QString> enteredName() const;

private:
    QLineEdit *m_name;
};

// "Add Info": the phone, e-mail and address fields of a card. Save checks the entries first:
// a wrong phone number, then a wrong e-mail address, beeps and takes the focus to its field,
// and the dialog stays open with everything the user typed.
class ContactInfoDialog final : public ContactPromptDialog
{
    Q_OBJECT

public:
    ContactInfoDialog(const FloatingContactCard &card, std::function<void()> beep,
                      QWidget *parent = nullptr);

    QLineEdit *phoneField() const { return m_phone; }
    QLineEdit *emailField() const { return m_email; }
    QLineEdit *addressField() const { return m_address; }
    // `current` (the card as it is now, which may have moved meanwhile) with the entries,
    // grown to fit its details.
    FloatingContactCard editedCard(const FloatingContactCard &current) const;

    void done(int result) override;

private:
    FloatingContactCard m_card;
    std::function<void()> m_beep;
    QLineEdit *m_phone;
    QLineEdit *m_email;
    QLineEdit *m_address;
};
