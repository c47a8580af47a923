#pragma once
#include "data/Conditions.h"
#include "documents/DocumentKind.h"
#include "documents/States.h"
#include "base/Money.h"

#include <QColor>
#include <QDate>
#include <optional>

class Database;
class Dataset;

// What a kind's document list, condition dialog and browser show beside the kind itself.
struct DocumentListInfo {
    DocKind kind;
    QString caption;         // "采购单据"
    QString dateTitle;       // "采购日期"
    QString printTitle;      // "采购入库单据"
    bool remarkBeforeMaker;  // the sales lists put 备注 before 制单
    QStringList noPopup;     // fields whose columns have no pop-up menu
    bool escapeDeletes;      // Escape clicks "删除" (else "关闭")
    bool cream;              // window colour cream (else the button face)
    bool businessType;       // the condition dialog has "类　型"
};
const DocumentListInfo& documentList(DocKind kind);

// The document number's kind by its prefix ("CGD…" a purchase).
std::optional<DocKind> kindOfNumber(const QString& dh);

namespace DocumentLists {

inline const QString& kHeld = States::kHeld;
inline const QString& kPosted = States::kPosted;
inline const QColor kHeldBackground = QColor(0xE1, 0xFF, 0xE1);
inline const QColor kTint = QColor(0xDE, 0xFD, 0xFE);

// The totals of a list in the order of its status panels 2, 3, 5, 6 and 7:
// hjsl, hjje, the amount due, the amount paid, qk.
QStringList totalFields(const DocumentKind& kind);
constexpr int kTotalPanels[5] = {2, 3, 5, 6, 7};
// The totals over the headers that meet `where` (0 without rows).
QVector<Money> sums(Database& db, const DocumentKind& kind, const Conditions& where);
// The totals over the rows a header dataset holds.
QVector<Money> sumsOf(const Dataset& headers, const DocumentKind& kind);

// "SELECT * FROM cgglz".
QString selectRows(const DocumentKind& kind);
// The opening view: the held documents, by number.
Conditions heldOnly();
inline const QString kOpeningOrder = QStringLiteral("order by dh");
inline const QString kQueryOrder = QStringLiteral("order by id");

// The conditions of the condition dialog. Texts are matched as typed ("%" and "_"
// taken literally); an empty text matches every non-empty value.
struct Filter {
    QString party, jsr, dh;
    QString approval = QStringLiteral("全部");  // "全部", "未审核", "已审核"
    QString type = QStringLiteral("全部");      // sales: "全部", "零售", "批发"
    std::optional<QDate> from, to;
    bool owingOnly = false;
};
Conditions conditions(const DocumentKind& kind, const Filter& f);

// A row of a list is drawn in red while something is owed either way, on the light
// green background while the document is held.
bool owes(const Dataset& headers, int row);
bool held(const Dataset& headers, int row);

}  // namespace DocumentLists
