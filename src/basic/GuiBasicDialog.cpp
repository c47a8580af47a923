#include "basic/GuiBasicDialog.h"

#include "data/TDM1.h"

#include <QLineEdit>

TBasicDialog::TBasicDialog(const Basic::ListInfo& info, QWidget* parent) : TEditDialog(parent), info_(info) {}

void TBasicDialog::nameRules(QLineEdit* name, const QString& emptyText)
{
    require(name, emptyText);
    const QString table = info_.table, column = info_.nameColumn;
    unique(
        name, [table, column](const QString& text) { return Basic::nameTaken(DM1->ADOC1, table, column, text); },
        info_.duplicateText);
}

void TBasicDialog::openOn(Dataset* target, const QString& mode)
{
    setTarget(target);
    setMode(mode, mode == QStringLiteral("新增") ? info_.addCaption() : info_.editCaption());
}

TPartyDialog::TPartyDialog(const Basic::ListInfo& info, QWidget* parent) : TBasicDialog(info, parent)
{
    Edit1 = addEdit(QStringLiteral("Edit1"), QStringLiteral("名称"), QStringLiteral("mc"));
    Edit2 = addEdit(QStringLiteral("Edit2"), QStringLiteral("联系人"), QStringLiteral("lxr"));
    Edit3 = addEdit(QStringLiteral("Edit3"), QStringLiteral("联系电话"), QStringLiteral("lxdh"));
    Edit4 = addEdit(QStringLiteral("Edit4"), QStringLiteral("联系地址"), QStringLiteral("lxdz"));
    Edit5 = addEdit(QStringLiteral("Edit5"), QStringLiteral("传真号码"), QStringLiteral("lxcz"));
    Edit6 = addEdit(QStringLiteral("Edit6"), QStringLiteral("邮政编码"), QStringLiteral("yb"));
    Edit7 = addEdit(QStringLiteral("Edit7"), QStringLiteral("开户银行"), QStringLiteral("yhmc"));
    Edit8 = addEdit(QStringLiteral("Edit8"), QStringLiteral("银行帐号"), QStringLiteral("yhzh"));
    Edit9 = addEdit(QStringLiteral("Edit9"), QStringLiteral("备注说明"), QStringLiteral("bz"));
    filterKeys(Edit6, Basic::acceptsPostcode);
    nameRules(Edit1, QStringLiteral("名称不可为空！"));
    finish();
}
