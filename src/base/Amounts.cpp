/*
 * Keeps money arithmetic within kLimit and reads amounts as people type them. plus and minus first
 * check the int64 unit arithmetic for overflow, then the limit. read makes full-width forms plain,
 * trims the text, and takes one sign before or after a currency sign. It then drops thousands
 * separators from the whole part and scans the digits into units of one ten-thousandth, rounding
 * half up on the fifth decimal. read caps only the places before the point, and leaves the limit
 * to the caller.
 */
#include "base/Amounts.h"

namespace Amounts {
namespace {

bool isCurrency(QChar c) { return c == QChar(0xFFE5) || c == QChar(0x00A5); }

// The digits of "1,299" without their separators, when they are grouped by three
// after a first group of one to three; the text itself when it has no separator.
std::optional<QString> ungrouped(const QString& whole)
{
    if (!whole.contains(u',')) return whole;
    const QStringList groups = whole.split(u',');
    // "1,299" splits into "1" and "299" and gives "1299". "12,99" fails on its short group, and
    // ",123" fails on its empty first group. Non-digits are left for the scan in read.
    if (groups[0].isEmpty() || groups[0].size() > 3) return std::nullopt;
    for (int i = 1; i < groups.size(); ++i)
        if (groups[i].size() != 3) return std::nullopt;
    return groups.join(QString());
}

}  // namespace

const Money kLimit = Money::fromUnits(99'999'999'999'900LL);

// The range is symmetric around zero (Money()), from -kLimit to kLimit.
bool withinLimit(Money m) { return m >= Money() - kLimit && m <= kLimit; }

std::optional<Money> plus(Money a, Money b)
{
    int64_t r;
    // Overflow is checked on the raw units first, since a wrapped result could fall inside the
    // limit.
    if (__builtin_add_overflow(a.units(), b.units(), &r)) return std::nullopt;
    const Money m = Money::fromUnits(r);
    if (!withinLimit(m)) return std::nullopt;
    return m;
}

std::optional<Money> minus(Money a, Money b)
{
    int64_t r;
    if (__builtin_sub_overflow(a.units(), b.units(), &r)) return std::nullopt;
    const Money m = Money::fromUnits(r);
    if (!withinLimit(m)) return std::nullopt;
    return m;
}

QString overLimit(const QString& caption)
{
    return caption + QStringLiteral("超出金额上限%1！").arg(kLimit.toString());
}

QString plainForms(const QString& text)
{
    QString t = text;
    for (QChar& c : t) {
        const char16_t u = c.unicode();
        // Full-width digits map by offset: U+FF13 gives '3'.
        if (u >= 0xFF10 && u <= 0xFF19)
            c = QChar(u'0' + (u - 0xFF10));
        else if (u == 0xFF0E)
            c = u'.';
        else if (u == 0xFF0D)
            c = u'-';
        else if (u == 0xFF0B)
            c = u'+';
        else if (u == 0xFF0C)
            c = u',';
    }
    return t;
}

std::optional<Money> read(const QString& input)
{
    QString t = plainForms(input).trimmed();
    bool negative = false, sign = false;
    auto takeSign = [&] {
        // Only one sign is taken: "-￥5" and "￥-5" both read as negative, but in "-￥-5" the second
        // '-' stays and later fails as a non-digit.
        if (sign || t.isEmpty() || (t[0] != u'-' && t[0] != u'+')) return;
        negative = t[0] == u'-';
        sign = true;
        t = t.mid(1);
    };
    takeSign();
    // Trimmed again so "￥ 12" reads as 12.
    if (!t.isEmpty() && isCurrency(t[0])) t = t.mid(1).trimmed();
    takeSign();
    const int point = t.indexOf(u'.');
    const auto whole = ungrouped(point < 0 ? t : t.left(point));
    if (!whole) return std::nullopt;
    const QString digitsText = *whole + (point < 0 ? QString() : t.mid(point));
    constexpr int64_t kWholeLimit = 10000000000000LL;  // 10^kIntegerPlaces
    static_assert(Money::kIntegerPlaces == 13);
    int64_t wholeValue = 0, frac = 0;
    int fracDigits = 0, roundDigit = -1;
    bool digits = false, seenPoint = false;
    for (const QChar c : digitsText) {
        if (c == u'.') {
            if (seenPoint) return std::nullopt;
            seenPoint = true;
        } else if (c >= u'0' && c <= u'9') {
            digits = true;
            const int d = c.unicode() - '0';
            if (!seenPoint) {
                wholeValue = wholeValue * 10 + d;
                // Refusing 10^13 and up keeps wholeValue * 10000 below 10^17, well inside int64.
                if (wholeValue >= kWholeLimit) return std::nullopt;
            } else if (fracDigits < 4) {
                frac = frac * 10 + d;
                ++fracDigits;
            } else if (roundDigit < 0) {
                // Only the fifth decimal rounds and later ones are ignored: "0.12345" gives 1234 +
                // 1 = 1235 units, while "0.123449" gives 1234.
                roundDigit = d;
            }
        } else {
            return std::nullopt;
        }
    }
    // Text with no digit at all, such as "", "." or "-", is not an amount.
    if (!digits) return std::nullopt;
    // Pads to four decimals: ".5" gives frac 5, then 5000 units, which is 0.5.
    while (fracDigits < 4) {
        frac *= 10;
        ++fracDigits;
    }
    const int64_t units = wholeValue * 10000 + frac + (roundDigit >= 5 ? 1 : 0);
    // The sign is applied after rounding, so "-0.00005" gives -1 unit: halves round away from
    // zero.
    return Money::fromUnits(negative ? -units : units);
}

}  // namespace Amounts
