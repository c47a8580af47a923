/*
 * Builds the single title band of the business summary page. A heading comes first, then for each
 * figure a caption label QRL<name>1 and an empty value label QRL<name>2, with a rule under each
 * pair. The value labels are looked up by those names to be filled.
 */
#include "finance/Udysztj1.h"

QPointer<TFdysztj1> Fdysztj1;

TFdysztj1::TFdysztj1(QObject* parent) : TQuickRep<Report>(QStringLiteral("TFdysztj1"), parent)
{
    // One page: the heading, then a caption and a value label per figure, and the print date.
    const std::pair<const char*, const char*> figures[] = {
        {"cgsl", "采购数量"}, {"cgje", "采购金额"}, {"xssl", "销售数量"}, {"xsje", "销售金额"}, {"kcsl", "库存数量"},
        {"kcje", "库存金额"}, {"yfk", "应付款"},    {"ysk", "应收款"},    {"fk", "付款金额"},   {"sk", "收款金额"},
        {"sr", "收入合计"},   {"zc", "支出合计"},   {"qk", "欠款金额"},   {"rq", "打印日期"}};
    ReportBand& page = band(BandType::Title);
    addHeading(BandType::Title, 0, 12, printFont(14, true, QStringLiteral("SimHei")));
    // Rows start below the heading; each takes 7 for its labels plus a gap of 1, so the 14 figures
    // end at y = 16 + 14 × 8 = 128, and the band is 132 high.
    double y = 16;
    for (const auto& [name, caption] : figures) {
        const QString n = QString::fromLatin1(name);
        page.addLabel(QStringLiteral("QRL") + n + QLatin1Char('1'), QString::fromUtf8(caption), QRectF(20, y, 40, 7));
        page.addLabel(QStringLiteral("QRL") + n + QLatin1Char('2'), QString(), QRectF(62, y, 60, 7));
        page.addRule(20, y + 7, 122, y + 7);
        y += 8;
    }
    page.height = y + 4;
}
