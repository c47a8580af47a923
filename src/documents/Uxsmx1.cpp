/*
 * Stock picker for the sales document. It shows the stock query AQkcfx1 in a grid, reopened by
 * brand or by search text through SalesLines' stock SQL. take turns the chosen row into a sales
 * line at the caller's current business type and appends it to the caller; with no caller the
 * choice is dropped.
 */
#include "documents/Uxsmx1.h"

#include "data/DataSource.h"
#include "data/TDM1.h"
#include "documents/Utjxsd1.h"
#include "tools/GuiDBGrid.h"
#include "base/GuiKeys.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>

QPointer<TFxsmx1> Fxsmx1;

using SalesLines::StockFilter;

TFxsmx1::TFxsmx1(QWidget* parent) : TLinePicker(QString(), QStringLiteral("没有数据可选择！"), parent)
{
    setWindowTitle(QStringLiteral("库存表"));
    AQkcfx1 = DM1->query(QStringLiteral("AQkcfx1"), this);
    showRows(AQkcfx1, QStringLiteral("DSkcfx1"),
             {{QStringLiteral("ck"), QStringLiteral("仓库"), 46},
              {QStringLiteral("txm"), QStringLiteral("串码"), 96},
              {QStringLiteral("pp"), QStringLiteral("品牌型号"), 84},
              {QStringLiteral("dw"), QStringLiteral("单位"), 32},
              {QStringLiteral("kcsl"), QStringLiteral("库存数量"), 56},
              {QStringLiteral("xjpf"), QStringLiteral("批发单价"), 64, true, 2},
              {QStringLiteral("xjls"), QStringLiteral("零售单价"), 64, true, 2},
              {QStringLiteral("yspz"), QStringLiteral("颜色配置"), 56},
              {QStringLiteral("bzsm"), QStringLiteral("备注"), 30}});
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    // Enter in the search chooses the current handset.
    Keys::enterClicks(Edit1, xuan);
}

void TFxsmx1::setCaller(TFtjxsd1* caller) { caller_ = caller; }

void TFxsmx1::showStock(StockFilter filter, const QString& text)
{
    AQkcfx1->setSQL(SalesLines::stockSQL(filter));
    // The All query binds no parameter; the brand and search filters bind the text as a contains
    // pattern built by likeContains.
    if (filter != StockFilter::All) AQkcfx1->setParam(QStringLiteral("p"), likeContains(text));
    AQkcfx1->open();
    // The grid's columns are applied again after every reopen.
    DBGrid1->applyColumns();
}

void TFxsmx1::showBrand(const QString& brand)
{
    // An empty brand lists the whole stock.
    showStock(brand.isEmpty() ? StockFilter::All : StockFilter::Brand, brand);
}

void TFxsmx1::search(const QString& text)
{
    // An empty search also lists the whole stock; any other text matches brand or serial.
    showStock(text.isEmpty() ? StockFilter::All : StockFilter::BrandOrSerial, text);
}

void TFxsmx1::take(const QVariantMap& row)
{
    // caller_ is a QPointer, so once the sales window is destroyed it reads null and the choice
    // does nothing.
    if (caller_) caller_->appendLine(SalesLines::fromStock(row, caller_->type->currentText()));
}
