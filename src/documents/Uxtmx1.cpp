/*
 * Sales picker for the sales return. It lists the sales query AQxsfx1, filtered by the customer in
 * Edit1 and by brand or search text through SalesReturn's queries, and shows return rows in red.
 * setCaller copies the return window's customer into Edit1. take asks SalesReturn to add a line
 * from the chosen sale under the caller's document number, then shows the new line in the caller.
 */
#include "documents/Uxtmx1.h"

#include "data/DataSource.h"
#include "data/TDM1.h"
#include "documents/GuiDocumentWindow.h"
#include "data/GuiGuard.h"
#include "documents/SalesReturn.h"
#include "tools/GuiDBGrid.h"
#include "base/GuiMsg.h"

#include <QHeaderView>
#include <QLineEdit>

QPointer<TFxtmx1> Fxtmx1;

TFxtmx1::TFxtmx1(QWidget* parent)
    : TLinePicker(QStringLiteral("按客户查询"), QStringLiteral("没有商品可选择！"), parent)
{
    setObjectName(QStringLiteral("Fxtmx1"));
    setWindowTitle(QStringLiteral("销售表"));
    AQxsfx1 = DM1->query(QStringLiteral("AQxsfx1"), this);
    DataSource* rows = showRows(AQxsfx1, QStringLiteral("DSxsfx1"),
                                {{QStringLiteral("txm"), QStringLiteral("串码"), 120},
                                 {QStringLiteral("pp"), QStringLiteral("品牌型号"), 120},
                                 {QStringLiteral("dw"), QStringLiteral("单位"), 40},
                                 {QStringLiteral("xsjg"), QStringLiteral("销售价格"), 70, true, 2},
                                 {QStringLiteral("xssl"), QStringLiteral("销售数量"), 60},
                                 {QStringLiteral("xsje"), QStringLiteral("销售金额"), 70, true, 2},
                                 {QStringLiteral("yspz"), QStringLiteral("颜色配置"), 80},
                                 {QStringLiteral("rq"), QStringLiteral("销售日期"), 80},
                                 {QStringLiteral("jsr"), QStringLiteral("经办人"), 60},
                                 {QStringLiteral("ck"), QStringLiteral("仓库"), 60},
                                 {QStringLiteral("kh"), QStringLiteral("客户"), 80}});
    // The return rows in red.
    rows->setRowLook([](const Dataset& ds, int r) {
        // A row is red when isReturnRow holds for its xssl value; other rows keep the default
        // colour.
        return RowLook{SalesReturn::isReturnRow(ds.value(r, QStringLiteral("xssl"))) ? QColor(Qt::red) : QColor(), {}};
    });
    DBGrid1->horizontalHeader()->setSectionsClickable(false);
}

void TFxtmx1::setCaller(TFdocument* caller)
{
    caller_ = caller;
    Edit1->setText(caller->party->text());
}

void TFxtmx1::showEvent(QShowEvent* e)
{
    TLinePicker::showEvent(e);
    DBGrid1->setFocus();  // where Enter chooses
}

void TFxtmx1::openOn(const QString& sql, const QVariantMap& params)
{
    AQxsfx1->setSQL(sql);
    // Parameters from an earlier query are cleared before the new ones are bound, so none of them
    // stays bound.
    AQxsfx1->clearParams();
    for (auto it = params.begin(); it != params.end(); ++it) AQxsfx1->setParam(it.key(), it.value());
    AQxsfx1->open();
}

void TFxtmx1::showBrand(const QString& brand)
{
    const SalesReturn::Query q =
        brand.isEmpty() ? SalesReturn::customerSales(Edit1->text()) : SalesReturn::brandSales(Edit1->text(), brand);
    openOn(q.sql, q.params);
}

void TFxtmx1::search(const QString& text)
{
    const SalesReturn::Query q = SalesReturn::search(Edit1->text(), text);
    openOn(q.sql, q.params);
}

// A return row, or a sale no longer its handset's latest movement, is refused.
void TFxtmx1::take(const QVariantMap& sale)
{
    // If the return window has been destroyed, caller_ is null and the choice is dropped.
    if (!caller_) return;
    qint64 id = -1;
    // When Guard::run reports failure, showNewLine is skipped, so the placeholder id -1 never
    // reaches it.
    if (!Guard::run(this, [&] { id = SalesReturn::addLineFromSale(DM1->ADOC1, caller_->dh->text(), sale); })) return;
    caller_->showNewLine(id);
}
