#pragma once
#include "documents/DocumentChecks.h"
#include "tools/Report.h"

// The printed trade documents: the bands both document layouts share, and their filling
// from an entry window (or a browser) of any kind.
namespace DocumentLayout {

// Where the texts of a printed document stand across the page, in millimetres from the
// left edge of its bands. Every band and both layouts take their positions from here.
struct Stop {
    double caption;  // "单号:", "应收:"
    double value;    // the text after it
};
inline constexpr double kEdge = 0.5;             // the party, the remark, the shop's notes
inline constexpr Stop kLeftStop{2.6, 12.7};      // "合计:", "欠款:"
inline constexpr Stop kMiddleStop{92.6, 102.7};  // "应收:", "经办:"
inline constexpr Stop kRightStop{124.4, 134.4};  // "单号:", "日期:", "实收:", "制单:"
inline constexpr double kRuledWidth = 160;       // the right edge of every rule

// One column of the ruled line table: its rules, its header label and the detail field
// inside it. A field without a column name takes the kind's quantity, price or amount.
struct LineColumn {
    const char* label;  // QRL1
    const char* title;  // "品牌型号"
    const char* item;   // QRD1
    const char* field;  // pp
    double left;        // the rule before it; the next column's left is its right
    double textLeft;
    double textWidth;
    Qt::Alignment align;
    int decimals;
};
const QVector<LineColumn>& lineColumns();

// Title band (party, remark, number, date), the ruled column header, the detail row of
// a line and the first summary row ("合计:", the capitals, e1, e2). `party` names the
// party's labels: QRLghs1/QRLghs2 or QRLkh1/QRLkh2.
void addTradeBands(Report& report, const QString& party, const QString& partyCaption);

// Heading, lines, header labels and totals; the amount in capitals from hjje.
void fill(Report& report, const DocumentKind& kind, const DocumentHeader& h, Dataset* lines);

}  // namespace DocumentLayout
