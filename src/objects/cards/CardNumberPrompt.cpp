#include "objects/cards/CardNumberPrompt.h"

#include "model/values/LocalizedNumber.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtCore/QLocale>
#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

CardNumberPrompt::CardNumberPrompt(QWidget *parent, const QString &title, const QString &message,
                                   const QString &entry, Rule rule, QString rangeMessage)
    : QDialog(parent), m_message(new QLabel(message, this)), m_field(new QLineEdit(entry, this)),
      m_rule(std::move(rule)), m_rangeMessage(std::move(rangeMessage))
{
    setWindowTitle(title);
    setModal(true);
    auto *icon = new QLabel(this);
    const QIcon appIcon = QApplication::windowIcon();
    if (!appIcon.isNull())
        icon->setPixmap(appIcon.pixmap(48, 48));
    auto *heading = new QLabel(title, this);
    heading->setFont(Fonts::system(13, QFont::Bold));
    m_message->setWordWrap(true);
    m_message->setVisible(!message.isEmpty());
    m_field->setFixedSize(200, 24);
    m_field->setAlignment(Qt::AlignRight);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *text = new QVBoxLayout;
    text->addWidget(heading);
    text->addWidget(m_message);
    text->addWidget(m_field);
    auto *row = new QHBoxLayout;
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addLayout(text, 1);
    auto *outer = new QVBoxLayout(this);
    outer->addLayout(row);
    outer->addWidget(buttons);
    m_field->setFocus(Qt::OtherFocusReason);
    m_field->selectAll();
}

void CardNumberPrompt::done(int result)
{
    if (result == QDialog::Accepted) {
        m_value = m_rule ? m_rule(m_field->text()) : std::nullopt;
        if (!m_value) {
            // Refused: the entry stays for the user to mend.
            m_message->setText(m_rangeMessage);
            m_message->setVisible(true);
            m_field->setFocus(Qt::OtherFocusReason);
            return;
        }
    } else {
        m_value.reset();
    }
    QDialog::done(result);
}

std::optional<qint64> CardNumberPrompt::ask(QWidget *parent, const QString &title,
                                            const QString &message, const QString &entry, Rule rule,
                                            const QString &rangeMessage)
{
    QPointer<CardNumberPrompt> prompt =
        new CardNumberPrompt(parent, title, message, entry, std::move(rule), rangeMessage);
    const bool confirmed = prompt->exec() == QDialog::Accepted;
    if (!prompt)
        return std::nullopt;
    const std::optional<qint64> value = confirmed ? prompt->value() : std::nullopt;
    delete prompt;
    return value;
}

QString CardNumberPrompt::wholeNumberRangeMessage(qint64 minimum, qint64 maximum)
{
    return tr("Enter a whole number between %1 and %2.").arg(minimum).arg(maximum);
}

std::optional<qint64> CardNumberPrompt::wholeNumberIn(const QString &entry, qint64 minimum,
                                                      qint64 maximum)
{
    const std::optional<double> number = parseLocalizedNumber(entry, QLocale());
    if (!number || !(*number > -9.223372036854778e18 && *number < 9.223372036854776e18) ||
        *number != std::trunc(*number))
        return std::nullopt;
    const auto whole = qint64(*number);
    if (whole < minimum || whole > maximum)
        return std::nullopt;
    return whole;
}
