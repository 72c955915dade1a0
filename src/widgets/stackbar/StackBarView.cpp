/*
 * Builds the bar's row of buttons and separators, lays it out and restyles it to the given colours
 * and the owner's state. rebuildRow sets the order, applyRecallVisibility marks what is shown, and
 * layoutRow turns the shown items into the frames that place the buttons and guide the painting.
 * applyStyle keeps a packed snapshot of its last input to skip passes that change nothing. Clicks
 * and drags reach the owner through callbacks wired in makeButtons, which has to run first because
 * the later steps use the button array.
 */
#include "widgets/stackbar/StackBarView.h"

#include "model/values/AssignIfChanged.h"
#include "model/values/Rgb.h"
#include "widgets/stackbar/StackBarButton.h"
#include "widgets/stackbar/StackBarLayout.h"
#include "widgets/stackbar/StackBarViewOwner.h"

namespace {

// Red in the top byte, then green, blue and alpha; each channel clamped and rounded half away
// from zero, so colours that draw alike compare alike.
quint32 packedRgba(const Rgb &color)
{
    // Opaque pure red packs to 0xFF0000FF. The cast comes before the shift because a byte of 128
    // or more shifted by 24 would overflow a signed int.
    return quint32(channelByte(color.red)) << 24 | quint32(channelByte(color.green)) << 16 |
           quint32(channelByte(color.blue)) << 8 | quint32(channelByte(color.alpha));
}

size_t fittingKey(bool vertical, bool recallShown)
{
    // Gives an index from 0 (horizontal, no recall) to 3 (vertical with recall).
    return (vertical ? 2 : 0) + (recallShown ? 1 : 0);
}

QColor systemRed(bool dark)
{
    return dark ? QColor::fromRgbF(1, 0.271f, 0.227f) : QColor::fromRgbF(1, 0.231f, 0.188f);
}

} // namespace

StackBarView::StackBarView(StackBarViewOwner &owner, QWidget *parent)
    : QWidget(parent), m_owner(owner)
{
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
    // The closed hand of a drag is pushed over this while the press runs.
    setCursor(Qt::OpenHandCursor);
    makeButtons();
    rebuildRow(m_closeIsOnLeft);
    precomputeFittingSizes();
    applyTheme(m_theme.isDark);
}

StackBarView::~StackBarView()
{
    // A bar destroyed during a drag would leave its closed hand on the cursor stack; without a
    // pushed cursor this does nothing.
    popDragCursor();
}

StackBarButton &StackBarView::button(Button which) const
{
    return *m_buttons[size_t(which)];
}

void StackBarView::makeButtons()
{
    // The loop variable is a reference to the pointer, so the assignment fills the array itself.
    for (StackBarButton *&button : m_buttons) {
        button = new StackBarButton(StackBarButton::Style::CircleIcon, this);
        wireDragHandOver(*button);
    }
    setButtonLabel(Button::Recall, QStringLiteral("arrow.counterclockwise"), tr("Recall Notes"),
                   tr("Recall Notes"));
    setButtonLabel(Button::Compress, QStringLiteral("rectangle.expand.vertical"), tr("Compress"),
                   tr("Compress"));
    setButtonLabel(Button::Collapse, QStringLiteral("chevron.down"), tr("Collapse"),
                   tr("Collapse"));
    setButtonLabel(Button::More, QStringLiteral("ellipsis"), tr("More"), tr("More"));
    setButtonLabel(Button::Close, QStringLiteral("xmark"), tr("Close or Unstack"),
                   tr("Close or unstack the stack"));
    button(Button::Recall).onPress = [this] {
        recall();
    };
    button(Button::Compress).onPress = [this] {
        toggleCompression();
    };
    button(Button::Collapse).onPress = [this] {
        collapseOrPeek();
    };
    button(Button::More).onPress = [this] {
        showStackMenu();
    };
    button(Button::Close).onPress = [this] {
        showCloseMenu();
    };
}

void StackBarView::wireDragHandOver(StackBarButton &button)
{
    // These go straight to the owner, past m_dragProbeArmed, which guards presses on the bar's own
    // background. The button pairs its own arm and end calls.
    button.onGestureArm = [this] {
        m_owner.beginDragProbe();
    };
    button.onGestureEnd = [this] {
        m_owner.endDragProbe();
    };
    button.onDragBegin = [this](Point start) {
        beginDrag(start);
    };
    button.onDragUpdate = [this](Point pointer) {
        dragStep(pointer);
    };
    button.onDragEnd = [this](Point pointer) {
        endDrag(pointer);
    };
    button.onDragLost = [this] {
        abandonDrag();
    };
}

