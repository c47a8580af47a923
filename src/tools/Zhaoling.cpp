/*
 * Rules of the change calculator. acceptsText limits what an amount edit may hold, and changeText
 * computes tendered minus due through Money, returning nothing while either text fails to parse.
 */
#include "tools/Zhaoling.h"

#include "base/Money.h"

namespace Zhaoling {

bool acceptsText(const QString& text)
{
    for (QChar c : text)
        if (!(c.isDigit() && c.unicode() < 128) && c != u'-' && c != u'.') return false;
    return text.count(u'-') <= 1 && text.count(u'.') <= 1;
}

std::optional<QString> changeText(const QString& due, const QString& tendered, bool dueEdited)
{
    const QString edited = dueEdited ? due : tendered;
    if (edited == QLatin1String("-")) return dueEdited ? tendered : QStringLiteral("0");
    const auto d = Money::parse(due);
    const auto t = Money::parse(tendered);
    if (!d || !t) return std::nullopt;
    return (*t - *d).toString();
}

}  // namespace Zhaoling
