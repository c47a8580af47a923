/*
 * Stock condition dialog with four edits for warehouse, brand and model, serial, and colour and
 * configuration; querying passes their texts to Stock::filter and shows the matching rows in
 * Fkcfx1.
 */
#include "queries/Ucxkcfx1.h"

#include "queries/Stock.h"
#include "queries/Ukcfx1.h"

#include <QLineEdit>

QPointer<TFcxkcfx1> Fcxkcfx1;

TFcxkcfx1::TFcxkcfx1(QWidget* parent) : TCondDialog(parent)
{
    Edit1 = addEdit(QStringLiteral("Edit1"), QStringLiteral("仓库仓位"));
    Edit2 = addEdit(QStringLiteral("Edit2"), QStringLiteral("品牌型号"));
    Edit3 = addEdit(QStringLiteral("Edit3"), QStringLiteral("IMEI串码"));
    Edit4 = addEdit(QStringLiteral("Edit4"), QStringLiteral("颜色配置"));
    finish();
}

// The edits go in filter's parameter order: ck, pp, txm, yspz.
void TFcxkcfx1::query() { Fkcfx1->showRows(Stock::filter(Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text())); }
