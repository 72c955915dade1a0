/*
 * Gives the resize corner an accessible object whose value is the window's size and whose four
 * actions change it. A factory registered with Qt makes the object; an action is found by its name
 * and goes through resizeBy(), which limits the new size and applies it as a single step. The
 * object holds the corner by guarded pointers, so once the widget is gone its value is empty and
 * its actions do nothing.
 */
#include "windows/chrome/NoteResizeCornerOverlay.h"

#include "widgets/accessibility/ValuedAccessible.h"

#include <QtCore/QPointer>
#include <QtGui/QAccessible>
#include <cmath>

namespace {

// One action: the untranslated name, which is also the key doAction() compares, and the change in
// width and height.
struct ResizeCornerStep
{
    const char *name;
    double dw;
    double dh;
};

constexpr double resizeCornerStep = NoteResizeCornerOverlay::accessibilityStep;
// The macro only marks the texts for translation and stores them as they are;
// localizedActionName() looks them up later in the same context, the class name.
constexpr ResizeCornerStep resizeCornerSteps[] = {
    {QT_TRANSLATE_NOOP("NoteResizeCornerOverlay", "Increase Width"), resizeCornerStep, 0},
    {QT_TRANSLATE_NOOP("NoteResizeCornerOverlay", "Decrease Width"), -resizeCornerStep, 0},
    {QT_TRANSLATE_NOOP("NoteResizeCornerOverlay", "Increase Height"), 0, resizeCornerStep},
    {QT_TRANSLATE_NOOP("NoteResizeCornerOverlay", "Decrease Height"), 0, -resizeCornerStep},
};

// A group with the four size steps as its actions and the window's size as its value.
class ResizeCornerAccessible final : public ValuedAccessible
{
public:
    // The lambda captures its own guarded pointer because the base class is built before m_corner
    // exists.
    explicit ResizeCornerAccessible(NoteResizeCornerOverlay *corner)
        : ValuedAccessible(corner, QAccessible::Grouping,
                           [corner = QPointer(corner)] {
                               return corner ? corner->accessibilityValue() : QString();
                           }),
          m_corner(corner)
    {}

    QStringList actionNames() const override
    {
        QStringList names;
        for (const ResizeCornerStep &step : resizeCornerSteps)
            names.append(QString::fromLatin1(step.name));
        return names;
    }

    QString localizedActionName(const QString &name) const override
    {
        return NoteResizeCornerOverlay::tr(name.toLatin1().constData());
    }

    void doAction(const QString &name) override
    {
        for (const ResizeCornerStep &step : resizeCornerSteps) {
            // A corner that is gone, or a size at its limit, changes nothing.
            if (m_corner && name == QLatin1String(step.name))
                m_corner->resizeBy(step.dw, step.dh);
        }
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<NoteResizeCornerOverlay> m_corner;
};

QAccessibleInterface *resizeCornerAccessibleFactory(const QString &, QObject *object)
{
    // Qt offers objects of other classes here too; null lets it go on to other factories.
    if (auto *corner = qobject_cast<NoteResizeCornerOverlay *>(object))
        return new ResizeCornerAccessible(corner);
    return nullptr;
}

} // namespace

void NoteResizeCornerOverlay::installAccessibility()
{
    // The static's initializer runs once, with the first corner, so later corners do not register
    // the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(resizeCornerAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

QString NoteResizeCornerOverlay::accessibilityValue() const
{
    // A corner without a parent is its own window, and then there is no other window to measure.
    if (!window() || window() == this)
        return {};
    return sizeValueText(windowFrame().size);
}

QString NoteResizeCornerOverlay::sizeValueText(Size size)
{
    // Rounded and cast to an integer, so 305.6 reads as 306 and a large size is not written with
    // an exponent.
    return tr("Width %1 points, height %2 points")
        .arg(qint64(std::round(size.width)))
        .arg(qint64(std::round(size.height)));
}

bool NoteResizeCornerOverlay::resizeBy(double dw, double dh)
{
    if (!window() || window() == this)
        return false;
    const Rect current = windowFrame();
    const Rect target =
        limitedFrame(current, {current.size.width + dw, current.size.height + dh});
    // Compared after limiting: a width of 306 asks for 346, and if the limits bring that back to
    // 306, with the height unchanged, no frame is applied.
    if (target.size == current.size)
        return false;
    applyFrame(target, true);
    return true;
}
