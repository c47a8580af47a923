#pragma once
#include "base/Mode.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

// The four kinds of trade document and what distinguishes them: tables, columns,
// captions, messages and the shape of their posting.
enum class DocKind { Purchase, PurchaseReturn, Sales, SalesReturn };

struct DocumentKind {
    DocKind id = DocKind::Purchase;
    QString windowClass;               // "TFtjcgd1"
    QString name;                      // "采购入库单" (Label1; the window's caption after its mode's word)
    QString prefix;                    // "CGD"
    QString headerTable, lineTable;    // "cgglz", "cgglc"
    QString headerQuery, lineQuery;    // "AQcgz1", "AQcgc1"
    QString party, partyCaption;       // "ghs", "厂商"
    QString due, dueCaption;           // "yfe", "应付额"
    QString paid, paidCaption;         // "sfe", "实付额"
    QString qty, price, amount;        // "cgsl", "cgjg", "cgje"
    bool lineCost = false;             // lines carry cbje and maoli
    QString remarkCaption;             // "备注" or "业务类型"
    QString notOpenWord;               // "采购": "采购数据未打开，…"
    bool roundsAmountsAtSave = false;  // check 2 of the save rewrites yhe, due, paid
    bool holdSaysReceipt = false;      // the hold's texts 7 and 8 begin "收款单据，"
    bool hasEntryRow = false;          // serial, brand, warehouse and price at the bottom
    QString entryPrice;                // the entry row's price edit: "xsjg", "ctjg", "xtjg"
    QString printTitle;                // "采购入库单", "销售单"
    QString chooserCaption;            // "选择采购入库单（挂单单据）"

    // Posting: the detail row, the stock effect and the payment row.
    QString detailTable;                           // "cgfx", "xsfx"
    QString detailQty, detailPrice, detailAmount;  // "cgsl", "cgjg", "cgje"
    int sign = 1;                                  // 1, or -1 for the returns
    bool stockIn = false;                          // true: a stock row is added; false: removed
    bool stockAtLinePrice = false;                 // a new stock row costs the line's price (else its jj)
    QString paymentTable;                          // "fkfx", "skfx"
    QString paymentRemark;                         // "采购入库"

    QString caption(Mode mode) const { return modeText(mode) + name; }
    QString notOpenText() const { return notOpenWord + QStringLiteral("数据未打开，关闭窗口后重新打开！"); }
    QString partyMissingText() const { return partyCaption + QStringLiteral("不可为空！"); }
    QString choosePartyHint() const { return QStringLiteral("选择") + partyCaption; }
    QString paidHint() const { return paidCaption + QStringLiteral("不可大于") + dueCaption; }
};

const DocumentKind& documentKind(DocKind kind);

// The eleven columns that describe one handset wherever it stands.
const QStringList& itemColumns();
// Item columns that hold amounts (the rest are texts).
bool isAmountColumn(const QString& column);

// Document numbers: prefix, the day as yyyymmdd, a three-digit sequence per day.
namespace DocNumber {
constexpr int kLimit = 999;
QString make(const QString& prefix, const QDate& day, int sequence);
// The sequence of a number (characters 12 to 14), 0 when it has none.
int sequenceOf(const QString& number);
// The number after `previous` (empty: the day's first), or nothing at the daily limit.
std::optional<QString> next(const QString& prefix, const QDate& day, const QString& previous);
}  // namespace DocNumber
