/*
 * Lets the user pick a custom pill colour and keeps each part of the control in step with the
 * stored one. Swatches, theme rows, saved colours and the free picker all end in writeColor(),
 * which stores the value and then has it applied. It does not touch the widgets itself: the
 * store's preferencesChanged signal leads to refresh(), which redraws the row and whatever popover
 * content is alive. The popover's content is built afresh by makePopoverContent(), and guarded
 * pointers to its parts let refresh() work whether or not it still exists.
 */
#include "settings/tabs/RevealPillColorControl.h"

#include "model/appearance/ColorMath.h"
#include "model/preferences/AppPreferences.h"
#include "model/values/AssignIfChanged.h"
#include "settings/binding/PreferenceBinding.h"
#include "settings/controls/ColorChip.h"
#include "settings/controls/PrefsSymbolButton.h"
#include "settings/controls/RevealPillThemeRow.h"
#include "settings/tabs/RevealPillColors.h"
#include "settings/window/PreferencesWindow.h"
#include "store/NoteStore.h"
#include "widgets/color/MirvoColorPicker.h"
#include "widgets/color/NoteColorPickerSectionControl.h"
#include "widgets/color/SavedNoteColorsView.h"
#include "widgets/popovers/SafePopover.h"
#include "windows/services/PreferencesServices.h"

#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

namespace {

// The sizes nest: a disc of radius 8, a ring whose outer edge is at radius 11, and a box reaching
// 12 from the centre, which leaves one pixel of margin so the ring is not clipped.
constexpr int pillControlSwatchBox = 24;
constexpr double pillControlSwatchDisc = 16;
constexpr double pillControlSwatchRing = 22;
constexpr int pillControlPopoverWidth = 268;
constexpr int pillControlThemeListHeight = 246;

// One paper colour's one-click choice.
class PillControlSwatch final : public QAbstractButton
{
public:
    PillControlSwatch(QString hex, const QString &name, QWidget *parent)
        : QAbstractButton(parent), m_hex(std::move(hex))
    {
        setToolTip(name);
        setAccessibleName(name);
        setFixedSize(pillControlSwatchBox, pillControlSwatchBox);
        setCursor(Qt::PointingHandCursor);
    }
    // Takes both the selection and the ring colour, since the accent can change while the
    // selection does not.
    void setLook(bool selected, const QColor &ring)
    {
        m_selected = selected;
        m_ring = ring;
        // Must come before setChecked(), which Qt ignores on a button that is not checkable.
        // Painting goes by m_selected, so the toggle Qt makes on a click does not move the ring.
        setCheckable(true);
        setChecked(selected);
        update();
    }
    bool isSelected() const { return m_selected; }

protected:
    bool hitButton(const QPoint &pos) const override
    {
        // Accepts clicks within the circle that fits the box: the limit is 24 * 24 / 4 = 144, a
        // radius of 12. The corner (0, 0) gives 144 + 144 = 288 and is refused, while (12, 1)
        // gives 121 and counts.
        const QPointF d = QPointF(pos) - QPointF(pillControlSwatchBox / 2.0, pillControlSwatchBox / 2.0);
        return d.x() * d.x() + d.y() * d.y() <= pillControlSwatchBox * pillControlSwatchBox / 4.0;
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPointF centre(pillControlSwatchBox / 2.0, pillControlSwatchBox / 2.0);
        // A faint line in the text colour follows light and dark palettes, and keeps a disc
        // visible when its colour is close to the background.
        QColor outline = palette().text().color();
        outline.setAlphaF(0.18f);
        painter.setPen(QPen(outline, 0.5));
        painter.setBrush(ColorMath::colorFromHex(m_hex).toQColor());
        painter.drawEllipse(centre, pillControlSwatchDisc / 2, pillControlSwatchDisc / 2);
        if (m_selected) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(m_ring, 1.5));
            // A pen is centred on its path, so the radius is cut by half the 1.5 pen width: 11 -
            // 0.75 = 10.25. The stroke then covers 9.5 to 11 and stays clear of the disc, which
            // ends near 8.
            painter.drawEllipse(centre, pillControlSwatchRing / 2 - 0.75, pillControlSwatchRing / 2 - 0.75);
        }
    }

