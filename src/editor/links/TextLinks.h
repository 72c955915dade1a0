#pragma once

#include "model/values/text/TextRange.h"

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <functional>
#include <optional>

class MirvoTextView;
class QColor;
class QMenu;
class QPointF;

// The links of one text view's text: the link under a point and opening one, as a click does;
// a web address typed there becomes a link, and the text menu of a link opens, copies, renames
// it or turns it into a link card. Owned by the view.
class TextLinks
{
public:
    explicit TextLinks(MirvoTextView &view);
    // The view's own, for callers that hold the view but not its class.
    static TextLinks &of(const MirvoTextView &view);
    TextLinks(const TextLinks &) = delete;
    TextLinks &operator=(const TextLinks &) = delete;

    // Handles a click on a link; true when the program took it. Installed by the bridge.
    std::function<bool(const QString &link)> linkClickHandler;
    // The link of the character under a viewport point, none inside redacted text; opening
    // one, as a click does.
    std::optional<QString> linkAt(const QPointF &point) const;
    void activateLink(const QString &link);

    // Typed web addresses become links (TextLinks+Typed.cpp): after a space or a new line, the
    // address that ends where it was typed gets its link, in the same step.
    bool automaticLinkDetection = false;
    void linkTypedWebAddress(qsizetype end);

    // A hyperlink of the text: its target, the whole run carrying it and that run's text.
    struct LinkMenuTarget
    {
        QUrl url;
        TextRange range;
        QString display;
    };
    // The hyperlink under a viewport point, redacted or not.
    std::optional<LinkMenuTarget> hyperlinkAtPoint(const QPointF &point) const;
    // "Open Link", "Copy Link", "Make Link Embed" and "Rename Hyperlink…" at the top of the
    // menu for the link under the point, unless it is hidden under a redaction; they act on
    // pendingLinkAction, which re-checks itself against the text. True when items were added.
    bool insertLinkMenuItems(QMenu &menu, const QPointF &point);
    std::optional<LinkMenuTarget> pendingLinkAction;
    void linkMenuOpen();
    void linkMenuCopyFull();
    // The link becomes a link card just below its line, in one undo step.
    void linkMenuMakeEmbed();
    // Asks for a new display text in a dialog on the note window, after the current event.
    void linkMenuEditTitle();
    // Gives the link a new display text, keeping its target, as "Rename Hyperlink"; refuses a
    // blank or unchanged text, a link no longer at its range, or a text over maximumLength.
    bool renameHyperlink(const LinkMenuTarget &link, const QString &newDisplay,
                         qsizetype maximumLength);
    // The link's target on the clipboard.
    static void copyLink(const QString &link);

    // The colour links show in, underlined; the view redraws when it changes.
    QColor linkTextColor() const;
    void setLinkTextColor(const QColor &color);

private:
    MirvoTextView &m_view;
};
