#include "basic/PartyChoice.h"

#include "data/Dataset.h"

QString modeText(ChoiceMode mode)
{
    switch (mode) {
    case ChoiceMode::Tjcg: return QStringLiteral("tjcg");
    case ChoiceMode::Tjct: return QStringLiteral("tjct");
    case ChoiceMode::Tjxs: return QStringLiteral("tjxs");
    case ChoiceMode::Tjxt: return QStringLiteral("tjxt");
    case ChoiceMode::Tjfkfx: return QStringLiteral("tjfkfx");
    case ChoiceMode::Tjskfx: return QStringLiteral("tjskfx");
    case ChoiceMode::Tjszfx: return QStringLiteral("tjszfx");
    }
    return {};
}

namespace {
QVector<GridColumn> partyColumns()
{
    return {{"mc", "名称", 160},       {"lxr", "联系人", 64},     {"lxdh", "电话", 110},
            {"lxcz", "传真", 110},     {"lxdz", "地址", 170},     {"yb", "邮政编码", 64, true, -1, Qt::AlignCenter},
            {"yhmc", "开户银行", 130}, {"yhzh", "银行帐号", 140}, {"bz", "备注", 120}};
}

ChoiceDialogInfo party(ChoiceKind kind, const QString& table, const QString& word, const QStringList& modes)
{
    return {kind,
            table,
            QStringLiteral("mc"),
            QStringLiteral("选择") + word + QStringLiteral("资料"),
            QStringLiteral("录入") + word + QStringLiteral("名称查询"),
            word,
            partyColumns(),
            modes};
}
}  // namespace

const ChoiceDialogInfo& choiceDialog(ChoiceKind kind)
{
    static const ChoiceDialogInfo dialogs[] = {
        party(ChoiceKind::Ghs, QStringLiteral("ghs"), QStringLiteral("厂商"), {"tjcg", "tjct"}),
        party(ChoiceKind::Kh, QStringLiteral("kh"), QStringLiteral("客户"), {"tjxs", "tjxt"}),
        {ChoiceKind::Yg,
         QStringLiteral("yg"),
         QStringLiteral("xm"),
         QStringLiteral("选择员工资料"),
         QStringLiteral("录入员工姓名查询"),
         QStringLiteral("员工"),
         {{"xm", "姓名", 90},
          {"xb", "性别", 50, true, -1, Qt::AlignCenter},
          {"zw", "职务", 90},
          {"bm", "部门", 90},
          {"dh", "电话", 110},
          {"dz", "住址", 180},
          {"bz", "备注", 140}},
         {"tjcg", "tjxs", "tjxt", "tjct", "tjfkfx", "tjskfx", "tjszfx"}},
    };
    return dialogs[static_cast<int>(kind)];
}

void openFiltered(Dataset& query, const ChoiceDialogInfo& info, const QString& filter)
{
    if (filter.isEmpty()) {
        query.setSQL(QStringLiteral("SELECT * FROM %1\norder by id").arg(info.table));
    } else {
        query.setSQL(QStringLiteral("SELECT * FROM %1 where %2 like :p escape '\\'\norder by id")
                         .arg(info.table, info.nameField));
        query.setParam(QStringLiteral("p"), likeContains(filter));
    }
    query.open();
}
