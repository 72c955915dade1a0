/*
 * Runs the link prompt of a text view that stands alone in a plain window. The helper opens the
 * prompt for a range, tests fill its fields and press its buttons, and the outcome is read from
 * the view's text, links and undo names. Ranges count UTF-16 units, while the length limit counts
 * characters as a reader sees them. A destination handed over on opening makes the prompt a
 * rename.
 */
#include "objects/text/HyperlinkPromptDialog.h"
#include "objects/text/ObjectHyperlinkTextView.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace {

struct PromptedView
{
    explicit PromptedView(const QString &text, const QList<TextHyperlink> &links = {})
    {
        window.resize(500, 400);
        // The window is the parent and deletes the view.
        view = new ObjectHyperlinkTextView(&window);
        view->setGeometry(10, 10, 300, 200);
        view->setTextWithLinks(text, links);
        // Collects the names the view reports for undo; the view needs no real undo owner for
        // that.
        view->nameUndoAction = [this](const QString &name) {
            undoNames.append(name);
        };
        window.show();
    }

    HyperlinkPromptDialog *open(const TextRange &range, const std::optional<QUrl> &url = {})
    {
        view->presentHyperlinkPrompt(range, url);
        QCoreApplication::processEvents();
        // Null when the view refused to open a prompt, which some tests expect.
        return view->hyperlinkPrompt();
    }

    QWidget window;
    ObjectHyperlinkTextView *view = nullptr;
    QStringList undoNames;
};

} // namespace

TEST(HyperlinkPromptTest, InsertIsCheckedLiveAgainstTheCharacterLimit)
{
    PromptedView text(QString(995, QLatin1Char('x')));
    text.view->maximumHyperlinkCharacters = 1000;
    // An empty range behind the last character: the link is inserted there and replaces nothing.
    HyperlinkPromptDialog *prompt = text.open({995, 0});
    ASSERT_TRUE(prompt);
    EXPECT_TRUE(prompt->isVisible());
    EXPECT_TRUE(text.view->isPresentingHyperlinkPrompt());
    EXPECT_EQ(prompt->objectName(), QStringLiteral("object-hyperlink-prompt"));
    EXPECT_EQ(prompt->windowModality(), Qt::WindowModal);
    EXPECT_EQ(prompt->displayField()->text(), QString()) << "an empty selection";
    EXPECT_FALSE(prompt->confirmButton()->isEnabled()) << "no destination yet";

    prompt->destinationField()->setText(QStringLiteral("example.com"));
    // 995 of 1000 characters are taken, so five are left. The "a" and its combining accent count
    // as one, which makes this text six long although it has seven units.
    prompt->displayField()->setText(QStringLiteral("a\u0301bcdef"));
    EXPECT_FALSE(prompt->confirmButton()->isEnabled()) << "six characters are one too many";
    prompt->displayField()->setText(QStringLiteral("a\u0301bcde"));
    EXPECT_TRUE(prompt->confirmButton()->isEnabled());
    prompt->displayField()->setText(QStringLiteral("   "));
    EXPECT_FALSE(prompt->confirmButton()->isEnabled()) << "spaces only would insert nothing";
    // A valid text goes back in, because the spaces have just disabled the button that is clicked
    // next.
    prompt->displayField()->setText(QStringLiteral("a\u0301bcde"));

    prompt->confirmButton()->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(text.view->isPresentingHyperlinkPrompt());
    EXPECT_EQ(text.view->plainText(), QString(995, QLatin1Char('x')) + u"a\u0301bcde");
    // The length is 6 and not 5, since the accent takes a unit of its own, and the destination has
    // gained its scheme.
    EXPECT_EQ(text.view->hyperlinks(), (QList<TextHyperlink>{{995, 6, "https://example.com"}}));
    // An offscreen window may not be the active one; then the window's own focus widget has to do
    // as evidence.
    EXPECT_TRUE(text.view->hasFocus() || text.view->window()->focusWidget() == text.view);
}

