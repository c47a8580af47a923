#pragma once
#include "documents/Ledger.h"
#include "base/GuiMsg.h"

// Runs a write that the handset ledger may refuse; a refusal is shown as a warning and
// nothing was written. True when refused.
template <class Write>
bool refusedBy(Write&& write)
{
    try {
        write();
        return false;
    } catch (const Ledger::Refused& r) {
        Msg::warn(r.text());
        return true;
    }
}
