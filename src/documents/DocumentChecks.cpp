#include "documents/DocumentChecks.h"

namespace {

// `nonZero`: the print refuses any write-off or paid amount on a zero total, the save
// only a positive one (the same, as amounts cannot be typed negative).
std::optional<Refusal> checkAmounts(const DocumentKind& kind, const DocumentHeader& h, bool receiptTexts, bool nonZero)
{
    // Each refusal takes the focus to the amount it names, so the next keys replace it.
    const Money zero;
    const QString writeOff = QStringLiteral("yhe");
    if (h.hjje.isZero()) {
        if (nonZero ? !h.yhe.isZero() : h.yhe > zero)
            return Refusal{QStringLiteral("总金额为零，抹零额只可为零！"), writeOff};
        if (nonZero ? !h.paid.isZero() : h.paid > zero)
            return Refusal{QStringLiteral("总金额为零，") + kind.paidCaption + QStringLiteral("只可为零！"), kind.paid};
    }
    const QString prefix = receiptTexts ? QStringLiteral("收款单据，") : QString();
    if (h.yhe > h.hjje) return Refusal{prefix + QStringLiteral("抹零额不可大于总金额！"), writeOff};
    if (h.paid > h.due) return Refusal{prefix + kind.paidHint() + u'！', kind.paid};
    return std::nullopt;
}

}  // namespace

std::optional<Refusal> checkFilled(const DocumentKind& kind, const DocumentHeader& h, int lineCount, bool print)
{
    if (!print) {
        if (h.jsr.trimmed().isEmpty()) return Refusal{QStringLiteral("经办人不可为空！"), QStringLiteral("jsr")};
        if (h.party.trimmed().isEmpty()) return Refusal{kind.partyMissingText(), kind.party};
    }
    if (lineCount == 0) return Refusal{QStringLiteral("明细不可为空！")};
    return std::nullopt;
}

std::optional<Refusal> checkSave(const DocumentKind& kind, const DocumentHeader& h, int lineCount, SaveKind how)
{
    if (auto r = checkFilled(kind, h, lineCount, false)) return r;
    return checkAmounts(kind, h, how == SaveKind::Hold && kind.holdSaysReceipt, false);
}

std::optional<Refusal> checkPrint(const DocumentKind& kind, const DocumentHeader& h, int lineCount)
{
    if (auto r = checkFilled(kind, h, lineCount, true)) return r;
    return checkAmounts(kind, h, false, true);
}
