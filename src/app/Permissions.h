#pragma once
#include <QSet>
#include <QStringList>

class Database;

// The twelve permission keys and the menu items each governs.
namespace Permissions {

// The menu items governed by a key (empty for the two display keys).
QStringList itemsOf(const QString& key);
// Every governed menu item.
QStringList governedItems();
// The keys held by an operator (rows of quanxian).
QSet<QString> granted(Database& db, const QString& operatorName);
enum class SaveResult { Saved, NoOperator, Administrator };
// Replaces the operator's rows by the given keys, in one transaction. An empty name
// and the administrator are refused and nothing is written.
SaveResult save(Database& db, const QString& operatorName, const QStringList& keys);

inline const QString kShowProfit = QStringLiteral("显示销售利润");
inline const QString kShowStockPrice = QStringLiteral("显示库存价格");

}  // namespace Permissions