private:
    QString m_hex;
    QColor m_ring;
    bool m_selected = false;
};

// The capsule naming the current colour, with a disc of it.
class PillControlChip final : public QAbstractButton
{
public:
    explicit PillControlChip(QWidget *parent) : QAbstractButton(parent)
    {
        setToolTip(QCoreApplication::translate("RevealPillColorControl",
                                               "Choose the mouseover pill color"));
        setAccessibleName(
            QCoreApplication::translate("RevealPillColorControl", "Mouseover pill color"));
        setCursor(Qt::PointingHandCursor);
    }
    void setLook(const QString &hex, const QString &label, bool custom)
    {
        m_hex = hex;
        setText(label);
        setAccessibleDescription(custom
                                     ? QCoreApplication::translate("RevealPillColorControl", "Custom")
                                     : QCoreApplication::translate("RevealPillColorControl", "Default"));
        // The size hint depends on the text, so the layout has to ask for it again. update() alone
        // would repaint the chip at its old width.
        updateGeometry();
        update();
    }
    QSize sizeHint() const override { return ColorChip::sizeFor(text(), 52); }

protected:
    void paintEvent(QPaintEvent *) override { ColorChip::paint(*this, text(), {m_hex}); }

private:
    QString m_hex;
};

} // namespace

// The popover's initialiser dereferences m_chip, and members are initialised in the order the
// class declares them, so m_chip has to stay declared above m_popover.
RevealPillColorControl::RevealPillColorControl(PreferencesServices &services,
                                               PreferencesWindow &window, QWidget *parent)
    : QWidget(parent), m_services(services), m_window(window), m_swatchRow(new QHBoxLayout),
      m_chip(new PillControlChip(this)),
      m_reset(new PrefsSymbolButton(QStringLiteral("arrow.counterclockwise"),
                                    PrefsSymbolButton::Backing::bare, this)),
      m_popover(new SafePopover(
          *m_chip, m_showingPicker, [this](bool shown) { showPicker(shown); },
          services.preferencesScheduler()))
{
    // Qt's parent ownership deletes the popover together with this control.
    m_popover->setParent(this);
    m_reset->setToolTip(tr("Follow the note color again"));
    m_reset->setAccessibleName(tr("Reset mouseover pill color"));
    QSizePolicy policy = m_reset->sizePolicy();
    // Keeps the button's place in the row while it is hidden, so the chip and swatches do not
    // shift when a custom colour is set or cleared.
    policy.setRetainSizeWhenHidden(true);
    m_reset->setSizePolicy(policy);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    m_swatchRow->setContentsMargins(0, 0, 4, 0);
    m_swatchRow->setSpacing(5);
    // The swatch row is still empty here. Having its own layout lets rebuildSwatches() add buttons
    // without disturbing the chip and reset button after it.
    row->addLayout(m_swatchRow);
    row->addWidget(m_chip);
    row->addWidget(m_reset);
    connect(m_chip, &QAbstractButton::clicked, this, [this] { showPicker(true); });
    // Storing no value, instead of some default colour, is what makes the effective colour fall
    // back to revealPillDefaultHex().
    connect(m_reset, &QAbstractButton::clicked, this, [this] { writeColor(std::nullopt); });
    // Closes the loop for choices made here and also picks up changes made elsewhere, such as a
    // theme being hidden.
    connect(&services.preferencesStore(), &NoteStore::preferencesChanged, this,
            [this] { refresh(); });
    refresh();
}

void RevealPillColorControl::writeColor(const std::optional<QString> &hex)
{
    PreferenceBinding<std::optional<QString>>(m_services.preferencesStore(),
                                              &AppPreferences::revealPillColorHex)
        .write(hex);
    // The call is handed no colour, so the new value must already be in the store when it runs.
    m_services.applyRevealPillColor();
}

