#pragma once

#include "DropFixture.h"
#include "FakeFrameAnimator.h"

#include <memory>

class NoteStack;

// A two-note stack with a fake animator and one piece of its chrome, `Panel`, made by the real
// controller through `makePanel()`; the panel goes before the stack does.
template <class Panel>
class ChromeOwnerFixture : public DropFixture
{
protected:
    NoteRecord a = note(QStringLiteral("a"), {300, 400, 300, 300});
    NoteRecord b = note(QStringLiteral("b"), {300, 360, 300, 300});
    NoteStack *stack = nullptr;
    std::unique_ptr<Panel> panel;
    FakeFrameAnimator *animator = nullptr;

    // Makes and places the panel for `stack`.
    virtual std::unique_ptr<Panel> makePanel() = 0;

    void SetUp() override
    {
        DropFixture::SetUp();
        startDrops({a, b});
        animator = installFakeAnimator();
        stack = stackAt({{a.id, a.frame}, {b.id, b.frame}});
        panel = makePanel();
    }
    void TearDown() override
    {
        panel.reset();
        DropFixture::TearDown();
    }
};
