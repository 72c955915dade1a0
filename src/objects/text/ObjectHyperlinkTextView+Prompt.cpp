/*
 * Takes the link prompt from its opening to its result. presentHyperlinkPrompt records the text
 * and links, creates the dialog and queues its showing; each edit of a field then runs the
 * validation that enables the confirm button. On closing, finishHyperlinkPrompt compares the
 * record with the present text and passes the answer to insertLinkedText or renameHyperlink.
 * m_prompt is the shared state: while it is set no second prompt opens, and once it is cleared the
 * later steps return at once.
 */
#include "objects/text/ObjectHyperlinkTextView.h"

#include "model/objects/cards/LinkPreviewAddress.h"
#include "model/richtext/AttributedText.h"
#include "model/values/text/TextCharacters.h"
#include "objects/text/HyperlinkPromptDialog.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace {

bool isWebScheme(const QString &scheme)
{
    const QString lower = scheme.toLower();
    return lower == u"http" || lower == u"https";
}

// "localhost:3000" and "example.com:8080" are addresses with a port, not schemes.
bool looksLikeHostAndPort(QStringView text)
{
    if (text.contains(u"://"))
        return false;
    const qsizetype colon = text.indexOf(u':');
    if (colon < 0)
        return false;
    const QStringView rest = text.mid(colon + 1);
    // Either a digit after the first colon or a dot before it is enough. "localhost:3000" passes
    // by its digit and "example.com:8080" by both, while "mailto:info" has neither and stays a
    // scheme.
    return (!rest.isEmpty() && rest.front().isDigit()) || text.first(colon).contains(u'.');
}

qsizetype characters(QStringView text)
{
    return TextCharacters::graphemeCount(text);
}

} // namespace

bool ObjectHyperlinkTextView::isPresentingHyperlinkPrompt() const
{
    return !m_prompt.isNull();
}

HyperlinkPromptDialog *ObjectHyperlinkTextView::hyperlinkPrompt() const
{
    return m_prompt;
}

// Turns the typed destination into a URL, or none when it is blank. Validation and the final step
// both call this, so the button and the result judge the same input alike.
std::optional<QUrl> ObjectHyperlinkTextView::destinationFromField(const QString &field)
{
    const QString trimmed = TextCharacters::trimmedWhitespaceAndNewlines(field);
    if (trimmed.isEmpty())
        return std::nullopt;
    // QUrl would read "example.com:8080" as a URL with the scheme "example.com", so such text
    // skips the parse and goes to the normalising below, as do web links and text without a
    // scheme.
    if (!looksLikeHostAndPort(trimmed)) {
        const QUrl typed(trimmed, QUrl::StrictMode);
        // Mail, file and application links pass as typed.
        if (typed.isValid() && !typed.scheme().isEmpty() && !isWebScheme(typed.scheme()))
            return typed;
    }
    return LinkPreviewAddress::normalizedURL(trimmed);
}

QString ObjectHyperlinkTextView::renamePromptDetail(const QUrl &url)
{
    return tr("The link will still open %1.").arg(url.toString(QUrl::FullyEncoded));
}

void ObjectHyperlinkTextView::presentHyperlinkPrompt(const TextRange &range,
                                                     const std::optional<QUrl> &url)
{
    if (!hyperlinkEditingAllowed || isPresentingHyperlinkPrompt())
        return;
    const QString text = plainText();
    if (!AttributedText::isValidRange(range.location, range.length, text.size()))
        return;
    // The record is taken before the callback below runs. If that callback changes the text, the
    // comparison in finishHyperlinkPrompt drops the answer.
    HyperlinkPromptDialog::Request request{
        range, url, text, hyperlinks(), text.mid(range.location, range.length), {}};
    if (beginHyperlinkEditing)
        beginHyperlinkEditing();
    QWidget *host = window();
    // Tested after the callback, so a host that makes the view editable there gets its prompt. A
    // view that is its own window has no other window to carry the dialog.
    if (isReadOnly() || !(textInteractionFlags() & Qt::TextEditable) || host == this)
        return;
    request.window = host;

    auto *prompt = new HyperlinkPromptDialog(std::move(request), host);
    m_prompt = prompt;
    const auto validate = [this] {
        validateHyperlinkPrompt();
    };
    connect(prompt->displayField(), &QLineEdit::textChanged, this, validate);
    if (prompt->destinationField())
        connect(prompt->destinationField(), &QLineEdit::textChanged, this, validate);
    connect(prompt, &QDialog::finished, this,
            [this](int result) { finishHyperlinkPrompt(result == QDialog::Accepted); });
    // Sets the button before anything is typed: a new link starts with an empty destination and so
    // with the button off.
    validateHyperlinkPrompt();
    // Queued, so the prompt opens after the current event, such as the menu's click, has been
    // handled. showHyperlinkPromptSheet checks the window again because it may have changed by
    // then.
    QMetaObject::invokeMethod(this, &ObjectHyperlinkTextView::showHyperlinkPromptSheet,
                              Qt::QueuedConnection);
}

