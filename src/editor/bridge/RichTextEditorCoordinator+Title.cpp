/*
 * Brings the title strip at the top of the text in line with the note's current value.
 * applyScrollingTitle fills the strip's settings first, then has the views created, styles them,
 * and finally reserves room for the band through the text inset and the scroller inset. A note
 * without a title, or without its change and submit callbacks, leaves early with the strip removed
 * and fixed insets. The method runs on every update, so it compares before the costly steps and
 * leaves a title being edited alone. applyTitleAccessory handles the extra widget separately.
 */
#include "editor/bridge/RichTextEditorCoordinator.h"

#include "editor/bridge/RichTextEditorHost.h"
#include "editor/formatting/NoteFonts.h"
#include "editor/host/NoteWindowHost.h"
#include "editor/textview/MirvoScrollView.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/TextViewCursor.h"
#include "editor/title/EmbeddedTitleBand.h"
#include "editor/title/EmbeddedTitleMetrics.h"
#include "editor/title/MirvoTitleCloseButton.h"
#include "editor/title/MirvoTitleField.h"
#include "editor/title/MirvoTitleHoverProbe.h"
#include "editor/title/NoteTitleStrip.h"
#include "editor/title/TitleBandLook.h"
#include "model/appearance/ColorMath.h"
#include "model/appearance/fonts/TitleFontFitting.h"

#include <QtCore/QCoreApplication>
#include <cmath>

namespace {

constexpr double titleUntitledTopInset = 32;
constexpr int titleUntitledScrollerTopInset = 14;
constexpr double titleBaseFontPoints = 18;

// The opacity is limited to 0 to 1 before it is set, so 1.3 gives an opaque colour and -0.2 a
// fully transparent one.
QColor titleHexColour(QStringView hex, double alpha)
{
    QColor colour = ColorMath::colorFromHex(hex).toQColor();
    colour.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return colour;
}

QFont titleFontFor(const RichTextEditor &value)
{
    // A font supplied by the note is taken as it is; only the one derived from the note's font
    // choice goes through the fitting.
    if (value.scrollingTitleFont)
        return *value.scrollingTitleFont;
    return TitleFontFitting::fitTitleFont(
        NoteFonts::fontForChoice(value.fontChoice, titleBaseFontPoints, QFont::DemiBold, false));
}

// Does nothing when the view does not sit in a MirvoScrollView.
void setTitleScrollerInsets(MirvoTextView &view, int top)
{
    if (auto *scrollView = qobject_cast<MirvoScrollView *>(view.enclosingScrollArea()))
        scrollView->setScrollerInsets(QMargins(0, top, 0, RichTextEditorHost::scrollerBottomInset));
}

} // namespace