void StackBarView::setButtonLabel(Button which, const QString &symbol, const QString &toolTip,
                                  const QString &accessibleName)
{
    StackBarButton &target = button(which);
    target.setIcon(symbol, iconPointSize);
    target.setAccessibleName(accessibleName);
    // While a drag holds the tooltips back, the new one waits with them.
    for (auto &[suppressed, saved] : m_suppressedToolTips) {
        if (suppressed == &target) {
            saved = toolTip;
            return;
        }
    }
    target.setToolTip(toolTip);
}

void StackBarView::rebuildRow(bool closeOnLeft)
{
    // With no last style, the next applyStyle runs in full even if its input is the same.
    m_lastStyle.reset();
    m_row.clear();
    const auto separator = [] {
        return RowItem{};
    };
    const auto buttonItem = [this](Button which) {
        return RowItem{&button(which)};
    };
    if (closeOnLeft) {
        m_row.push_back(buttonItem(Button::Close));
        m_row.push_back(separator());
    }
    m_row.push_back(buttonItem(Button::Collapse));
    m_row.push_back(separator());
    m_row.push_back(buttonItem(Button::Recall));
    // Read just before the push, so it is the index of the separator after Recall: 3 with Close on
    // the right, 5 with Close on the left.
    m_recallSeparator = int(m_row.size());
    m_row.push_back(separator());
    m_row.push_back(buttonItem(Button::Compress));
    m_row.push_back(separator());
    m_row.push_back(buttonItem(Button::More));
    if (!closeOnLeft) {
        m_row.push_back(separator());
        m_row.push_back(buttonItem(Button::Close));
    }
    m_closeIsOnLeft = closeOnLeft;
    applyRecallVisibility();
}

void StackBarView::applyRecallVisibility()
{
    for (RowItem &item : m_row) {
        if (item.button == &button(Button::Recall))
            item.shown = m_recallShown;
    }
    // Recall takes the separator after it along; otherwise two separators would stand side by
    // side.
    m_row[size_t(m_recallSeparator)].shown = m_recallShown;
    layoutRow();
}

QList<QSizeF> StackBarView::shownItemSizes(bool vertical) const
{
    QList<QSizeF> sizes;
    for (const RowItem &item : m_row) {
        if (item.shown)
            sizes.append(item.button ? item.button->fittingSize()
                                     : StackBarLayout::separatorSize(vertical));
    }
    return sizes;
}

void StackBarView::layoutRow()
{
    const QList<QRectF> frames =
        StackBarLayout::itemFrames(shownItemSizes(m_isVertical), QSizeF(size()), m_isVertical);
    qsizetype next = 0;
    for (RowItem &item : m_row) {
        // The frames cover shown items only, so the counter advances for those alone. This test
        // must match the one in shownItemSizes, or buttons would get their neighbours' frames.
        item.frame = item.shown ? frames[next++] : QRectF();
        if (!item.button)
            continue;
        item.button->setVisible(item.shown);
        if (item.shown)
            item.button->setGeometry(item.frame.toAlignedRect());
    }
    // Separators are painted by the bar, not by child widgets, so moving them needs a repaint.
    update();
}

void StackBarView::precomputeFittingSizes()
{
    // The measuring reads the items' shown flags, so each recall state is really applied in turn
    // and the true one put back at the end. The sizes can be kept because circle buttons measure
    // the same whatever their symbol. A horizontal bar comes to 195.4 pt with Recall and 162
    // without.
    const bool recallShown = m_recallShown;
    for (const bool shown : {false, true}) {
        m_recallShown = shown;
        applyRecallVisibility();
        for (const bool vertical : {false, true}) {
            m_fittingCache[fittingKey(vertical, shown)] = StackBarLayout::barSize(
                StackBarLayout::rowFittingSize(shownItemSizes(vertical), vertical), vertical);
        }
    }
    m_recallShown = recallShown;
    applyRecallVisibility();
}

QSizeF StackBarView::cachedFittingSize(bool vertical) const
{
    return m_fittingCache[fittingKey(vertical, m_recallShown)];
}

QSizeF StackBarView::fittingSize() const
{
    // Measures the row as it stands, in the current orientation, while cachedFittingSize can
    // answer for either one.
    return StackBarLayout::barSize(
        StackBarLayout::rowFittingSize(shownItemSizes(m_isVertical), m_isVertical), m_isVertical);
}

