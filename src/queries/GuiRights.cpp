#include "queries/GuiRights.h"

#include "app/Umain1.h"

namespace Rights {
bool showsProfit() { return Fmain1 && Fmain1->STmaoli() == QStringLiteral("毛利润"); }
bool showsStockPrice() { return Fmain1 && Fmain1->STkcjg() == QStringLiteral("库存价"); }
}  // namespace Rights
