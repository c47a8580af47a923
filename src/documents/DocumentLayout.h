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

}  // namespace DocumentLayout
