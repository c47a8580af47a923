/*
 * Builds the fixed description of each of the four trade document kinds and hands them out by
 * DocKind, together with the item column lists and the rules of document numbers. The two return
 * kinds start from a copy of their forward kind and override only what differs, so every field
 * they leave alone is the forward kind's. DocNumber builds numbers as prefix, eight-digit day and
 * a three-digit daily sequence, and reads the sequence back from a fixed position.
 */
#include "documents/DocumentKind.h"

namespace {

DocumentKind purchase()
{
    DocumentKind k;
    k.id = DocKind::Purchase;
    k.windowClass = QStringLiteral("TFtjcgd1");
    k.name = QStringLiteral("采购入库单");
    k.prefix = QStringLiteral("CGD");
    k.headerTable = QStringLiteral("cgglz");
    k.lineTable = QStringLiteral("cgglc");
    k.headerQuery = QStringLiteral("AQcgz1");
    k.lineQuery = QStringLiteral("AQcgc1");
    k.party = QStringLiteral("ghs");
    k.partyCaption = QStringLiteral("厂商");
    k.due = QStringLiteral("yfe");
    k.dueCaption = QStringLiteral("应付额");
    k.paid = QStringLiteral("sfe");
    k.paidCaption = QStringLiteral("实付额");
    k.qty = QStringLiteral("cgsl");
    k.price = QStringLiteral("cgjg");
    k.amount = QStringLiteral("cgje");
    k.lineCost = false;
    k.remarkCaption = QStringLiteral("备注");
    k.notOpenWord = QStringLiteral("采购");
    k.roundsAmountsAtSave = true;
    k.holdSaysReceipt = false;
    k.hasEntryRow = false;
    k.printTitle = QStringLiteral("采购入库单");
    k.chooserCaption = QStringLiteral("选择采购入库单（挂单单据）");
    k.detailTable = QStringLiteral("cgfx");
    k.detailQty = QStringLiteral("cgsl");
    k.detailPrice = QStringLiteral("cgjg");
    k.detailAmount = QStringLiteral("cgje");
    k.sign = 1;
    k.stockIn = true;
    k.stockAtLinePrice = true;
    k.paymentTable = QStringLiteral("fkfx");
    k.paymentRemark = QStringLiteral("采购入库");
    return k;
}

DocumentKind purchaseReturn()
{
    // Kept from purchase: the party ghs, no line cost, the cgfx detail table with its cg columns,
    // stock at the line's price and the fkfx payment table.
    DocumentKind k = purchase();
    k.id = DocKind::PurchaseReturn;
    k.windowClass = QStringLiteral("TFtjctd1");
    k.name = QStringLiteral("采购退货单");
    k.prefix = QStringLiteral("CTD");
    k.headerTable = QStringLiteral("ctglz");
    k.lineTable = QStringLiteral("ctglc");
    k.headerQuery = QStringLiteral("AQctz1");
    k.lineQuery = QStringLiteral("AQctc1");
    k.due = QStringLiteral("yte");
    k.dueCaption = QStringLiteral("应退额");
    k.paid = QStringLiteral("ste");
    k.paidCaption = QStringLiteral("实退额");
    k.qty = QStringLiteral("ctsl");
    k.price = QStringLiteral("ctjg");
    k.amount = QStringLiteral("ctje");
    k.notOpenWord = QStringLiteral("退货");
    k.roundsAmountsAtSave = false;
    k.hasEntryRow = true;
    k.entryPrice = QStringLiteral("ctjg");
    k.printTitle = QStringLiteral("采购退货单");
    k.chooserCaption = QStringLiteral("选择采购退货单（挂单单据）");
    // The return flips the sign and takes stock out instead of adding it.
    k.sign = -1;
    k.stockIn = false;
    k.paymentRemark = QStringLiteral("采购退货");
    return k;
}

DocumentKind sales()
{
    DocumentKind k;
    k.id = DocKind::Sales;
    k.windowClass = QStringLiteral("TFtjxsd1");
    k.name = QStringLiteral("销售出库单");
    k.prefix = QStringLiteral("XSD");
    k.headerTable = QStringLiteral("xsglz");
    k.lineTable = QStringLiteral("xsglc");
    k.headerQuery = QStringLiteral("AQxsz1");
    k.lineQuery = QStringLiteral("AQxsc1");
    k.party = QStringLiteral("kh");
    k.partyCaption = QStringLiteral("客户");
    k.due = QStringLiteral("yse");
    k.dueCaption = QStringLiteral("应收额");
    k.paid = QStringLiteral("sse");
    k.paidCaption = QStringLiteral("实收额");
    k.qty = QStringLiteral("xssl");
    k.price = QStringLiteral("xsjg");
    k.amount = QStringLiteral("xsje");
    k.lineCost = true;
    k.remarkCaption = QStringLiteral("业务类型");
    k.notOpenWord = QStringLiteral("销售");
    k.roundsAmountsAtSave = true;
    k.holdSaysReceipt = true;
    k.hasEntryRow = true;
    k.entryPrice = QStringLiteral("xsjg");
    k.printTitle = QStringLiteral("销售单");
    k.chooserCaption = QStringLiteral("选择销售出库单（挂单单据）");
    k.detailTable = QStringLiteral("xsfx");
    k.detailQty = QStringLiteral("xssl");
    k.detailPrice = QStringLiteral("xsjg");
    k.detailAmount = QStringLiteral("xsje");
    k.sign = 1;
    k.stockIn = false;
    k.stockAtLinePrice = false;
    k.paymentTable = QStringLiteral("skfx");
    k.paymentRemark = QStringLiteral("销售出库");
    return k;
}

DocumentKind salesReturn()
{
    // Kept from sales: the party kh, line cost, rounding at save, the entry row, the xsfx detail
    // table with its xs columns, stock not at the line's price and the skfx payment table.
    DocumentKind k = sales();
    k.id = DocKind::SalesReturn;
    k.windowClass = QStringLiteral("TFtjxtd1");
    k.name = QStringLiteral("销售退货单");
    k.prefix = QStringLiteral("XTD");
    k.headerTable = QStringLiteral("xtglz");
    k.lineTable = QStringLiteral("xtglc");
    k.headerQuery = QStringLiteral("AQxtz1");
    k.lineQuery = QStringLiteral("AQxtc1");
    k.due = QStringLiteral("yte");
    k.dueCaption = QStringLiteral("应退额");
    k.paid = QStringLiteral("ste");
    k.paidCaption = QStringLiteral("实退额");
    k.qty = QStringLiteral("xtsl");
    k.price = QStringLiteral("xtjg");
    k.amount = QStringLiteral("xtje");
    k.remarkCaption = QStringLiteral("备注");
    k.notOpenWord = QStringLiteral("退货");
    // Unlike a sale, the return's hold texts carry no receipt prefix.
    k.holdSaysReceipt = false;
    k.entryPrice = QStringLiteral("xtjg");
    k.printTitle = QStringLiteral("销售退货单");
    k.chooserCaption = QStringLiteral("选择销售退货单（挂单单据）");
    k.sign = -1;
    // Goods come back, so a sales return adds a stock row.
    k.stockIn = true;
    k.paymentRemark = QStringLiteral("销售退货");
    return k;
}

}  // namespace

