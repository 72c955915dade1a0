#include "HostingTestSupport.h"
#include "objects/hosting/FloatingEditFinishing.h"

#include <gtest/gtest.h>

using Step = FloatingEditPass::Step;

TEST(FloatingEditFinishingTest, StepsRunInTheirOrderWhateverOrderTheKindsHookedIn)
{
    HostingFixture f;
    FloatingEditFinisher &finisher = FloatingEditFinisher::of(*f.view);
    EXPECT_EQ(&FloatingEditFinisher::of(*f.view), &finisher) << "one per text view";
    QObject tables;
    QObject shapes;
    QObject timers;
    QStringList ran;
    const auto record = [&ran](const char *name) {
        return [&ran, name](const FloatingEditPass &pass) {
            ran.append(QStringLiteral("%1 %2 %3")
                           .arg(QLatin1StringView(name))
                           .arg(pass.ending ? "ending" : "persisting")
                           .arg(pass.endLabelEditors ? "labels" : "-"));
        };
    };
    finisher.addHook(Step::shapeLabels, &shapes, record("shape"));
    finisher.addHook(Step::focusTimerDrags, &timers, record("timer"));
    finisher.addHook(Step::tables, &tables, record("table"));

    f.view->finishFloatingObjectEdits(true, true);
    EXPECT_EQ(ran,
              QStringList({"table ending labels", "timer ending labels", "shape ending labels"}));

    ran.clear();
    // Persisting never ends label editors, whatever the caller asks.
    f.view->finishFloatingObjectEdits(false, true);
    EXPECT_EQ(ran, QStringList({"table persisting -", "timer persisting -", "shape persisting -"}));
}

TEST(FloatingEditFinishingTest, AHookGoesWithItsOwnerAndMayRemoveItself)
{
    HostingFixture f;
    FloatingEditFinisher &finisher = FloatingEditFinisher::of(*f.view);
    auto *caption = new QObject;
    auto *gone = new QObject;
    int captions = 0;
    int gones = 0;
    finisher.addHook(Step::captions, caption, [&captions, caption](const FloatingEditPass &) {
        ++captions;
        delete caption; // a view that leaves while it ends its edit
    });
    finisher.addHook(Step::captions, gone, [&gones](const FloatingEditPass &) { ++gones; });
    delete gone;

    f.view->finishFloatingObjectEdits(true, false);
    f.view->finishFloatingObjectEdits(true, false);
    EXPECT_EQ(captions, 1);
    EXPECT_EQ(gones, 0);
}
