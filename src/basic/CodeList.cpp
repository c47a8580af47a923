/*
 * Maps each code-list kind to its fixed table and texts, and decides for each opening mode whether
 * a picked value is written back and how.
 */
#include "basic/CodeList.h"

QString modeText(CodeMode mode)
{
    switch (mode) {
    case CodeMode::Main: return QStringLiteral("main");
    case CodeMode::Cgmx: return QStringLiteral("cgmx");
    case CodeMode::Xgkc: return QStringLiteral("xgkc");
    }
    // Reached only for a value outside the enumerators; gives an empty text.
    return {};
}

const CodeListMember& codeList(CodeKind kind)
{
    // Indexed by the enum's value, so the entries must stay in CodeKind order: Ck, Pp, Ys, Pz.
    static const CodeListMember members[] = {
        {CodeKind::Ck, QStringLiteral("ck"), QStringLiteral("仓库设置"), QStringLiteral("仓库"),
         QStringLiteral("N201")},
        {CodeKind::Pp, QStringLiteral("pp"), QStringLiteral("品牌设置"), QStringLiteral("品牌"),
         QStringLiteral("N202")},
        {CodeKind::Ys, QStringLiteral("ys"), QStringLiteral("颜色设置"), QStringLiteral("颜色"),
         QStringLiteral("N203")},
        {CodeKind::Pz, QStringLiteral("pz"), QStringLiteral("配置设置"), QStringLiteral("配置"),
         QStringLiteral("N204")},
    };
    return members[static_cast<int>(kind)];
}

std::optional<WriteMode> CodeListMember::writeFor(CodeMode mode) const
{
    // Warehouse and brand replace the field; colours and configurations build up one text.
    // Brands are picked by the purchase line dialog only.
    const WriteMode how = (kind == CodeKind::Ck || kind == CodeKind::Pp) ? WriteMode::Replace : WriteMode::Append;
    // Examples: Pz in Cgmx or Xgkc gives Append, Ck gives Replace, Pp in Xgkc gives nothing, and
    // every kind in Main gives nothing.
    if (mode == CodeMode::Cgmx) return how;
    if (mode == CodeMode::Xgkc && kind != CodeKind::Pp) return how;
    return std::nullopt;
}
