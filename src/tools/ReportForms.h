#pragma once
#include "tools/Report.h"

// The shapes of the layouts that are not lists.
namespace ReportForms {

// A trade document on the printer's paper (stored page 241 x 93 mm, margins left 40,
// top and bottom 10): title band with the heading, column header, detail band for
// the lines, summary with the totals e1 (quantity) and e2 (amount); no page footer.
void tradeDocument(Report& report, double summaryHeight);

// A voucher on the printer's paper: one title band with the heading.
void voucher(Report& report);

}  // namespace ReportForms