void RichTextEditor::Coordinator::applyScrollingTitle(MirvoTextView &view,
                                                      const RichTextEditor &value)
{
    // These settings go in before the early return below, so lock, pin and reminder actions are up
    // to date for a note without an embedded title too.
    TopStripSettings &topStrip = view.titleStrip().topStripSettings();
    topStrip.showTitleFromHidden = value.scrollingTitleOnShowFromHidden;
    topStrip.isLocked = value.scrollingTitleIsLocked;
    topStrip.isPinned = value.scrollingTitleIsPinned;
    topStrip.onLock = value.scrollingTitleOnLock;
    topStrip.onRemoveLock = value.scrollingTitleOnRemoveLock;
    topStrip.onTogglePin = value.scrollingTitleOnTogglePin;
    topStrip.onSetReminder = value.scrollingTitleOnSetReminder;

    EmbeddedTitleSettings &settings = view.titleStrip().embeddedTitleSettings();
    // All three are required, because the field would otherwise have no text to show or nowhere to
    // send an edit.
    if (!value.scrollingTitle || !value.scrollingTitleOnChange || !value.scrollingTitleOnSubmit) {
        settings.badgesOnLeft = value.scrollingTitleBadgesOnLeft;
        view.titleStrip().removeEmbeddedTitle(titleUntitledTopInset);
        setTitleScrollerInsets(view, titleUntitledScrollerTopInset);
        return;
    }
    // Holds only until the band's height is known; the end of this method sets the final value.
    setTitleScrollerInsets(view, 0);

    const QFont font = titleFontFor(value);
    // The title's own colour wins over the text colour with its opacity. The field, placeholder,
    // divider and, unless it has its own colour, the close button all derive from this one value.
    const QColor base =
        value.scrollingTitleColor.value_or(titleHexColour(value.textColorHex, value.textOpacity));
    const Qt::Alignment alignment = TitleBandLook::alignment(value.scrollingTitleAlignment);
    // Has to be worked out before the settings are overwritten below, since afterwards both sides
    // would be equal and no change would be seen.
    const bool relayout =
        settings.rightReservedWidth != value.scrollingTitleRightReserved ||
        settings.badgesOnLeft != value.scrollingTitleBadgesOnLeft ||
        settings.peekReturnArrowOnCloseEdge != value.scrollingTitleReturnArrowOnCloseEdge ||
        settings.alignment != value.scrollingTitleAlignment;

    // Replaces an empty callback with one that does nothing, so the settings that pass through
    // here can be called unchecked. Those assigned directly, such as onLock or onClose, may stay
    // empty.
    const auto orNothing = [](std::function<void()> action) {
        return action ? action : [] {
        };
    };
    // The closure is stored within the view's own strip and must not count on the view; the
    // QPointer turns null once the view is destroyed.
    const QPointer<MirvoTextView> weakView(&view);
    settings.onChange = value.scrollingTitleOnChange;
    settings.onSubmit = value.scrollingTitleOnSubmit;
    settings.onEndEditing = [weakView] {
        if (weakView)
            weakView->titleStrip().endEmbeddedTitleEditSession();
    };
    settings.onHideTitle = orNothing(value.scrollingTitleOnHideTitle);
    settings.onSetAlignment = value.scrollingTitleOnSetAlignment
                                  ? value.scrollingTitleOnSetAlignment
                                  : [](TitleAlignment) {
                                    };
    settings.onToggleDivider = orNothing(value.scrollingTitleOnToggleDivider);
    settings.onToggleAlwaysShown = orNothing(value.scrollingTitleOnToggleAlwaysShown);
    settings.onLock = value.scrollingTitleOnLock;
    settings.onRemoveLock = value.scrollingTitleOnRemoveLock;
    settings.onTogglePin = value.scrollingTitleOnTogglePin;
    settings.onSetReminder = value.scrollingTitleOnSetReminder;
    settings.onDelete = value.scrollingTitleOnDelete;
    settings.onClose = value.scrollingTitleOnClose;
    settings.isLocked = value.scrollingTitleIsLocked;
    settings.isPinned = value.scrollingTitleIsPinned;
    settings.alwaysShown = value.scrollingTitleAlwaysShown;
    settings.backdropHex = value.scrollingTitleBackdropHex;
    // Clamping would let a NaN through, so finiteness is tested first: 1.4 becomes 1, while NaN
    // and infinity both become 0.
    settings.backdropOpacity = std::isfinite(value.scrollingTitleBackdropOpacity)
                                   ? std::clamp(value.scrollingTitleBackdropOpacity, 0.0, 1.0)
                                   : 0;
    settings.topPadding = 8;
    settings.fieldToDividerGap = 6;
    settings.rightReservedWidth = value.scrollingTitleRightReserved;
    settings.badgesOnLeft = value.scrollingTitleBadgesOnLeft;
    settings.peekReturnArrowOnCloseEdge = value.scrollingTitleReturnArrowOnCloseEdge;
    settings.alignment = value.scrollingTitleAlignment;
    settings.isDividerHidden = value.scrollingTitleIsDividerHidden;
    settings.dividerHex = value.scrollingTitleDividerHex;
    settings.isRainbow = value.scrollingTitleIsRainbow;
    settings.rainbowPalette =
        value.scrollingTitleRainbowPalette.value_or(EmbeddedTitleMetrics::defaultRainbowPalette());
    settings.baseColor = base;

    // From here on the field, close button and hover probe are dereferenced without a check, so
    // this call has to come before them.
    view.titleStrip().ensureEmbeddedTitleViews();
    MirvoTitleField &field = *view.titleStrip().embeddedTitleField();
    field.setAllowsTitleEditing(true);

    MirvoTitleCloseButton &close = *view.titleStrip().embeddedTitleCloseButton();
    close.setTint(value.scrollingTitleCloseColor.value_or(base));
    close.setXStyle(value.scrollingTitleCloseButtonXStyle);
    // Without a close callback both the button and the probe that watches the pointer for it are
    // hidden.
    const bool closes = bool(value.scrollingTitleOnClose);
    close.setVisible(closes);
    view.titleStrip().embeddedTitleHoverProbe()->setVisible(closes);

    if (NoteWindowHost::of(&view)) {
        // An unknown peek state counts as not pinned. Only a change of state acts, so repeated
        // updates do not start the reveal again, and on unpinning the button stays while the
        // pointer is inside the probe.
        const bool pinned = view.titleStrip().peekedOutStateOfNote().value_or(false);
        if (pinned != view.titleStrip().peekPinsCloseButton()) {
            view.titleStrip().setPeekPinsCloseButton(pinned);
            if (pinned)
                view.titleStrip().revealTitleCloseButton(true, 0.18);
            else if (!view.titleStrip().embeddedTitleHoverProbe()->isMouseInside())
                view.titleStrip().hideTitleCloseButton();
        }
    }

    // Either sign of editing keeps the editable flag, placeholder, text and colour runs untouched
    // below; font, palette and alignment are still updated.
    const bool editing = field.hasFieldEditor() || field.isInTitleEditSession();
    if (field.font() != font)
        field.setFont(font);
    QPalette palette = field.palette();
    palette.setColor(QPalette::Text, TitleBandLook::faded(base, 0.9));
    field.setPalette(palette);
    field.setTitleAlignment(alignment);
    if (!editing) {
        field.setEditable(false);
        field.setPlaceholder(QCoreApplication::translate("EmbeddedTitle", "Untitled"),
                             TitleBandLook::faded(base, 0.45));
    }

    if (QWidget *divider = view.titleStrip().embeddedTitleDivider()) {
        QPalette dividerPalette = divider->palette();
        dividerPalette.setBrush(QPalette::Window,
                                TitleBandLook::dividerBrush(value.scrollingTitleDividerHex, base));
        divider->setPalette(dividerPalette);
        divider->setVisible(!value.scrollingTitleIsDividerHidden);
    }

    // What the user is typing, or a typed title not yet stored, is not overwritten.
    if (!editing && !view.titleStrip().hasPendingTitleCommit()) {
        const QString &title = *value.scrollingTitle;
        if (field.text() != title)
            field.setText(title);
        // Set even when the text stayed the same, because the palette or the rainbow switch may
        // have changed. A plain or empty title gets an empty list.
        field.setColorRuns(value.scrollingTitleIsRainbow && !title.isEmpty()
                               ? EmbeddedTitleMetrics::rainbowRuns(title, settings.rainbowPalette)
                               : QList<QTextLayout::FormatRange>());
    }

    const double height = EmbeddedTitleMetrics::stripHeight();
    view.embeddedTitleBand().set(value.scrollingTitleAlwaysShown, height);
    // A height that is not finite is reported as no height at all.
    view.titleStrip().reportTitleBandHeight(std::isfinite(height) ? std::optional(height)
                                                                  : std::nullopt);

    // For a strip height of 30 the text inset becomes 13 + 30 + 2 = 45 and the scroller inset
    // below 38. The whole layout is invalidated only when the inset really changes, which spares a
    // long text on ordinary updates.
    const double insetHeight = 13 + height + 2;
    const bool insetChanged = view.textContainerInset().height() != insetHeight;
    if (insetChanged) {
        view.setTextContainerInset(QSizeF(view.textContainerInset().width(), insetHeight));
        view.invalidateWholeTextLayout();
    }
    setTitleScrollerInsets(view, int(std::lround(height + 8)));
    view.titleStrip().hideEmbeddedTitleBackdrop();
    view.titleStrip().updateEmbeddedTitleScrollObserver();
    // The text or the title parts may have moved under a pointer that did not, so the cursor is
    // worked out again.
    if (insetChanged || relayout)
        view.pointerCursor().refreshCursorAtPointer();
    view.titleStrip().layoutEmbeddedTitleViews();
}

void RichTextEditor::Coordinator::applyTitleAccessory(MirvoTextView &view,
                                                      const RichTextEditor &value)
{
    QWidget *shown = view.titleStrip().embeddedTitleAccessoryHost();
    // With neither a shown accessory nor a wanted one there is nothing to do. Otherwise the note's
    // builder receives the widget shown now, or null, and its result is set; without a builder
    // null is set.
    if (!shown && !value.titleAccessory)
        return;
    view.titleStrip().setEmbeddedTitleAccessory(value.titleAccessory ? value.titleAccessory(shown)
                                                                     : nullptr);
}