TEST(HyperlinkPromptTest, RenameShowsOnlyTheTextAndKeepsTheDestination)
{
    const QUrl target(QStringLiteral("myapp:open"));
    PromptedView text(QStringLiteral("see here"), {{4, 4, "myapp:open"}});
    HyperlinkPromptDialog *prompt = text.open({4, 4}, target);
    ASSERT_TRUE(prompt);
    // A rename cannot change the destination, so the field for it does not exist at all.
    EXPECT_EQ(prompt->destinationField(), nullptr);
    EXPECT_EQ(prompt->displayField()->text(), QStringLiteral("here"));
    EXPECT_EQ(prompt->displayField()->selectedText(), QStringLiteral("here"));
    EXPECT_TRUE(prompt->findChildren<QLabel *>().size() >= 2);
    bool detailShown = false;
    for (const QLabel *label : prompt->findChildren<QLabel *>())
        detailShown |= label->text() == QStringLiteral("The link will still open myapp:open.");
    EXPECT_TRUE(detailShown);
    EXPECT_EQ(prompt->confirmButton()->text(), QStringLiteral("Rename"));
    prompt->displayField()->setText(QStringLiteral(" \t"));
    EXPECT_FALSE(prompt->confirmButton()->isEnabled());

    // Asks for another range while the prompt is open; the request is dropped and the first prompt
    // keeps its own range.
    text.open({0, 1});
    EXPECT_EQ(text.view->hyperlinkPrompt(), prompt) << "one prompt at a time";

    prompt->displayField()->setText(QStringLiteral("there"));
    prompt->confirmButton()->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(text.view->plainText(), QStringLiteral("see there"));
    // The link still starts at 4 but grows from 4 to 5 units along with its new text.
    EXPECT_EQ(text.view->hyperlinks(), (QList<TextHyperlink>{{4, 5, "myapp:open"}}));
    EXPECT_EQ(text.undoNames, QStringList{"Rename Hyperlink"});
    EXPECT_EQ(text.view->textCursor().position(), 9) << "the caret after the new text";
}

TEST(HyperlinkPromptTest, CancelOrAChangeMeanwhileLeavesTheText)
{
    PromptedView text(QStringLiteral("plain text"));
    HyperlinkPromptDialog *prompt = text.open({0, 5});
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->displayField()->text(), QStringLiteral("plain"));
    prompt->destinationField()->setText(QStringLiteral("https://a.example"));
    prompt->reject();
    QCoreApplication::processEvents();
    EXPECT_FALSE(text.view->isPresentingHyperlinkPrompt());
    // A text without links gives no value, as opposed to an empty list.
    EXPECT_EQ(text.view->hyperlinks(), std::nullopt);

    prompt = text.open({0, 5});
    ASSERT_TRUE(prompt);
    prompt->destinationField()->setText(QStringLiteral("https://a.example"));
    // Changes the document while the prompt is open, so the range it was opened for no longer has
    // to fit the text.
    text.view->textCursor().insertText(QStringLiteral("!"));
    prompt->confirmButton()->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(text.view->hyperlinks(), std::nullopt) << "the text changed under the prompt";

    text.view->setReadOnly(true);
    EXPECT_EQ(text.open({0, 1}), nullptr) << "not editable";
    // Called when a prompt is wanted on a read-only view. Making the view editable here lets the
    // very same request succeed.
    text.view->beginHyperlinkEditing = [&] {
        text.view->setReadOnly(false);
    };
    EXPECT_NE(text.open({0, 1}), nullptr) << "the host starts editing first";
}

TEST(HyperlinkPromptTest, TheDestinationFieldNamesALink)
{
    const struct
    {
        const char *typed;
        std::optional<QString> expected;
    } cases[] = {
        {"  example.com\n", "https://example.com"},
        {"localhost:3000", "https://localhost:3000"},
        {"example.com:8080/x", "https://example.com:8080/x"},
        {"HTTP://Example.com", "http://example.com"},
        {"mailto:a@b.example", "mailto:a@b.example"},
        {"myapp:open", "myapp:open"},
        {"https://", std::nullopt},
        {"   ", std::nullopt},
    };
    for (const auto &c : cases) {
        const std::optional<QUrl> url =
            ObjectHyperlinkTextView::destinationFromField(QString::fromUtf8(c.typed));
        EXPECT_EQ(url ? std::optional(url->toString(QUrl::FullyEncoded)) : std::nullopt, c.expected)
            << c.typed;
    }
}