void StackBarView::setVertical(bool vertical)
{
    // The order is the same in both orientations; the rebuild lays the row out along the new axis
    // inside the bar's present size. The bar does not resize itself, and a later resize lays it
    // out again.
    if (assignIfChanged(m_isVertical, vertical))
        rebuildRow(m_closeIsOnLeft);
}

bool StackBarView::setRecallShown(bool shown)
{
    if (shown == m_recallShown)
        return false;
    m_recallShown = shown;
    applyRecallVisibility();
    // True tells the caller that the fitting size is now another one; resizing the bar is left to
    // it.
    return true;
}

void StackBarView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutRow();
}

void StackBarView::applyStyle(const Rgb &accent, const Rgb &noteColor, bool dark, bool folder,
                              bool closeOnLeft)
{
    const bool hasStack = m_owner.hasStack();
    // Without a stack the compressed and floating flags count as false and the owner is not asked
    // for them.
    const Style style{packedRgba(accent),
                      packedRgba(noteColor),
                      dark,
                      folder,
                      hasStack && m_owner.isStackCompressed(),
                      hasStack && m_owner.membersFloatOnTop(),
                      m_owner.isSpringEnabled()};
    if (closeOnLeft == m_closeIsOnLeft && m_lastStyle == style)
        return;
    // The new style is stored before the work starts, so that a rebuild below can clear it again;
    // previous still tells what changed.
    const std::optional<Style> previous = std::exchange(m_lastStyle, style);
    const bool sideChanged = closeOnLeft != m_closeIsOnLeft;
    if (!previous || previous->dark != dark || sideChanged) {
        applyTheme(dark);
        // Clears the style just stored: the next pass restyles once more.
        if (sideChanged)
            rebuildRow(closeOnLeft);
    }

    const QColor accentColor = accent.toQColor();
    for (const Button which : {Button::Recall, Button::Compress, Button::Collapse, Button::More}) {
        StackBarButton &target = button(which);
        target.setBaseTint(accentColor);
        target.setCircleRestFill(Qt::transparent);
        target.setIconTint(accentColor);
        // Comes after the setters because it derives the visible fill from the resting fill, and
        // the icon tint too when a hover tint is set.
        target.refreshHighlight();
    }
    StackBarButton &close = button(Button::Close);
    close.setBaseTint(systemRed(dark));
    close.setCircleRestFill(Qt::transparent);
    close.setIconTint(systemRed(dark));
    close.refreshHighlight();

    // The label is renewed on the first pass, after a rebuild or when the compression flips.
    // Without a stack the button keeps the label it had.
    if (hasStack && (!previous || sideChanged || previous->compressed != style.compressed)) {
        if (style.compressed)
            setButtonLabel(Button::Compress, QStringLiteral("rectangle.compress.vertical"),
                           tr("Expand"), tr("Expand"));
        else
            setButtonLabel(Button::Compress, QStringLiteral("rectangle.expand.vertical"),
                           tr("Compress"), tr("Compress"));
    }
    // The same owner setting decides in collapseOrPeek what the click does, so label and action
    // agree.
    if (style.springEnabled)
        setButtonLabel(Button::Collapse, QStringLiteral("chevron.down"), tr("Collapse"),
                       tr("Collapse"));
    else
        setButtonLabel(Button::Collapse, QStringLiteral("eye"), tr("Peek Stack"), tr("Peek Stack"));
    setButtonLabel(Button::Close, QStringLiteral("xmark"), tr("Close or Unstack"),
                   tr("Close or unstack the stack"));
    update();
}

void StackBarView::applyTheme(bool dark)
{
    // The bar's own colours read this flag when painting, while each button keeps a copy; both
    // have to change together.
    m_theme.isDark = dark;
    for (StackBarButton *target : m_buttons)
        target->applyTheme(dark);
    update();
}

void StackBarView::setToolTipsSuppressed(bool suppressed)
{
    if (suppressed) {
        // A second call while suppressed would save the emptied tooltips.
        if (!m_suppressedToolTips.empty())
            return;
        // The list gets one entry per button, and its being non-empty is what marks the tooltips
        // as suppressed.
        for (StackBarButton *target : m_buttons) {
            m_suppressedToolTips.emplace_back(target, target->toolTip());
            target->setToolTip({});
        }
        return;
    }
    // The list is emptied before the tooltips go back, so a call with nothing suppressed, as when
    // an idle bar is hidden, changes nothing.
    for (const auto &[target, toolTip] : std::exchange(m_suppressedToolTips, {}))
        target->setToolTip(toolTip);
}
