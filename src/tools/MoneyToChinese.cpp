#include "tools/MoneyToChinese.h"

namespace {
// Digits 0-9, an unused mark, the decimal units and the units of integer places 1-13.
const QString kTable = QStringLiteral("零壹贰叁肆伍陆柒捌玖◇分角圆拾佰仟万拾佰仟亿拾佰仟万");
constexpr int kDecimalUnit = 11;  // 分, then 角
constexpr int kPlaceUnit = 12;    // place p has its unit at kPlaceUnit + p
constexpr int kPlaces = 13;

QString digit(int d) { return kTable.at(d); }

// 圆, 万 and 亿 stand even over a zero digit.
bool groupPlace(int p) { return p == 1 || p == 5 || p == 9; }

QString integerText(const QString& digits, bool belowOne)
{
    QString text;
    bool lowerZero = belowOne;
    for (int p = 1; p <= digits.size(); ++p) {
        const int d = digits.at(digits.size() - p).digitValue();
        QString part;
        if (d != 0 || !(lowerZero || groupPlace(p))) part += digit(d);
        const bool dropUnit = d == 0 && (!groupPlace(p) || (p == 1 && belowOne));
        if (!dropUnit && p <= kPlaces) part += kTable.at(kPlaceUnit + p);
        text.prepend(part);
        lowerZero = d == 0;
    }
    // A zero 万 group under a 亿 place.
    return text.replace(QStringLiteral("亿万"), QStringLiteral("亿"));
}

QString decimalText(int jiao, int fen, bool belowOne)
{
    const QString fenText = fen > 0 ? digit(fen) + kTable.at(kDecimalUnit) : QStringLiteral("整");
    QString jiaoText;
    if (jiao > 0)
        jiaoText = digit(jiao) + kTable.at(kDecimalUnit + 1);
    else if (fen > 0 && !belowOne)
        jiaoText = digit(0);
    return jiaoText + fenText;
}
}  // namespace

QString MoneyToChinese(Money amount)
{
    if (amount.isZero()) return digit(0);
    if (amount < Money()) amount = -amount;
    const QString s = amount.toString();
    const int point = s.indexOf(u'.');
    const bool belowOne = amount < Money::fromUnits(10000);
    return integerText(s.left(point), belowOne) +
           decimalText(s.at(point + 1).digitValue(), s.at(point + 2).digitValue(), belowOne);
}

QString MoneyToChinese(double amount) { return MoneyToChinese(Money::fromDouble(amount)); }
