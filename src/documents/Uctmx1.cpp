/*
 * The purchase-return picker. It lists the supplier's purchase rows from cgfx in a grid, with rows
 * that can't be chosen in red. It adds a chosen row as a line of the return window's document.
 * setup must run before showBrand or search, because openRows binds the supplier from Edit1 and
 * the document number from the window.
 */
#include "documents/Uctmx1.h"

#include "data/DataSource.h"
#include "data/TDM1.h"
#include "documents/GuiDocumentWindow.h"
#include "tools/GuiDBGrid.h"
#include "data/GuiGuard.h"
#include "base/GuiMsg.h"

#include <QHeaderView>
#include <QLineEdit>

QPointer<TFctmx1> Fctmx1;

TFctmx1::TFctmx1(QWidget* parent)
    : TLinePicker(QStringLiteral("按厂商查询"), QStringLiteral("没有商品可选择！"), parent)
{
    setObjectName(QStringLiteral("Fctmx1"));
    setWindowTitle(QStringLiteral("采购表"));
    // The query is owned by the picker.
    AQcgfx1 = DM1->query(QStringLiteral("AQcgfx1"), this);
    DataSource* rows = showRows(AQcgfx1, QStringLiteral("DScgfx1"),
                                {{QStringLiteral("txm"), QStringLiteral("串码"), 135},
                                 {QStringLiteral("pp"), QStringLiteral("品牌型号"), 110},
                                 {QStringLiteral("dw"), QStringLiteral("单位"), 40},
                                 {QStringLiteral("cgjg"), QStringLiteral("采购价格"), 70, true, 2},
                                 {QStringLiteral("cgsl"), QStringLiteral("采购数量"), 60},
                                 {QStringLiteral("cgje"), QStringLiteral("采购金额"), 70, true, 2},
                                 {QStringLiteral("yspz"), QStringLiteral("颜色配置"), 90},
                                 {QStringLiteral("rq"), QStringLiteral("采购日期"), 80},
                                 {QStringLiteral("jsr"), QStringLiteral("经办人"), 60},
                                 {QStringLiteral("ck"), QStringLiteral("仓库"), 70},
                                 {QStringLiteral("ghs"), QStringLiteral("厂商"), 90}});
    // Rows that cannot be chosen (returns, handsets gone or already on a line) in red.
    rows->setRowLook([](const Dataset& ds, int r) {
        // A row is closed when its handset can no longer go back through it, or when it already
        // stands on a line.
        const bool closed =
            ds.value(r, QStringLiteral("instock")).toInt() != 1 || ds.value(r, QStringLiteral("online")).toInt() == 1;
        return RowLook{closed ? QColor(Qt::red) : QColor(), {}};
    });
    // Header clicks are turned off, so the grid keeps the order the SQL gives.
    DBGrid1->horizontalHeader()->setSectionsClickable(false);
}

void TFctmx1::setup(TFdocument* window)
{
    window_ = window;
    // The supplier comes from the window's party edit, and openRows binds it as :ghs.
    Edit1->setText(window->party->text());
}

void TFctmx1::openRows(PurchaseReturn::Filter filter, const QString& param, const QString& text)
{
    // The query is closed and its parameters cleared before the SQL changes, so no value from the
    // previous filter stays bound.
    AQcgfx1->close();
    AQcgfx1->clearParams();
    AQcgfx1->setSQL(PurchaseReturn::pickerSQL(filter));
    // Binds the state words, then the supplier and the document number. When the window is gone,
    // the number is an empty string.
    AQcgfx1->setParams(States::withStates());
    AQcgfx1->setParam(QStringLiteral("ghs"), Edit1->text());
    AQcgfx1->setParam(QStringLiteral("dh"), window_ ? window_->dh->text() : QString());
    // Filter::All passes no parameter name and binds no pattern.
    if (!param.isEmpty()) AQcgfx1->setParam(param, likeContains(text));
    AQcgfx1->open();
}

void TFctmx1::showBrand(const QString& brand)
{
    // An empty brand shows every row that can go back.
    if (brand.isEmpty())
        openRows(PurchaseReturn::Filter::All);
    else
        openRows(PurchaseReturn::Filter::Brand, QStringLiteral("pp"), brand);
}

void TFctmx1::search(const QString& text) { openRows(PurchaseReturn::Filter::Search, QStringLiteral("s"), text); }

void TFctmx1::take(const QVariantMap& row)
{
    // The refusal is checked first, and the window's presence only after it.
    if (Guard::refuse(this, PurchaseReturn::refusalOf(row))) return;
    if (!window_) return;
    Documents::LineValues v;
    for (const QString& c : itemColumns()) v.item[c] = row.value(c);
    // The line's price is the purchase price cgjg.
    v.price = Money::fromVariant(row.value(QStringLiteral("cgjg")));
    // The current record number is kept before the append, so refreshFrom can refresh that same
    // position afterwards.
    const int at = AQcgfx1->recNo();
    window_->appendLine(v);
    // The chosen handset now stands on a line: its row turns red and stays current.
    QVariantMap p = AQcgfx1->params();
    // Re-reads only this row by its id, reusing the list's parameters, so its instock and online
    // flags are worked out again.
    p[QStringLiteral("id")] = row.value(QStringLiteral("id"));
    AQcgfx1->refreshFrom(at, PurchaseReturn::pickerRowSQL(), p);
}
