/*
 * Implements Money as a signed 64-bit count of ten-thousandths of a yuan, with arithmetic and
 * conversions that throw MoneyOverflow instead of wrapping. Text comes in through Amounts::read
 * plus its limit check, and goes out either rounded to cents or with all four places.
 */
#include "base/Money.h"

#include "base/Amounts.h"

#include <cmath>

Money Money::fromDouble(double yuan)
{
    // For example 1.23456 yuan gives 12345.6, which rounds to 12346 units.
    const double units = std::round(yuan * 10000.0);
    // 2^63 is exactly representable; anything from it on (or NaN) does not fit.
    if (!(units > -9223372036854775808.0 && units < 9223372036854775808.0)) throw MoneyOverflow();
    return fromUnits(int64_t(units));
}

Money Money::operator+(Money o) const
{
    int64_t r;
    if (__builtin_add_overflow(units_, o.units_, &r)) throw MoneyOverflow();
    return fromUnits(r);
}

Money Money::operator-(Money o) const
{
    int64_t r;
    if (__builtin_sub_overflow(units_, o.units_, &r)) throw MoneyOverflow();
    return fromUnits(r);
}

Money Money::fromVariant(const QVariant& v)
{
    if (v.isNull() || !v.isValid()) return {};
    if (v.typeId() == QMetaType::QString) return parse(v.toString()).value_or(Money());
    return fromDouble(v.toDouble());
}

std::optional<Money> Money::parse(const QString& text)
{
    const auto m = Amounts::read(text);
    if (!m || !Amounts::withinLimit(*m)) return std::nullopt;
    return m;
}

Money Money::roundedToCents() const
{
    // The magnitude is taken unsigned so the most negative value negates without overflow;
    // rounding is half away from zero, so 12350 units (1.2350) become 12400 (1.24) and -12350
    // become -12400.
    const uint64_t a = units_ < 0 ? 0 - uint64_t(units_) : uint64_t(units_);
    const uint64_t r = (a + 50) / 100 * 100;
    if (r > uint64_t(INT64_MAX)) throw MoneyOverflow();
    return fromUnits(units_ < 0 ? -int64_t(r) : int64_t(r));
}

QString Money::toString() const
{
    const int64_t cents = roundedToCents().units_ / 100;
    const int64_t a = cents < 0 ? -cents : cents;
    return QStringLiteral("%1%2.%3")
        .arg(cents < 0 ? QStringLiteral("-") : QString())
        .arg(a / 100)
        .arg(int(a % 100), 2, 10, QLatin1Char('0'));
}

QString Money::toPlainString() const
{
    const uint64_t a = units_ < 0 ? 0 - uint64_t(units_) : uint64_t(units_);
    QString text = QString::number(a / 10000);
    // Trailing zeros of the fraction are dropped: 15000 units give "1.5", and 10000 give "1" with
    // no point.
    if (const int64_t frac = a % 10000) {
        QString f = QStringLiteral("%1").arg(int(frac), 4, 10, QLatin1Char('0'));
        while (f.endsWith(u'0')) f.chop(1);
        text += u'.' + f;
    }
    return units_ < 0 ? u'-' + text : text;
}

QString formatAmount(const QString& text)
{
    const auto m = Money::parse(text);
    return m ? m->toString() : text;
}

QString roundLongAmount(const QString& text)
{
    const int point = text.indexOf(u'.');
    // Only a text with more than two digits after the point is rounded: "1.234" becomes "1.23",
    // while "1.2" stays as typed.
    if (point < 0 || text.size() - point - 1 <= 2) return text;
    const auto m = Money::parse(text);
    return m ? m->toString() : text;
}
