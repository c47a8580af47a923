#pragma once
#include "documents/DocumentLayout.h"

// The printed sales and sales-return document: the trade bands, then a summary with the
// due, the paid, the unpaid rest in capitals, the employee and the shop's footer lines.
namespace SalesLayout {

void build(Report& report);

// The trade document's filling, then due and paid ("￥" + "0.00"), "欠款:" with the
// rest in capitals when less was paid than due, and xx1/xx2 := danwei.bz3/bz4.
void fill(Report& report, const DocumentKind& kind, const DocumentHeader& h, Dataset* lines);

}  // namespace SalesLayout
