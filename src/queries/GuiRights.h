#pragma once

// The two display permissions of the signed-in operator.
namespace Rights {
bool showsProfit();      // "毛利润": cost and gross profit of sales
bool showsStockPrice();  // "库存价": purchase prices and stock value
}  // namespace Rights
