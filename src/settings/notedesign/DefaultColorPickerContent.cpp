/*
 * Offers three pages for choosing the default color of new notes: a theme list, the saved colors
 * and a full color picker. Clicks do not change the widgets' selection directly; they write to the
 * store's preferences or go through the services, and the store's preferencesChanged signal leads
 * to refresh(), which reads the preferences back into all three pages. Theme rows are rebuilt only
 * when the set of visible themes changes. While the list scrolls, hover is suppressed on the rows
 * until a settle time has passed without further scrolling.
 */
#include "settings/notedesign/DefaultColorPickerContent.h"

#include "model/appearance/StickyColor.h"
#include "model/preferences/AppPreferences.h"
#include "model/values/AssignIfChanged.h"
#include "model/values/StringEnum.h"
#include "platform/desktop/fonts/Fonts.h"
#include "platform/time/Scheduler.h"
#include "settings/binding/PreferenceBinding.h"
#include "settings/cards/PrefsAppearance.h"
#include "store/NoteStore.h"
#include "widgets/color/MirvoColorPicker.h"
#include "widgets/color/NoteColorPickerSectionControl.h"
#include "widgets/color/SavedNoteColorsView.h"
#include "widgets/color/ThemePickerRow.h"
#include "widgets/glyphs/SymbolRegistry.h"
#include "widgets/layout/ScrollActivityReporter.h"
#include "windows/services/PreferencesServices.h"

#include <QtGui/QPainter>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>
#include <chrono>

namespace {

constexpr int colorPickerThemeListHeight = 246;

// Draws its icon and label itself, as one centered group in the secondary text color.
class ResetThemesButton final : public QAbstractButton
{
public:
    ResetThemesButton()
    {
        setText(QCoreApplication::translate("DefaultColorPickerContent", "Reset themes"));
        setToolTip(QCoreApplication::translate("DefaultColorPickerContent",
                                               "Restore every theme to the picker"));
        setFixedHeight(7 + 14 + 7);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor secondary = palette().color(QPalette::PlaceholderText);
        const QFont font = Fonts::system(11, QFont::Medium);
        const double textWidth = QFontMetricsF(font).horizontalAdvance(text());
        // The group is a 10 wide icon, a gap of 6 and the text. With a width of 240 and text 64
        // wide it takes 80, so the icon starts at 80 and the text at 96.
        const double left = (width() - (10 + 6 + textWidth)) / 2;
        SymbolRegistry::draw(painter, u"arrow.counterclockwise",
                             QRectF(left, (height() - 10) / 2.0, 10, 10), secondary);
        painter.setFont(font);
        painter.setPen(secondary);
        painter.drawText(QRectF(left + 16, 0, textWidth + 1, height()),
                         Qt::AlignLeft | Qt::AlignVCenter, text());
    }
};

class ResetThemesDivider final : public QWidget
{
public:
    ResetThemesDivider() { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QColor line = palette().color(QPalette::Mid);
        line.setAlphaF(0.25f);
        painter.fillRect(rect(), line);
    }
};

// Reads the saved list, passes it with the color to the given edit function and writes back the
// list that returns. The same steps thus serve both adding and removing.
void editSavedColors(NoteStore &store, QStringList (*edit)(const QString &, const QStringList &),
                     const QString &hex)
{
    PreferenceBinding<QStringList> binding(store, &AppPreferences::savedNoteColorHexes);
    binding.write(edit(hex, binding.read()));
}

} // namespace

