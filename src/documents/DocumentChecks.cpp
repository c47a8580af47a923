#include "documents/DocumentChecks.h"

#include "base/Money.h"

namespace {

using Field = Refusal::Field;

struct Amounts {
    Money yhe, due, paid, hjje;
};

// A text that is no amount (a lone ".", pasted letters) is refused by name.
std::optional<Refusal> readAmounts(const DocumentKind& kind, const DocumentHeader& h, Amounts* a)
{
    const struct {
        const QString& text;
        QString caption;
        Field field;
        Money* out;
    } fields[] = {
        {h.yhe, QStringLiteral("抹零额"), Field::Yhe, &a->yhe},
        {h.due, kind.dueCaption, Field::Due, &a->due},
        {h.paid, kind.paidCaption, Field::Paid, &a->paid},
        {h.hjje, QStringLiteral("总金额"), Field::None, &a->hjje},
    };
    for (const auto& f : fields) {
        const auto m = Money::parse(f.text);
        if (!m) return Refusal{f.caption + QStringLiteral("不是有效的金额！"), f.field};
        *f.out = *m;
    }
    return std::nullopt;
}

// Checks 6 to 8. `nonZero`: the print refuses any write-off or paid amount on a zero
// total, the save only a positive one (the same, as amounts cannot be typed negative).
std::optional<Refusal> checkAmounts(const DocumentKind& kind, const Amounts& a, bool receiptTexts, bool nonZero)
{
    const Money zero;
    if (a.hjje.isZero()) {
        if (nonZero ? !a.yhe.isZero() : a.yhe > zero)
            return Refusal{QStringLiteral("总金额为零，抹零额只可为零！"), Field::None};
        if (nonZero ? !a.paid.isZero() : a.paid > zero)
            return Refusal{QStringLiteral("总金额为零，") + kind.paidCaption + QStringLiteral("只可为零！"), Field::None};
    }
    const QString prefix = receiptTexts ? QStringLiteral("收款单据，") : QString();
    if (a.yhe > a.hjje) return Refusal{prefix + QStringLiteral("抹零额不可大于总金额！"), Field::None};
    if (a.paid > a.due) return Refusal{prefix + kind.paidHint() + u'！', Field::None};
    return std::nullopt;
}

}  // namespace

std::optional<Refusal> checkSave(const DocumentKind& kind, const DocumentHeader& h, int lineCount, SaveKind how)
{
    if (h.jsr.trimmed().isEmpty()) return Refusal{QStringLiteral("经办人不可为空！"), Field::Jsr};
    if (h.party.trimmed().isEmpty()) return Refusal{kind.partyMissingText(), Field::Party};
    if (lineCount == 0) return Refusal{QStringLiteral("明细不可为空！"), Field::None};
    Amounts a;
    if (auto r = readAmounts(kind, h, &a)) return r;
    return checkAmounts(kind, a, how == SaveKind::Hold && kind.holdSaysReceipt, false);
}

std::optional<Refusal> checkPrint(const DocumentKind& kind, const DocumentHeader& h, int lineCount)
{
    if (lineCount == 0) return Refusal{QStringLiteral("明细不可为空！"), Field::None};
    Amounts a;
    if (auto r = readAmounts(kind, h, &a)) return r;
    return checkAmounts(kind, a, false, true);
}
