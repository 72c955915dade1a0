/*
 * Lays out the prompt from one Request, whose url decides the mode: with a url the dialog renames
 * and has the display field alone, without one it also asks for a destination. The dialog neither
 * checks its fields nor touches any text. It hands out its fields and confirm button for the
 * caller to watch, and its answer leaves through accept or reject.
 */
#include "objects/text/HyperlinkPromptDialog.h"

#include "objects/text/ObjectHyperlinkTextView.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

constexpr int promptFieldWidth = 340;
constexpr int promptFieldHeight = 24;
constexpr int promptFieldGap = 12;
constexpr int promptIconSize = 48;

QLineEdit *promptField(const QString &text, const QString &placeholder, QWidget *parent)
{
    auto *field = new QLineEdit(text, parent);
    field->setFixedSize(promptFieldWidth, promptFieldHeight);
    field->setPlaceholderText(placeholder);
    return field;
}

} // namespace

// The initialisers rely on the header's member order: m_request is declared before m_displayField,
// so its displayText is in place when the field is filled from it.
HyperlinkPromptDialog::HyperlinkPromptDialog(Request request, QWidget *parent)
    : QDialog(parent), m_request(std::move(request)),
      m_displayField(promptField(m_request.displayText, tr("Display text"), this))
{
    setObjectName(QStringLiteral("object-hyperlink-prompt"));
    setWindowModality(Qt::WindowModal);
    const QString title = isRename() ? tr("Rename Hyperlink") : tr("Insert Hyperlink");
    setWindowTitle(title);

    auto *texts = new QVBoxLayout;
    auto *message = new QLabel(title, this);
    QFont bold = message->font();
    bold.setBold(true);
    message->setFont(bold);
    texts->addWidget(message);
    auto *informative =
        new QLabel(isRename() ? ObjectHyperlinkTextView::renamePromptDetail(*m_request.url)
                              : tr("Enter the display text and destination URL."),
                   this);
    informative->setWordWrap(true);
    // The detail can contain a URL, which a label left to detect the format itself could take for
    // markup.
    informative->setTextFormat(Qt::PlainText);
    texts->addWidget(informative);

    auto *fields = new QVBoxLayout;
    fields->setSpacing(promptFieldGap);
    fields->addWidget(m_displayField);
    // In rename mode m_destinationField stays null, so callers test it before use.
    if (!isRename()) {
        m_destinationField = promptField({}, tr("https://example.com"), this);
        fields->addWidget(m_destinationField);
    }
    texts->addLayout(fields);

    auto *top = new QHBoxLayout;
    if (const QIcon icon = QGuiApplication::windowIcon(); !icon.isNull()) {
        auto *iconLabel = new QLabel(this);
        iconLabel->setPixmap(icon.pixmap(promptIconSize, promptIconSize));
        top->addWidget(iconLabel, 0, Qt::AlignTop);
    }
    top->addLayout(texts);

    auto *buttons = new QDialogButtonBox(this);
    m_confirm =
        buttons->addButton(isRename() ? tr("Rename") : tr("Insert"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    m_confirm->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
    setFocusProxy(m_displayField);
}

void HyperlinkPromptDialog::placeOverWindow()
{
    if (!m_request.window)
        return;
    // The size must be settled before the centring, which uses it. A 400 × 200 dialog over a
    // window centred at (500, 400) gets its top left at (301, 301), since QRect's centre of 0 ...
    // 399 is 199.
    adjustSize();
    QRect area = rect();
    area.moveCenter(m_request.window->frameGeometry().center());
    move(area.topLeft());
}
