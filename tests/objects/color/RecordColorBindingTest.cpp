/*
 * Checks recordColorBinding(), which turns a view, its record member and its store method into the
 * read and commit callbacks of a colour controller. A commit reaches RecordView::store() as a
 * whole changed record, and read looks at the record as it then stands.
 */
#include "objects/color/RecordColorBinding.h"

#include <QtWidgets/QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Selection = FloatingObjectColorSelection;

struct ColoredRecord
{
    QString title;
    FloatingObjectColorTheme colorTheme = FloatingObjectColorTheme::followNote;
    std::optional<QString> customColorHex;
};

// A view that keeps its own record and stores every change under its action name.
struct RecordView : QWidget
{
    void store(const ColoredRecord &changed, const QString &actionName)
    {
        // The whole record is replaced, so a field that was not copied over would be lost.
        record = changed;
        actionNames.append(actionName);
    }

    ColoredRecord record{QStringLiteral("Groceries"), FloatingObjectColorTheme::teal, {}};
    QStringList actionNames;
};

} // namespace

TEST(RecordColorBindingTest, ReadsTheRecordAndStoresACopyWithTheChosenColour)
{
    auto view = std::make_unique<RecordView>();
    const FloatingObjectColorController::Binding binding =
        recordColorBinding(*view, &RecordView::record, &RecordView::store);
    EXPECT_EQ(binding.read(), (Selection{FloatingObjectColorTheme::teal, std::nullopt}));

    binding.commit({FloatingObjectColorTheme::followNote, QStringLiteral("#FF8800")},
                   QStringLiteral("Change Card Color"));
    EXPECT_EQ(view->record.title, "Groceries") << "only the colour changes";
    // The binding passes the hex on as given, with its hash.
    EXPECT_EQ(binding.read(), (Selection{FloatingObjectColorTheme::followNote, "#FF8800"}));
    EXPECT_EQ(view->actionNames, QStringList({"Change Card Color"}));

    // The callbacks may outlive the view: reading then gives an empty selection and committing
    // does nothing.
    view.reset();
    EXPECT_EQ(binding.read(), Selection{});
    binding.commit({FloatingObjectColorTheme::rose, std::nullopt}, QStringLiteral("Late"));
}
