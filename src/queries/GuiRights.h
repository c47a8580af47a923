#pragma once

// The two display permissions as the main window holds them (STmaoli, STkcjg).
namespace Rights {
bool showsProfit();       // "毛利润": cost and gross profit of sales
bool showsStockPrice();   // "库存价": purchase prices and stock value
}  // namespace Rights