const DocumentKind& documentKind(DocKind kind)
{
    // Built once on first use; the array order must match the enumerators of DocKind, since the
    // kind's integer value is the index.
    static const DocumentKind kinds[] = {purchase(), purchaseReturn(), sales(), salesReturn()};
    return kinds[int(kind)];
}

const QStringList& itemColumns()
{
    static const QStringList c = {"ck", "pp", "txm", "dw", "jj", "xjpf", "xjls", "slt", "jet", "yspz", "bzsm"};
    return c;
}

bool isAmountColumn(const QString& column)
{
    // Five of the item columns; any other name, item column or not, counts as text.
    static const QStringList a = {"jj", "xjpf", "xjls", "slt", "jet"};
    return a.contains(column);
}

namespace DocNumber {

QString make(const QString& prefix, const QDate& day, int sequence)
{
    // Example: prefix "XSD" with sequence 7 gives "XSD", the eight date digits, then "007"; the
    // width only pads, so a sequence above 999 would come out longer, which next never produces.
    return prefix + day.toString(QStringLiteral("yyyyMMdd")) +
           QStringLiteral("%1").arg(sequence, 3, 10, QLatin1Char('0'));
}

// Index 11 is right after a three-letter prefix and eight date digits, as with all four prefixes
// here; a number too short or not numeric there yields 0.
int sequenceOf(const QString& number) { return number.mid(11, 3).toInt(); }

std::optional<QString> next(const QString& prefix, const QDate& day, const QString& previous)
{
    // Only the sequence of previous is used, not its day or prefix: one ending "007" gives 008 on
    // the given day, one ending "999" gives nothing.
    const int n = previous.isEmpty() ? 0 : sequenceOf(previous);
    if (n >= kLimit) return std::nullopt;
    return make(prefix, day, n + 1);
}

}  // namespace DocNumber
