/*
 * Sets up the title strip of a text view from the editor's inputs and turns actions on it into
 * preference changes. configure is the entry point: it takes over the close callback, removes the
 * strip when no title is shown, updates the settings button, and rebuilds the rest when the
 * configuration key differs from the last one. Menu actions do not touch the band directly; they
 * write to the store, and the band follows once configure runs with the new inputs. The callbacks
 * handed to the strip capture this object, so it has to be alive whenever they run.
 */
#include "windows/defaultnote/DefaultNoteTitleBand.h"

#include "editor/textview/MirvoTextView.h"
#include "editor/title/EmbeddedTitleBand.h"
#include "editor/title/EmbeddedTitleMetrics.h"
#include "editor/title/MirvoTitleCloseButton.h"
#include "editor/title/MirvoTitleField.h"
#include "editor/title/MirvoTitleHoverProbe.h"
#include "editor/title/NoteTitleStrip.h"
#include "editor/title/TitleBandLook.h"
#include "model/appearance/fonts/NoteFontRegistry.h"
#include "model/preferences/AppPreferences.h"
#include "model/values/AssignIfChanged.h"
#include "model/values/StringEnum.h"
#include "store/NoteStore.h"
#include "widgets/RowPlaceLog.h"
#include "windows/chrome/NoteSettingsButton.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QStringList>
#include <QtWidgets/QHBoxLayout>
#include <cmath>

namespace {

// Without a title the sample's text sits below its own header.
constexpr double untitledTopInset = 10;

QString bandText(const char *text)
{
    return QCoreApplication::translate("DefaultNoteTitleBand", text);
}

// Drops the leading # and the alpha: opaque red gives FF0000.
QString bandHex(const QColor &color)
{
    return color.name(QColor::HexRgb).mid(1).toUpper();
}

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString alignmentName(TitleAlignment alignment)
{
    switch (alignment) {
    case TitleAlignment::Left:
        return QStringLiteral("left");
    case TitleAlignment::Right:
        return QStringLiteral("right");
    // Leaves the switch so that centre is also the answer for a value outside the enumeration.
    case TitleAlignment::Center:
        break;
    }
    return QStringLiteral("center");
}

// Logs where the button sits in its window whenever it or anything around it moves, for
// scripts; not while a page carrying it slides.
class PlaceLogger final : public QObject
{
public:
    // The button owns its logger as parent, so the logger needs no other owner and cannot outlive
    // the reference it holds.
    explicit PlaceLogger(QWidget &button) : QObject(&button), m_button(button)
    {
        button.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        // The logger is made before the row is handed to the title strip, so the final ancestors
        // are not known in the constructor. They are gathered at each show instead, which also
        // picks up new ones after a move to another parent.
        if (watched == &m_button && type == QEvent::Show)
            watchAncestors();
        if (type == QEvent::Move || type == QEvent::Show || type == QEvent::Resize ||
            type == QEvent::LayoutRequest)
            log();
        // The events are observed and passed on unchanged.
        return false;
    }

private:
    void watchAncestors()
    {
        // A destroyed ancestor leaves a null pointer in the list, so a new widget at the same
        // address is not mistaken for a watched one.
        for (QWidget *widget = m_button.parentWidget(); widget; widget = widget->parentWidget())
            if (!m_watched.contains(widget)) {
                widget->installEventFilter(this);
                m_watched.append(widget);
            }
    }
    void log()
    {
        // Returning before the last place is updated lets the next event after a slide still log
        // where the button ended up.
        if (!m_button.isVisible() || RowPlaceLog::isInMotion(m_button))
            return;
        QWidget *window = m_button.window();
        const QRect place(m_button.mapTo(window, QPoint(0, 0)), m_button.size());
        // One layout change can bring several events from the button and its ancestors; a place
        // equal to the last one is logged once.
        if (!assignIfChanged(m_lastPlace, place))
            return;
        RowPlaceLog::log(QStringLiteral("preferences"), window->winId(), m_button.accessibleName(),
                         place);
    }

    QWidget &m_button;
    QList<QPointer<QWidget>> m_watched;
    QRect m_lastPlace;
};

} // namespace

