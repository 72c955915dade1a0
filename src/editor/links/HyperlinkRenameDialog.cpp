/*
 * Builds the window-modal prompt that asks for a link's display text. The constructor lays out the
 * whole dialog and wires its two buttons to accept and reject; the caller runs it and then reads
 * the field through displayText(). Nothing here touches the note, so the caller decides what an
 * accepted text leads to.
 */
#include "editor/links/HyperlinkRenameDialog.h"

#include <QtCore/QUrl>
#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

constexpr int hyperlinkRenameIconSize = 48;

} // namespace

HyperlinkRenameDialog::HyperlinkRenameDialog(const QUrl &target, const QString &display,
                                             QWidget *parent)
    : QDialog(parent), m_field(new QLineEdit(display, this))
{
    setObjectName(QStringLiteral("rename-hyperlink-prompt"));
    setWindowTitle(tr("Rename Hyperlink"));
    setWindowModality(Qt::WindowModal);

    auto *texts = new QVBoxLayout;
    auto *message = new QLabel(tr("Rename Hyperlink"), this);
    QFont bold = message->font();
    bold.setBold(true);
    message->setFont(bold);
    texts->addWidget(message);
    auto *informative = new QLabel(
        tr("The link will still open %1.").arg(target.toString(QUrl::FullyEncoded)), this);
    informative->setWordWrap(true);
    // The address is shown literally; left to itself, QLabel guesses from the string whether it is
    // rich text.
    informative->setTextFormat(Qt::PlainText);
    texts->addWidget(informative);
    m_field->setFixedSize(320, 24);
    m_field->setPlaceholderText(tr("Display text"));
    texts->addWidget(m_field);

    auto *top = new QHBoxLayout;
    // An application without a window icon gets no empty label, and the texts take the full width.
    if (const QIcon icon = QGuiApplication::windowIcon(); !icon.isNull()) {
        auto *iconLabel = new QLabel(this);
        iconLabel->setPixmap(icon.pixmap(hyperlinkRenameIconSize, hyperlinkRenameIconSize));
        top->addWidget(iconLabel, 0, Qt::AlignTop);
    }
    top->addLayout(texts);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *rename = buttons->addButton(tr("Rename"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    rename->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
    m_field->setFocus();
    // With everything selected, the first key typed replaces the old text.
    m_field->selectAll();
}

// The text is returned as typed, blank or unchanged included; TextLinks::renameHyperlink refuses
// those.
QString HyperlinkRenameDialog::displayText() const
{
    return m_field->text();
}
