#pragma once
#include "base/Money.h"

#include <QString>

// The amount in Chinese capitals, as written on commercial papers: "壹佰零壹圆整".
// Rounds to cents first; handles up to 13 integer places (a higher place is written
// as its digit without a unit). The sign is the caller's: a negative amount is
// written as its absolute value.
QString MoneyToChinese(Money amount);
// A currency value converted to a floating-point number of yuan.
QString MoneyToChinese(double amount);
