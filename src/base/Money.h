#pragma once
#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>
#include <stdexcept>

// An amount out of the money type's range: arithmetic throws it instead of wrapping.
class MoneyOverflow : public std::overflow_error {
public:
    MoneyOverflow() : std::overflow_error("金额超出范围！") {}
};

// An exact amount: a whole count of 1/10000 yuan, like a currency type.
class Money {
public:
    // Amounts::read takes at most this many places before the point (past the limit).
    static constexpr int kIntegerPlaces = 13;

    constexpr Money() = default;
    static constexpr Money fromUnits(int64_t units)
    {
        Money m;
        m.units_ = units;
        return m;
    }
    static Money fromDouble(double yuan);         // rounded to 1/10000; MoneyOverflow when out of range
    static Money fromVariant(const QVariant& v);  // a database value; null is 0
    // Amounts::read(text) within Amounts::kLimit: "12", "-3.456", "1,299.00", "￥5", "１２";
    // nothing for text that is no amount or an amount past the money limit.
    static std::optional<Money> parse(const QString& text);

    int64_t units() const { return units_; }
    double toDouble() const { return double(units_) / 10000.0; }
    // Rounded half away from zero to two decimals, as written to the database.
    Money roundedToCents() const;
    // "0.00" format: two decimals, no thousands separator.
    QString toString() const;
    // The plain currency text: no thousands separator, no trailing zeros, all four
    // decimals kept ("1500.5", "12", "0.1234", "0").
    QString toPlainString() const;
    QVariant toVariant() const { return roundedToCents().toDouble(); }

    bool isZero() const { return units_ == 0; }
    // Arithmetic throws MoneyOverflow rather than wrap.
    Money operator+(Money o) const;
    Money operator-(Money o) const;
    Money operator-() const { return Money() - *this; }
    Money& operator+=(Money o) { return *this = *this + o; }
    Money& operator-=(Money o) { return *this = *this - o; }
    auto operator<=>(const Money&) const = default;

private:
    int64_t units_ = 0;
};

// Formats a typed amount with "0.00" (what amount edits show after leaving them).
QString formatAmount(const QString& text);
// A typed amount with more than two decimals becomes "0.00", rounded; other texts stay.
QString roundLongAmount(const QString& text);