// The handlers capture the store by reference, so it has to outlive this widget. They are tied to
// this widget as context and end with it.
DefaultColorPickerContent::DefaultColorPickerContent(PreferencesServices &services,
                                                     NoteColorPickerSection &section,
                                                     QWidget *parent)
    : QWidget(parent), m_services(services), m_section(section),
      m_sections(new NoteColorPickerSectionControl(Enums::allCases<NoteColorPickerSection>(),
                                                   section, this)),
      m_pages(new QStackedWidget(this))
{
    NoteStore &store = services.preferencesStore();
    setFixedWidth(popoverWidth);
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    stack->addWidget(m_sections);
    stack->addWidget(m_pages);

    auto *themesPage = new QWidget;
    auto *themesColumn = new QVBoxLayout(themesPage);
    themesColumn->setContentsMargins(0, 0, 0, 0);
    themesColumn->setSpacing(0);
    auto *scroll = new QScrollArea;
    scroll->setFixedHeight(colorPickerThemeListHeight);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *list = new QWidget;
    m_themeList = new QVBoxLayout(list);
    m_themeList->setContentsMargins(0, 6, 12, 6);
    m_themeList->setSpacing(4);
    // The stretch stays the last item and pushes the rows to the top; rebuildThemes() counts on it
    // being there.
    m_themeList->addStretch(1);
    new ScrollActivityReporter(services.preferencesScheduler(), [this] { reportScroll(); }, list);
    scroll->setWidget(list);
    themesColumn->addWidget(scroll);
    m_resetDivider = new ResetThemesDivider;
    themesColumn->addWidget(m_resetDivider);
    m_resetThemes = new ResetThemesButton;
    themesColumn->addWidget(m_resetThemes);
    // An empty hidden set brings every theme back. The rows follow through preferencesChanged, not
    // from here.
    connect(m_resetThemes, &QAbstractButton::clicked, this, [&store] {
        PreferenceBinding<QSet<QString>>(store, &AppPreferences::hiddenThemes).write({});
    });
    // The pages must be added in the order of the section enum's cases, because show() uses a
    // section's position there as the page index.
    m_pages->addWidget(themesPage);

    m_saved = new SavedNoteColorsView(SavedColorGridColumns{});
    connect(m_saved, &SavedNoteColorsView::selectRequested, this,
            [&store](const QString &hex) { setCustomColorHex(store, hex); });
    connect(m_saved, &SavedNoteColorsView::removeRequested, this, [&store](const QString &hex) {
        editSavedColors(store, &AppPreferences::removingSavedNoteColor, hex);
    });
    m_pages->addWidget(m_saved);

    m_picker = new MirvoColorPicker(MirvoColorPicker::Layout::Full);
    connect(m_picker, &MirvoColorPicker::hexChanged, this,
            [&store](const QString &hex) { setCustomColorHex(store, hex); });
    connect(m_picker, &MirvoColorPicker::saveRequested, this, [&store](const QString &hex) {
        editSavedColors(store, &AppPreferences::addingSavedNoteColor, hex);
    });
    m_pages->addWidget(m_picker);

    connect(m_sections, &NoteColorPickerSectionControl::selectionChanged, this,
            &DefaultColorPickerContent::show);
    connect(&store, &NoteStore::preferencesChanged, this, [this] { refresh(); });
    show(section);
    refresh();
}

// Picks the color shown on the saved and picker pages: the custom color in use, else the last one
// used, else the top color of the default theme. There is thus a color to show even while a theme
// is the default.
QString DefaultColorPickerContent::customColorHex(const AppPreferences &preferences)
{
    if (preferences.customDefaultColorHex)
        return *preferences.customDefaultColorHex;
    return preferences.lastCustomDefaultColorHex.value_or(
        StickyPalette::topHex(preferences.defaultColor));
}

// Random choice is turned off so that the chosen color takes effect. The color is stored a second
// time as the last one used, which lets customColorHex() still offer it once the current custom
// color is unset.
void DefaultColorPickerContent::setCustomColorHex(NoteStore &store, const QString &hex)
{
    PreferenceBinding<bool>(store, &AppPreferences::defaultColorRandom).write(false);
    PreferenceBinding<std::optional<QString>>(store, &AppPreferences::customDefaultColorHex)
        .write(hex);
    PreferenceBinding<std::optional<QString>>(store, &AppPreferences::lastCustomDefaultColorHex)
        .write(hex);
}