void RevealPillColorControl::rebuildSwatches()
{
    const AppPreferences &preferences = m_services.preferencesStore().preferences();
    // The ids serve as a fingerprint of the visible colours, letting the next step tell whether
    // the buttons still fit.
    QStringList ids;
    const QList<StickyColor> visible = RevealPillColors::visiblePaperColors(preferences);
    for (StickyColor color : visible)
        ids << StickyPalette::id(color);
    // With the same colours in the same order the buttons are kept. This matters beyond speed: a
    // colour write starts in a swatch's own click, and if the store signals at once, rebuilding
    // would delete that button while it is still emitting.
    if (!assignIfChanged(m_swatchIds, ids))
        return;
    // Deleting a widget also takes it out of its layout, so m_swatchRow needs no clearing of its
    // own.
    qDeleteAll(m_swatches);
    m_swatches.clear();
    for (StickyColor color : visible) {
        auto *swatch = new PillControlSwatch(RevealPillColors::pillHex(color),
                                      StickyPalette::displayName(color), this);
        connect(swatch, &QAbstractButton::clicked, this,
                [this, color] { writeColor(RevealPillColors::pillHex(color)); });
        m_swatchRow->addWidget(swatch);
        // Appended in the order of the visible colours, which refresh() relies on to pair buttons
        // with colours by index.
        m_swatches.append(swatch);
    }
}

void RevealPillColorControl::refresh()
{
    // Goes first, so that the swatch list matches the preferences read below before anything is
    // indexed by it.
    rebuildSwatches();
    const AppPreferences &preferences = m_services.preferencesStore().preferences();
    const std::optional<QString> current = RevealPillColors::currentHex(preferences);
    const std::optional<StickyColor> matched = RevealPillColors::matchedPaperColor(preferences);
    const QColor ring = m_window.tabAccentColor(m_window.selectedTab());
    const QList<StickyColor> visible = RevealPillColors::visiblePaperColors(preferences);
    // Both lists come from the same visible colours, so one index fits both. With no matched
    // colour, comparing the empty optional to a colour is false and no swatch gets a ring.
    for (qsizetype index = 0; index < m_swatches.size(); ++index)
        static_cast<PillControlSwatch *>(m_swatches.at(index))->setLook(matched == visible.at(index), ring);
    // The colour to display: the custom one or, without it, the default. Whether a custom colour
    // exists is still asked of `current`, because the default may look the same as a custom
    // choice.
    const QString effective = current.value_or(m_services.revealPillDefaultHex());
    static_cast<PillControlChip *>(m_chip)->setLook(effective, RevealPillColors::chipText(preferences),
                                             current.has_value());
    m_reset->setVisible(current.has_value());
    // The pointers turn null once the popover's content is destroyed, so rows left from a closed
    // popover are passed over.
    for (const QPointer<RevealPillThemeRow> &row : std::as_const(m_themeRows)) {
        // Selection goes by pill colour, not by theme identity: two themes with the same pill
        // colour would both be selected, and without a custom colour none is.
        if (row)
            row->setSelected(current && current->compare(RevealPillColors::pillHex(row->theme()),
                                                          Qt::CaseInsensitive) == 0);
    }
    // Null until content has been built and again after it is destroyed. Unlike the theme rows,
    // this view gets the effective colour, so a saved colour equal to the default can be marked
    // too.
    if (m_saved) {
        m_saved->setColors(preferences.savedNoteColorHexes);
        m_saved->setSelectedHex(effective);
    }
    m_popover->update(m_showingPicker, Qt::TopEdge, [this] { return makePopoverContent(); });
}

void RevealPillColorControl::showPicker(bool shown)
{
    // Both the chip's click and the popover's own callback arrive here. Acting only on a real
    // change stops a repeated request from updating the popover again.
    if (assignIfChanged(m_showingPicker, shown))
        m_popover->update(m_showingPicker, Qt::TopEdge, [this] { return makePopoverContent(); });
}