void ObjectHyperlinkTextView::validateHyperlinkPrompt()
{
    if (!m_prompt)
        return;
    const HyperlinkPromptDialog::Request &request = m_prompt->request();
    const QString typed = m_prompt->displayField()->text();
    const std::optional<QUrl> destination =
        m_prompt->destinationField() ? destinationFromField(m_prompt->destinationField()->text())
                                     : std::nullopt;
    // With the display field empty the URL will be the text, so its length counts. For 50
    // characters with 4 selected and 9 typed the total is 50 - 4 + 9 = 55.
    qsizetype added = characters(typed);
    if (typed.isEmpty() && destination)
        added = characters(destination->toString(QUrl::FullyEncoded));
    const qsizetype total =
        characters(request.snapshotText) - characters(request.displayText) + added;
    const bool fits = total <= maximumHyperlinkCharacters;
    // A display text of spaces only would be refused on confirming; it is refused here.
    const bool usableText =
        typed.isEmpty() ? !m_prompt->isRename() : !TextCharacters::isBlank(typed);
    // An empty display text is fine for a new link, where the URL stands in, but not for a rename.
    // A rename has its link already and needs no destination.
    const bool usableLink = m_prompt->isRename() || destination.has_value();
    m_prompt->confirmButton()->setEnabled(fits && usableText && usableLink);
}

void ObjectHyperlinkTextView::showHyperlinkPromptSheet()
{
    if (!m_prompt)
        return;
    const QPointer<QWidget> host = m_prompt->request().window;
    // The view has moved to another window or its window is gone, so the prompt is dropped unseen.
    if (!host || window() != host) {
        endHyperlinkPrompt();
        return;
    }
    m_prompt->placeOverWindow();
    // open does not block; the answer arrives through the finished signal.
    m_prompt->open();
    m_prompt->displayField()->setFocus(Qt::OtherFocusReason);
    m_prompt->displayField()->selectAll();
}

void ObjectHyperlinkTextView::finishHyperlinkPrompt(bool accepted)
{
    if (!m_prompt)
        return;
    // A copy, taken together with the field texts before endHyperlinkPrompt gives up the dialog
    // that holds them.
    const HyperlinkPromptDialog::Request request = m_prompt->request();
    const QString typed = m_prompt->displayField()->text();
    const std::optional<QUrl> destination =
        request.url ? request.url
                    : (m_prompt->destinationField()
                           ? destinationFromField(m_prompt->destinationField()->text())
                           : std::nullopt);
    endHyperlinkPrompt();
    const bool stillHere = request.window && window() == request.window && !isReadOnly() &&
                           (textInteractionFlags() & Qt::TextEditable);
    // An undo or an update from elsewhere while the prompt was up wins over it.
    if (!accepted || !stillHere || plainText() != request.snapshotText ||
        hyperlinks() != request.snapshotLinks)
        return;
    if (!destination || destination->scheme().isEmpty()) {
        QApplication::beep();
        return;
    }
    if (request.url)
        renameHyperlink(request.range, *destination, request.displayText, typed,
                        maximumHyperlinkCharacters);
    else
        insertLinkedText(request.range, *destination, typed);
}

void ObjectHyperlinkTextView::endHyperlinkPrompt()
{
    // Clearing m_prompt first lets a new prompt open and turns later calls into no-ops. The dialog
    // is deleted later because this can run inside its own finished signal.
    HyperlinkPromptDialog *prompt = std::exchange(m_prompt, nullptr);
    if (!prompt)
        return;
    const QPointer<QWidget> host = prompt->request().window;
    prompt->deleteLater();
    // Focus returns to the view only while it is still in the prompt's window.
    if (host && window() == host)
        setFocus(Qt::OtherFocusReason);
}
