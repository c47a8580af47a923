#pragma once
#include "base/Mode.h"
#include "data/Conditions.h"
#include "documents/States.h"
#include "base/Money.h"
#include "base/Refusal.h"

#include <QDate>
#include <QStringList>
#include <optional>

class Database;
class Dataset;

// Payables and receivables, payments and receipts: the purchase side settles purchase
// inbound documents with payments, the sales side sales documents with receipts.
namespace Finance {

enum class Side { Purchase, Sales };

// The names and texts in which the two sides differ. The settled document's own names
// (its tables, columns and captions) are copied from its DocumentKind.
struct Twin {
    Side side = Side::Purchase;
    QString headerTable;   // cgglz
    QString headerQuery;   // AQcgz1
    QString lineTable;     // cgglc
    QString party;         // ghs
    QString due;           // yfe
    QString paid;          // sfe
    QString paymentTable;  // fkfx
    QString paymentQuery;  // AQfkfx1
    QString partyWord;     // 厂商
    QString dueTitle;      // 应付额
    QString paidTitle;     // 实付额

    QString payablesCaption;  // 采购应付明细表
    QString payablesLegend;
    QStringList payableTypes;  // 全部, 采购应付, 采购应退
    QString nothingToBrowse;
    QString payablesPrint;  // after the print heading

    QString word;              // 付款
    QString paymentsCaption;   // 采购付款明细表
    QString paymentsLegend;    // also the note beside the amount edit
    QStringList paymentTypes;  // 全部, 采购付款, 采购退款
    QString paymentsPrint;

    QString amountEdit;   // fk
    QString emptyAmount;  // what an emptied amount edit shows
    QString pickerCaption;
    QString voucherTitle;  // 付款单
    QString voucherParty;  // 厂商名称

    QString amountTitle() const { return word + QStringLiteral("金额"); }
    QString amountLabel() const { return QStringLiteral("本次") + word; }
    QString dialogCaption(Mode mode) const { return modeText(mode) + word; }  // 新增付款
    QString zeroAmount() const { return QStringLiteral("本次") + word + QStringLiteral("不可为零！"); }
};

const Twin& twin(Side side);

inline const QString& kApproved = States::kPosted;
inline const QString& kHeld = States::kHeld;

// An inclusive range of dates, compared as "yyyy-mm-dd" text.
struct DateSpan {
    QDate from;
    QDate to;
};
void addDates(Conditions& c, const std::optional<DateSpan>& dates);
QString dateText(const QDate& date);

// The sign condition of the type lists: 全部, then the positive, then the negative amounts.
enum class Sign { All, Positive, Negative };

// --- Payables and receivables -------------------------------------------------

// Every posted document with an amount owed.
Conditions openPayables();
struct PayableFilter {
    QString party = {};
    QString jsr = {};
    QString dh = {};
    std::optional<DateSpan> dates = {};
    Sign sign = Sign::All;  // All still means an amount owed other than zero
};
Conditions payableConditions(Side side, const PayableFilter& f);

// --- Payments and receipts ----------------------------------------------------

Conditions paymentsOn(const QDate& day);
enum class Approval { All, Held, Approved };
struct PaymentFilter {
    QString party = {};
    QString jsr = {};
    QString dh = {};
    std::optional<DateSpan> dates = {};
    Approval approval = Approval::All;
    Sign sign = Sign::All;
};
Conditions paymentConditions(Side side, const PaymentFilter& f);

// sum(expression) over a table under the conditions, one value per expression; 0 without rows.
QVector<Money> sumsOver(Database& db, const QString& table, const QStringList& expressions, const Conditions& where);
Money sumOver(Database& db, const QString& table, const QString& expression, const Conditions& where);
// The sum of one field over the rows a dataset holds.
Money sumColumn(const Dataset& rows, const QString& field);

// The picker's documents: posted, with an amount owed, of a party whose name contains `party`.
Conditions openDocuments(Side side, const QString& party, const std::optional<DateSpan>& dates);

// A posted document of the side with an amount owed. A payment row that is edited
// again may also name one of the side's returns (`returnsToo`): its refund row.
struct OpenDocument {
    QString party;
    Money owed;
};
std::optional<OpenDocument> findOpenDocument(Database& db, Side side, const QString& dh, bool returnsToo = false);

// Why a save is refused; `error` for texts that are no amount.
using ::Refusal;
std::optional<Refusal> checkPayment(Side side, const QString& party, const QString& owed, const QString& amount,
                                    const QString& jsr);

struct Payment {
    QDate date;
    QString dh;
    QString party;
    Money amount;
    QString jsr;
    QString bz;
};
// Why no payment can be saved for document `dh` now: it is gone, or not posted (deleted
// or un-approved since it was chosen).
std::optional<Refusal> paymentRefusal(Database& db, Side side, const QString& dh, bool returnsToo = false);

// A document's paid amount is always the sum of its approved payment rows: each action
// below changes a row's approval and the paid amount and amount owed of its document
// together, in one transaction, and refuses (writing nothing) when the row in the
// database is no longer in the state the list showed.

// Writes the payment approved (a new row of `payments`, or its current row, which must
// be un-approved) and adds its amount to its document's paid amount. An edited row may
// go back on a return (a refund row after 反审). Refused when its document is not posted.
std::optional<Refusal> savePayment(Side side, Dataset& payments, const Payment& p, bool adding);
// Takes the current approved row's amount back off its document (a return's too) and
// marks the row held.
std::optional<Refusal> unapprovePayment(Side side, Dataset& payments);
// Deletes the current row; an approved row is refused: it counts in its document's
// paid amount until 反审 takes it off.
std::optional<Refusal> deletePayment(Side side, Dataset& payments);
// The tables whose rows these actions change: the payments, the documents and the returns.
QStringList paymentTables(Side side);
// Adds `amount`, rounded to cents, to the paid amount of the side's document or return
// `dh` (a return's paid amount grows by a refund, a negative row) and recomputes its
// amount owed; false when no document has that number.
bool applyToDocument(Database& db, Side side, const QString& dh, Money amount);

// "大写:" and the amount in capitals; a refund is written as its absolute value and "(退)".
QString capitalsLine(Money amount);

}  // namespace Finance
