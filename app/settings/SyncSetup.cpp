/*
 * Holds one unowned, process-wide SyncSetup pointer: null until setRunning stores one, which
 * running then returns.
 */
#include "app/settings/SyncSetup.h"

namespace bexo {

namespace {

SyncSetup*& current()
{
    static SyncSetup* setup = nullptr;
    return setup;
}

} // namespace

SyncSetup* SyncSetup::running() { return current(); }

void SyncSetup::setRunning(SyncSetup* setup) { current() = setup; }

} // namespace bexo
