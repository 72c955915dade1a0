#pragma once

#include <QtWidgets/QDialog>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;

// The number prompt of a card's settings: the app's icon, a bold title, a message, a
// right-aligned field and OK and Cancel. OK is taken only for an entry the rule accepts; any
// other entry stays in the field and the message turns into one naming the range.
class CardNumberPrompt final : public QDialog
{
    Q_OBJECT

public:
    // The value an entry stands for, or none.
    using Rule = std::function<std::optional<qint64>(const QString &entry)>;

    CardNumberPrompt(QWidget *parent, const QString &title, const QString &message,
                     const QString &entry, Rule rule, QString rangeMessage);

    QLineEdit *field() const { return m_field; }
    QLabel *messageLabel() const { return m_message; }
    // The accepted value once the prompt ended with OK.
    std::optional<qint64> value() const { return m_value; }

    void done(int result) override;

    // Runs the prompt modally: the value, or none after Cancel.
    static std::optional<qint64> ask(QWidget *parent, const QString &title, const QString &message,
                                     const QString &entry, Rule rule, const QString &rangeMessage);

    // "Enter a whole number between 1 and 1000000.", translated.
    static QString wholeNumberRangeMessage(qint64 minimum, qint64 maximum);
    // A whole number in the locale (its grouping, a typographic minus, a currency sign) within
    // the range; 2.5 and "abc" are none.
    static std::optional<qint64> wholeNumberIn(const QString &entry, qint64 minimum,
                                               qint64 maximum);

private:
    QLabel *m_message;
    QLineEdit *m_field;
    Rule m_rule;
    QString m_rangeMessage;
    std::optional<qint64> m_value;
};