// Returns a widget without a parent, so the caller has to take ownership. Each call also points
// m_themeRows and m_saved at the new content, and refresh() no longer updates content built
// earlier.
QWidget *RevealPillColorControl::makePopoverContent()
{
    NoteStore &store = m_services.preferencesStore();
    const AppPreferences &preferences = store.preferences();
    const std::optional<QString> current = RevealPillColors::currentHex(preferences);
    const QString effective = current.value_or(m_services.revealPillDefaultHex());

    auto *content = new QWidget;
    content->setFixedWidth(pillControlPopoverWidth);
    auto *stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    const QList<NoteColorPickerSection> sections = Enums::allCases<NoteColorPickerSection>();
    auto *switcher = new NoteColorPickerSectionControl(sections, m_pickerMode, content);
    stack->addWidget(switcher);
    auto *pages = new QStackedWidget(content);
    stack->addWidget(pages);

    auto *themes = new QScrollArea(pages);
    themes->setFixedSize(pillControlPopoverWidth, pillControlThemeListHeight);
    themes->setFrameShape(QFrame::NoFrame);
    themes->setWidgetResizable(true);
    auto *list = new QWidget;
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 6, 12, 6);
    rows->setSpacing(4);
    // Drops the rows of earlier content, which would otherwise pile up as null entries with each
    // new popover.
    m_themeRows.clear();
    for (StickyColor theme : RevealPillColors::visibleThemes(preferences)) {
        auto *row = new RevealPillThemeRow(theme, list);
        const QString hex = RevealPillColors::pillHex(theme);
        row->setSelected(current && current->compare(hex, Qt::CaseInsensitive) == 0);
        connect(row, &QAbstractButton::clicked, this, [this, hex] { writeColor(hex); });
        rows->addWidget(row);
        m_themeRows.append(row);
    }
    rows->addStretch(1);
    // The scroll area takes ownership of the list, which was created without a parent.
    themes->setWidget(list);
    pages->addWidget(themes);

    auto *saved = new SavedNoteColorsView(SavedColorGridColumns{}, pages);
    m_saved = saved;
    saved->setColors(preferences.savedNoteColorHexes);
    saved->setSelectedHex(effective);
    connect(saved, &SavedNoteColorsView::selectRequested, this,
            [this](const QString &hex) { writeColor(hex); });
    connect(saved, &SavedNoteColorsView::removeRequested, this, [&store](const QString &hex) {
        PreferenceBinding<QStringList> binding(store, &AppPreferences::savedNoteColorHexes);
        // Reads the list when the click happens, not when the popover was built, so colours saved
        // in the meantime are not lost. Only the saved list changes: the pill keeps its colour
        // even if that is the one removed.
        binding.write(AppPreferences::removingSavedNoteColor(hex, binding.read()));
    });
    pages->addWidget(saved);

    auto *picker = new MirvoColorPicker(MirvoColorPicker::Layout::Full, pages);
    // Set before hexChanged is connected, so filling in the starting colour cannot write it back
    // as a custom one.
    picker->setHex(effective);
    picker->setSavedHexes(preferences.savedNoteColorHexes);
    connect(picker, &MirvoColorPicker::hexChanged, this,
            [this](const QString &hex) { writeColor(hex); });
    connect(picker, &MirvoColorPicker::saveRequested, this, [&store](const QString &hex) {
        PreferenceBinding<QStringList> binding(store, &AppPreferences::savedNoteColorHexes);
        binding.write(AppPreferences::addingSavedNoteColor(hex, binding.read()));
    });
    pages->addWidget(picker);

    // Uses a section's position in the list as its page number, so the pages must be added in the
    // order of allCases: changing one order means changing the other.
    pages->setCurrentIndex(int(sections.indexOf(m_pickerMode)));
    connect(switcher, &NoteColorPickerSectionControl::selectionChanged, this,
            [this, switcher, pages, sections](NoteColorPickerSection section) {
                // Remembered in the control, not in the content, so the next popover opens on the
                // section last used.
                m_pickerMode = section;
                switcher->setSelection(section);
                pages->setCurrentIndex(int(sections.indexOf(section)));
            });
    return content;
}
