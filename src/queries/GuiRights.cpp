/*
 * Answers both display permissions by asking the current session singleton.
 */
#include "queries/GuiRights.h"

#include "base/Session.h"

namespace Rights {
bool showsProfit() { return Session::instance().showsProfit(); }
bool showsStockPrice() { return Session::instance().showsStockPrice(); }
}  // namespace Rights