// Sets the control as well as the page, so both agree whether the section came from a click or
// from the constructor.
void DefaultColorPickerContent::show(NoteColorPickerSection section)
{
    m_section = section;
    m_sections->setSelection(section);
    m_pages->setCurrentIndex(int(Enums::allCases<NoteColorPickerSection>().indexOf(section)));
}

void DefaultColorPickerContent::reportScroll()
{
    m_scrolling = true;
    // Each report takes a new token, and only the timer holding the newest one ends the scroll
    // state. If reports 5 and 6 come close together, timer 5 finds 6 and does nothing, and timer 6
    // turns hover back on.
    const quint64 token = ++m_scrollToken;
    for (ThemePickerRow *row : std::as_const(m_themeRows))
        row->setSuppressHover(true);
    m_services.preferencesScheduler().schedule(
        std::chrono::milliseconds(int(scrollSettleSeconds * 1000)), this, [this, token] {
            if (token != m_scrollToken)
                return;
            m_scrolling = false;
            for (ThemePickerRow *row : std::as_const(m_themeRows))
                row->setSuppressHover(false);
        });
}

// Compares the visible theme ids, in order, with those on show and leaves the rows alone when they
// match. A change to the saved colors, for example, keeps the existing row widgets.
void DefaultColorPickerContent::rebuildThemes()
{
    const AppPreferences &preferences = m_services.preferencesStore().preferences();
    const QList<StickyColor> visible = StickyPalette::pickerThemes(
        QStringList(preferences.hiddenThemes.cbegin(), preferences.hiddenThemes.cend()));
    QStringList ids;
    for (StickyColor theme : visible)
        ids << StickyPalette::id(theme);
    if (!assignIfChanged(m_shownThemeIds, ids))
        return;
    qDeleteAll(m_themeRows);
    m_themeRows.clear();
    for (StickyColor theme : visible) {
        auto *row = new ThemePickerRow(theme);
        // A row created in the middle of a scroll has to start suppressed like its neighbors; the
        // settle timer releases it with the rest.
        row->setSuppressHover(m_scrolling);
        connect(row, &QAbstractButton::clicked, this,
                [this, theme] { m_services.setPreferencesDefaultColor(theme); });
        connect(row, &ThemePickerRow::hideRequested, this, [this](StickyColor hidden) {
            NoteStore &store = m_services.preferencesStore();
            // The preference holds the whole set, so the new id is added to a copy and the full
            // set is written back.
            QSet<QString> themes = store.preferences().hiddenThemes;
            themes.insert(StickyPalette::id(hidden));
            PreferenceBinding<QSet<QString>>(store, &AppPreferences::hiddenThemes)
                .write(std::move(themes));
        });
        // Inserts just before the trailing stretch, which keeps the rows in theme order: with
        // three rows the layout counts 4 items, so the next row goes in at index 3.
        m_themeList->insertWidget(m_themeList->count() - 1, row);
        m_themeRows.append(row);
    }
}

void DefaultColorPickerContent::refresh()
{
    const AppPreferences &preferences = m_services.preferencesStore().preferences();
    // Runs first, so that the loop below sets the appearance and selection of new rows too.
    rebuildThemes();
    const bool dark = PrefsAppearance::isDark(*this);
    for (ThemePickerRow *row : std::as_const(m_themeRows)) {
        row->setDark(dark);
        // A row is marked only when the theme really decides the color: a custom color or random
        // choice leaves every row unselected, even though defaultColor still holds a theme.
        row->setSelected(!preferences.customDefaultColorHex && !preferences.defaultColorRandom &&
                         preferences.defaultColor == row->theme());
    }
    // The reset button and its divider appear only while there is a hidden theme to restore.
    const bool anyHidden = !preferences.hiddenThemes.isEmpty();
    m_resetDivider->setVisible(anyHidden);
    m_resetThemes->setVisible(anyHidden);
    const QString custom = customColorHex(preferences);
    m_saved->setColors(preferences.savedNoteColorHexes);
    m_saved->setSelectedHex(custom);
    m_picker->setSavedHexes(preferences.savedNoteColorHexes);
    m_picker->setHex(custom);
}
