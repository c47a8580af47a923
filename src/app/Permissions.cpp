/*
 * Maps each permission key to the menu items it governs, reads the keys an operator holds from
 * quanxian, and replaces them in one transaction, refusing an empty name and the administrator.
 */
#include "app/Permissions.h"

#include "app/Operators.h"
#include "data/Database.h"
#include "data/Schema.h"

#include <QHash>

namespace Permissions {

QStringList itemsOf(const QString& key)
{
    static const QHash<QString, QStringList> items = {
        {"系统设置", {"N101", "N102", "N104", "N106"}},
        {"基本资料", {"N201", "N202", "N203", "N204", "N206", "N207", "N208"}},
        {"采购入库", {"N301", "N401"}},
        {"采购退货", {"N303", "N402"}},
        {"采购查询", {"N403", "N404"}},
        {"销售出库", {"N302", "N406"}},
        {"销售退货", {"N304", "N407"}},
        {"销售查询", {"N408", "N409", "N410"}},
        {"库存查询", {"N412", "N413"}},
        {"财务管理", {"N601", "N602", "N603", "N604", "N606"}},
    };
    // value() gives an empty list for a key not in the table, such as the two display keys.
    return items.value(key);
}

QStringList governedItems()
{
    QStringList all;
    // Items follow the order of Schema::permissionKeys, and each key's items keep their table
    // order.
    for (const QString& k : Schema::permissionKeys()) all << itemsOf(k);
    return all;
}

QSet<QString> granted(Database& db, const QString& operatorName)
{
    QSet<QString> keys;
    const RowSet rs = db.query(QStringLiteral("select qx from quanxian where yh = :yh"), {{"yh", operatorName}});
    // Duplicate rows collapse into one key in the set.
    for (const auto& r : rs.rows) keys.insert(r[0].toString());
    return keys;
}

SaveResult save(Database& db, const QString& operatorName, const QStringList& keys)
{
    // Both refusals return before the transaction starts, so no row is deleted.
    if (operatorName.trimmed().isEmpty()) return SaveResult::NoOperator;
    if (Operators::isAdministrator(operatorName)) return SaveResult::Administrator;
    Transaction t(db);
    // All of the operator's rows go first, then each key is inserted; an empty list leaves the
    // operator with no rows.
    db.exec(QStringLiteral("delete from quanxian where yh = :yh"), {{"yh", operatorName}});
    for (const QString& k : keys)
        db.exec(QStringLiteral("insert into quanxian (yh, qx) values (:yh, :qx)"),
                {{"yh", operatorName.trimmed()}, {"qx", k.trimmed()}});
    t.commit();
    return SaveResult::Saved;
}

}  // namespace Permissions
