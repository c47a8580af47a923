#pragma once
#include "documents/DocumentChecks.h"
#include "tools/Report.h"

// The printed trade documents: the bands both document layouts share, and their filling
// from an entry window (or a browser) of any kind.
namespace DocumentLayout {

// Title band (party, remark, number, date), the ruled column header, the detail row of
// a line and the first summary row ("合计:", the capitals, e1, e2). `party` names the
// party's labels: QRLghs1/QRLghs2 or QRLkh1/QRLkh2.
void addTradeBands(Report& report, const QString& party, const QString& partyCaption);

// Heading, lines, header labels and totals; the amount in capitals from hjje.
void fill(Report& report, const DocumentKind& kind, const DocumentHeader& h, Dataset* lines);

// The sales layout's rows under the total: the unpaid rest in capitals, due and paid
// ("应收:", "实收:"), the shop's two footer lines, the employee and "客户签收:".
void addSalesRows(Report& report);
// fill(), then the sales rows; no operator is named. The unpaid rest prints only when
// less was paid than is due.
void fillSales(Report& report, const DocumentKind& kind, const DocumentHeader& h, Dataset* lines,
               const QString& footer1, const QString& footer2);

}  // namespace DocumentLayout
