#pragma once

class AttributedText;
class MirvoTextView;
class QMenu;
class QMimeData;
class QString;
class QUrl;
class QVariant;
struct Point;

// The paste of one text view's clipboard, a chain whose first step that applies takes it: our
// own copied objects (a text box with what lies on it, single objects, files copied out of a
// note); our own copied note text; the choices for plain text that is one contact, one web
// link, code or a long text; the paste with clean links; then the ordinary paste of an image,
// local files, or the text. Owned by the view; the object steps live in objects/paste/.
class PasteChain
{
public:
    explicit PasteChain(MirvoTextView &view);
    // The view's own, for callers that hold the view but not its class.
    static PasteChain &of(const MirvoTextView &view);
    PasteChain(const PasteChain &) = delete;
    PasteChain &operator=(const PasteChain &) = delete;

    void pasteFromClipboard();
    // Ctrl+Shift+V: the same chain, keeping the formatting of pasted text (our copies, RTF,
    // HTML).
    void pasteKeepingFormatting();
    // Note text copied in the program comes back as it was cut: redaction, ratings, tallies,
    // footnote markers and keyword pills (keywords and footnotes as new ones, ratings and
    // tallies as copies where the note still holds them); without keepFormatting the rest
    // takes the caret's style. False when the clipboard holds no such text.
    bool pasteOwnRichText(const QMimeData &source, bool keepFormatting);
    // Shows the menu or prompt for the pasted plain text when it takes one; true when it did.
    bool offerPasteChoices(const QString &pasted);
    // With cleanLinksEnabled, pasted text whose http and https addresses read shorter: each
    // shows without scheme, "www." and tracking parameters and links to the full address. False
    // when nothing would change, so the ordinary paste goes on.
    bool pasteWithCleanLinks(const QMimeData &source, bool keepFormatting);
    // Inserts pasted rich text over the selection as the user's edit; false when the change
    // check refuses it (it beeps then).
    bool insertPastedText(const AttributedText &text, const QMimeData &source);
    // The clipboard's formatted text with its own formatting; false when it carries none.
    bool pasteFormattedText(const QMimeData &source);
    QMenu *showContactPasteMenu(const QString &pasted);
    QMenu *showLinkPasteMenu(const QString &pasted, const QUrl &url);
    QMenu *showLargeTextPasteMenu(const QString &pasted);
    // Code-like text: "Paste as Code Block" makes a floating code block, detected.
    QMenu *showCodePasteMenu(const QString &pasted);
    // The menus' choices, working only from what the chosen item carries (the pasted string,
    // or the web address for a link object); anything else changes nothing.
    void pasteContactAsCardSelected(const QVariant &pasted);
    void pasteLinkAsObjectSelected(const QVariant &url);
    void pasteLargeAsTextBlockSelected(const QVariant &pasted);
    void pasteCodeAsBlockSelected(const QVariant &pasted);
    // "Paste Normally", "Paste" and "Paste as Plain Text": the string as pasted, untrimmed.
    void pasteChoiceAsTextSelected(const QVariant &pasted);
    // Where a paste menu goes at the caret: below the caret line, kept inside the visible part
    // of the view (view coordinates).
    Point caretInsertionOrigin(double height) const;
    // Pasted reminder anchors: an anchor whose reminder lost its words to the cut comes back
    // with them, the reminder moving into this note; a copy beside words still marked, or an
    // anchor no reminder knows, is plain.
    void adoptPastedReminderAnchors(AttributedText &text);

private:
    // The steps of both pastes in their order; keepFormatting keeps the formatting of text.
    void pasteClipboard(bool keepFormatting);
    bool pasteCopiedObjects(const QMimeData &source);
    void pasteOrdinarily(const QMimeData &source, bool keepFormatting);

    MirvoTextView &m_view;
};