DefaultNoteTitleBand::DefaultNoteTitleBand(MirvoTextView &view, NoteStore &store,
                                           Scheduler &scheduler)
    : m_view(&view), m_store(store), m_scheduler(scheduler)
{
    view.titleStrip().topStripSettings().showTitleFromHidden = [this] {
        changePreferences([](AppPreferences &preferences) { preferences.defaultShowTitle = true; });
    };
}

DefaultNoteTitleBand::~DefaultNoteTitleBand() = default;

// Joins the title's settings in a fixed order, so equal settings give equal keys. A centred title
// with its divider shown and no divider colour starts with "v1|", the font's id and
// "|center|false||". The palette is joined with commas to keep it one field. Hover is left out, as
// updateSettingsButton applies it on every call with a title.
QString DefaultNoteTitleBand::configurationKey(const DefaultNoteEditor::Inputs &inputs)
{
    const DefaultNoteEditor::Inputs::Title &title = inputs.title;
    if (!title.shown)
        return QStringLiteral("uninstalled");
    QStringList palette;
    for (const QColor &color : title.rainbowPalette)
        palette << bandHex(color);
    const QStringList items = {
        title.fontChoice.id,          alignmentName(title.alignment),
        flag(title.dividerHidden),    title.dividerHex.value_or(QString()),
        bandHex(title.color),         bandHex(title.closeColor),
        bandHex(title.settingsColor), flag(title.isRainbow),
        palette.join(u','),           Enums::rawValue(title.closeStyle),
        flag(title.alwaysShown),      title.backdropHex.value_or(QString()),
        flag(title.badgesOnLeft),
    };
    return QStringLiteral("v1|") + items.join(u'|');
}

void DefaultNoteTitleBand::configure(const DefaultNoteEditor::Inputs &inputs)
{
    if (!m_view)
        return;
    MirvoTextView &view = *m_view;
    // Taken before the keys are compared: a callback cannot be part of the key, and a new one has
    // to work even when nothing visible changed.
    m_onClose = inputs.onClose;
    view.titleStrip().embeddedTitleSettings().badgesOnLeft = inputs.title.badgesOnLeft;
    if (!inputs.title.shown) {
        // Before the first call the key is empty, not "uninstalled", so a title field already in
        // the strip is removed as well.
        if (m_lastKey != QLatin1String("uninstalled") &&
            view.titleStrip().hasEmbeddedTitleField()) {
            view.titleStrip().setEmbeddedTitleAccessory(nullptr);
            view.titleStrip().removeEmbeddedTitle(untitledTopInset);
        }
        m_lastKey = QStringLiteral("uninstalled");
        return;
    }
    // Comes before the early return below because hover and text opacity are not in the key.
    updateSettingsButton(inputs);
    const QString key = configurationKey(inputs);
    if (key == m_lastKey)
        return;
    configureShown(inputs);
    // Stored last, so the key describes a setup that has been carried out.
    m_lastKey = key;
}

// Needs a live view, which configure has checked. The first call builds the button and later ones
// just tint it and pass on the hover state.
void DefaultNoteTitleBand::updateSettingsButton(const DefaultNoteEditor::Inputs &inputs)
{
    MirvoTextView &view = *m_view;
    // The pointer turns null if the button is destroyed, for instance with its row, and the next
    // call then builds a new one.
    if (!m_settings) {
        // The band sizes its accessory by its size hint: a row holding the button gives one.
        auto *row = new QWidget;
        auto *layout = new QHBoxLayout(row);
        // With the 22 by 20 button below, the bottom margin of 2 makes the row's size hint 22 by
        // 22.
        layout->setContentsMargins(0, 0, 0, 2);
        layout->setSpacing(10);
        m_settings = new NoteSettingsButton(m_scheduler, row);
        m_settings->setFixedSize(22, 20);
        layout->addWidget(m_settings, 0, Qt::AlignCenter);
        m_settings->setGlyphSide(21.5);
        m_settings->setChromeVisible(true, false, 0);
        new PlaceLogger(*m_settings);
        // onSettingsClick is looked up at the click, so it may be set or replaced after the button
        // was built.
        m_settings->onClick = [this](QWidget *button) {
            if (onSettingsClick)
                onSettingsClick(button);
        };
        view.titleStrip().setEmbeddedTitleAccessory(row);
        view.titleStrip().setTitleAccessoryAlpha(false, 0.9);
    }
    // The button follows every update, the text's opacity included.
    const QColor tint = TitleBandLook::faded(inputs.title.settingsColor, inputs.textOpacity);
    m_settings->setTint(Rgb{tint.redF(), tint.greenF(), tint.blueF(), tint.alphaF()});
    m_settings->setTitleHovered(inputs.title.hovered);
}

