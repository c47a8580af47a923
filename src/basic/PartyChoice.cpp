/*
 * Maps each choice mode to its text, builds once the description of each of the three choice
 * dialogs (table, name field, captions, grid columns and the modes it writes for), and opens a
 * dataset on one table narrowed by name. Suppliers and customers share the party fields and are
 * built by the same helper. Employees use the employee fields and accept all seven modes. The
 * dialogs read these descriptions by reference, so they live for the whole run.
 */
#include "basic/PartyChoice.h"

#include "data/BasicFields.h"
#include "data/Dataset.h"

QString modeText(ChoiceMode mode)
{
    // Every enumerator has a case; the empty text after the switch is returned only for a value
    // outside the enum.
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
// The fields marked for the choice list, in the table's order.
QVector<GridColumn> choiceColumns(const BasicFields::Fields& fields)
{
    QVector<GridColumn> out;
    for (const BasicFields::Field& f : fields)
        if (f.inChoice()) out.append({f.column, f.shortCaption, f.choiceWidth, true, -1, f.align()});
    return out;
}

ChoiceDialogInfo party(ChoiceKind kind, const QString& table, const QString& word, const QVector<ChoiceMode>& modes)
{
    // The name field is the first party field's column; the texts are built around the word, so
    // "厂商" gives "选择厂商资料" and "录入厂商名称查询".
    return {kind,
            table,
            BasicFields::party().first().column,
            QStringLiteral("选择") + word + QStringLiteral("资料"),
            QStringLiteral("录入") + word + QStringLiteral("名称查询"),
            word,
            choiceColumns(BasicFields::party()),
            modes};
}
}  // namespace

const ChoiceDialogInfo& choiceDialog(ChoiceKind kind)
{
    // Built on the first call and kept; the entries must stay in ChoiceKind's order Ghs, Kh, Yg,
    // because the return below indexes the array by the enum's integer value.
    static const ChoiceDialogInfo dialogs[] = {
        party(ChoiceKind::Ghs, QStringLiteral("ghs"), QStringLiteral("厂商"), {ChoiceMode::Tjcg, ChoiceMode::Tjct}),
        party(ChoiceKind::Kh, QStringLiteral("kh"), QStringLiteral("客户"), {ChoiceMode::Tjxs, ChoiceMode::Tjxt}),
        {ChoiceKind::Yg,
         QStringLiteral("yg"),
         BasicFields::employee().first().column,
         QStringLiteral("选择员工资料"),
         QStringLiteral("录入员工姓名查询"),
         QStringLiteral("员工"),
         choiceColumns(BasicFields::employee()),
         {ChoiceMode::Tjcg, ChoiceMode::Tjxs, ChoiceMode::Tjxt, ChoiceMode::Tjct, ChoiceMode::Tjfkfx,
          ChoiceMode::Tjskfx, ChoiceMode::Tjszfx}},
    };
    return dialogs[static_cast<int>(kind)];
}

void openFiltered(Dataset& query, const ChoiceDialogInfo& info, const QString& filter)
{
    if (filter.isEmpty()) {
        // Without a filter every row is listed in id order.
        query.setSQL(QStringLiteral("SELECT * FROM %1\norder by id").arg(info.table));
    } else {
        // The table and name field go into the SQL text, and only the typed filter is bound as :p;
        // the C++ literal doubles the backslash, so the SQL reads escape '\', making backslash the
        // LIKE escape character for the pattern likeContains builds.
        query.setSQL(QStringLiteral("SELECT * FROM %1 where %2 like :p escape '\\'\norder by id")
                         .arg(info.table, info.nameField));
        query.setParam(QStringLiteral("p"), likeContains(filter));
    }
    query.open();
}
