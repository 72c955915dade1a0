/*
 * Builds stack services that answer from the fakes a test supplies and fall back to the base class
 * for a null one. The shell's factory makes them on demand, and stackMembershipOf reads the
 * membership back through the desktop.
 */
#include "FamilyStacks.h"

#include "TestDesktop.h"
#include "TestShell.h"
#include "windows/manager/rooms/shell/ShellStacks.h"
#include "windows/services/PeekedOutMembers.h"
#include "windows/services/StackMembership.h"
#include "windows/services/StackServices.h"

namespace {

class FamilyStacks final : public StackServices
{
public:
    FamilyStacks(std::shared_ptr<StackMembership> membership,
                 std::shared_ptr<PeekedOutMembers> peekedOut)
        : m_membership(std::move(membership)), m_peekedOut(std::move(peekedOut))
    {}
    StackMembership &membership() override
    {
        // The base class is named explicitly, since a plain call would come back to this override
        // and recurse.
        return m_membership ? *m_membership : StackServices::membership();
    }
    PeekedOutMembers &peekedOutMembers() override
    {
        return m_peekedOut ? *m_peekedOut : StackServices::peekedOutMembers();
    }

private:
    std::shared_ptr<StackMembership> m_membership;
    std::shared_ptr<PeekedOutMembers> m_peekedOut;
};

} // namespace

void installFamilyStacks(TestShell &shell, std::shared_ptr<StackMembership> membership,
                         std::shared_ptr<PeekedOutMembers> peekedOut)
{
    // The lambda copies the shared pointers, so each controller it makes shares the same fakes,
    // which live at least as long as the factory.
    shell.stacks.makeStackController = [membership, peekedOut](StackWindowServices &) {
        return std::make_unique<FamilyStacks>(membership, peekedOut);
    };
}

StackMembership &stackMembershipOf(const TestDesktop &desktop)
{
    return desktop.stack().membership();
}