// Fills in the strip's settings, has the strip create its views, then styles those views and makes
// room for them in the text. That order matters: the field, the close button and the hover probe
// are dereferenced without a check, so they must exist by then.
void DefaultNoteTitleBand::configureShown(const DefaultNoteEditor::Inputs &inputs)
{
    MirvoTextView &view = *m_view;
    const DefaultNoteEditor::Inputs::Title &title = inputs.title;
    EmbeddedTitleSettings &settings = view.titleStrip().embeddedTitleSettings();
    const QFont font = NoteFontRegistry::shared().titleFont(title.fontChoice);
    // These callbacks are stored in the strip and may run late, so they check that the view is
    // still there.
    const QPointer<MirvoTextView> weakView(&view);
    // Typing in the sample has nothing to update, so the change is dropped.
    settings.onChange = [](const QString &) {
    };
    settings.onSubmit = [weakView] {
        if (weakView)
            weakView->setFocus();
    };
    settings.onEndEditing = [weakView] {
        if (!weakView)
            return;
        weakView->titleStrip().endEmbeddedTitleEditSession();
        // Nothing typed into the sample's title is kept.
        if (MirvoTitleField *field = weakView->titleStrip().embeddedTitleField()) {
            field->setText(bandText("Title"));
            field->setEditable(false);
        }
    };
    settings.onHideTitle = [this] {
        changePreferences(
            [](AppPreferences &preferences) { preferences.defaultShowTitle = false; });
    };
    settings.onSetAlignment = [this](TitleAlignment alignment) {
        changePreferences([alignment](AppPreferences &preferences) {
            preferences.defaultTitleAlignment = alignment;
        });
    };
    settings.onToggleDivider = [this] {
        changePreferences([](AppPreferences &preferences) {
            preferences.defaultHideTitleDivider = !preferences.defaultHideTitleDivider;
        });
    };
    settings.onToggleAlwaysShown = [] {
    };
    // Locking, pinning, reminders and deletion act on a note, and there is none behind the sample.
    settings.onLock = settings.onRemoveLock = settings.onTogglePin = nullptr;
    settings.onSetReminder = settings.onDelete = nullptr;
    settings.isLocked = settings.isPinned = false;
    // Goes through m_onClose rather than a copy of it, so a callback replaced by a later configure
    // is used even when this setup is not run again.
    settings.onClose = [this] {
        if (m_onClose)
            m_onClose();
    };
    settings.alwaysShown = title.alwaysShown;
    settings.backdropHex = title.backdropHex;
    settings.backdropOpacity = 1;
    settings.topPadding = 8;
    settings.fieldToDividerGap = 6;
    settings.rightReservedWidth = 48;
    settings.badgesOnLeft = title.badgesOnLeft;
    settings.peekReturnArrowOnCloseEdge = false;
    settings.alignment = title.alignment;
    settings.isDividerHidden = title.dividerHidden;
    settings.dividerHex = title.dividerHex;
    settings.isRainbow = title.isRainbow;
    // An empty palette falls back to the default one. The colour runs further down read the list
    // from the settings, so they use the same fallback.
    settings.rainbowPalette = title.rainbowPalette.isEmpty()
                                  ? EmbeddedTitleMetrics::defaultRainbowPalette()
                                  : title.rainbowPalette;
    settings.baseColor = title.color;

    view.titleStrip().ensureEmbeddedTitleViews();
    MirvoTitleField &field = *view.titleStrip().embeddedTitleField();
    field.setAllowsTitleEditing(true);
    field.setAccessibleName(bandText("Note Title"));

    // The preferences window is no note window: the close button stays fully shown.
    MirvoTitleCloseButton &close = *view.titleStrip().embeddedTitleCloseButton();
    close.setTint(TitleBandLook::faded(title.closeColor, inputs.textOpacity));
    close.setXStyle(title.closeStyle);
    close.setVisible(true);
    MirvoTitleHoverProbe &probe = *view.titleStrip().embeddedTitleHoverProbe();
    probe.setVisible(true);
    // With the handlers cleared, the pointer coming or going calls nothing here that could undo
    // the full alpha set below.
    probe.onEnter = nullptr;
    probe.onExit = nullptr;
    close.setAlphaValue(1);

    // Settings can change while someone types in the title. The text, placeholder and colour runs
    // are then left alone, and onEndEditing puts the sample word back afterwards.
    const bool editing = field.hasFieldEditor() || field.isInTitleEditSession();
    if (field.font() != font)
        field.setFont(font);
    QPalette palette = field.palette();
    palette.setColor(QPalette::Text, TitleBandLook::faded(title.color, 0.9));
    field.setPalette(palette);
    field.setTitleAlignment(TitleBandLook::alignment(title.alignment));
    if (QWidget *divider = view.titleStrip().embeddedTitleDivider()) {
        QPalette dividerPalette = divider->palette();
        dividerPalette.setBrush(QPalette::Window,
                                TitleBandLook::dividerBrush(title.dividerHex, title.color));
        divider->setPalette(dividerPalette);
        divider->setVisible(!title.dividerHidden);
    }
    if (!editing) {
        field.setEditable(false);
        field.setPlaceholder(QString(), TitleBandLook::faded(title.color, 0.45));
        const QString sample = bandText("Title");
        if (field.text() != sample)
            field.setText(sample);
        field.setColorRuns(title.isRainbow
                               ? EmbeddedTitleMetrics::rainbowRuns(sample, settings.rainbowPalette)
                               : QList<QTextLayout::FormatRange>());
    }

    const double height = EmbeddedTitleMetrics::stripHeight();
    view.embeddedTitleBand().set(title.alwaysShown, height);
    // The text starts below the strip with 13 and 2 added around its height: a strip 30 high would
    // give an inset of 45.
    const double insetHeight = 13 + height + 2;
    // Laying out the whole text again is costly, so it is done just when the inset really changes.
    if (view.textContainerInset().height() != insetHeight) {
        view.setTextContainerInset(QSizeF(view.textContainerInset().width(), insetHeight));
        view.invalidateWholeTextLayout();
    }
    view.titleStrip().hideEmbeddedTitleBackdrop();
    view.titleStrip().updateEmbeddedTitleScrollObserver();
    // The views are laid out last, once the inset, the fonts and the divider's visibility are
    // settled.
    view.titleStrip().layoutEmbeddedTitleViews();
}

// Positions are compared in the view's coordinates, so both controls must sit somewhere inside the
// view for mapTo to work. Where the two overlap, the close button wins because it is tested first.
QWidget *DefaultNoteTitleBand::controlAt(QPointF viewPoint) const
{
    if (!m_view || m_lastKey == QLatin1String("uninstalled"))
        return nullptr;
    QWidget *controls[] = {m_view->titleStrip().embeddedTitleCloseButton(), m_settings.data()};
    for (QWidget *control : controls)
        if (control && control->isVisible() &&
            QRectF(QPointF(control->mapTo(m_view.data(), QPoint(0, 0))), QSizeF(control->size()))
                .contains(viewPoint))
            return control;
    return nullptr;
}

// Edits a copy and stores it whole, so the preferences the change does not touch keep their
// current values.
void DefaultNoteTitleBand::changePreferences(const std::function<void(AppPreferences &)> &change)
{
    AppPreferences preferences = m_store.preferences();
    change(preferences);
    m_store.setPreferences(std::move(preferences));
}
