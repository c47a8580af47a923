#pragma once
#include "data/DataSource.h"

#include <QString>
#include <QStringList>
#include <QVector>

class Dataset;

// Who opened a choice dialog: the four document windows and the three finance entries.
enum class ChoiceMode { Tjcg, Tjct, Tjxs, Tjxt, Tjfkfx, Tjskfx, Tjszfx };
QString modeText(ChoiceMode mode);

// The three choice dialogs: suppliers, customers, employees.
enum class ChoiceKind { Ghs, Kh, Yg };

struct ChoiceDialogInfo {
    ChoiceKind kind;
    QString table;      // ghs, kh, yg
    QString nameField;  // mc, or xm for employees
    QString caption;    // "选择厂商资料"
    QString label;      // "录入厂商名称查询"
    QString word;       // "厂商"
    QVector<GridColumn> columns;
    QVector<ChoiceMode> modes;  // the callers this dialog writes to

    QString queryName() const { return QStringLiteral("AQ") + table + u'1'; }
    QString sourceName() const { return QStringLiteral("DS") + table + u'1'; }
    QString nothingToChoose() const { return QStringLiteral("没有") + word + QStringLiteral("可选择！"); }
    bool writesFor(ChoiceMode mode) const { return modes.contains(mode); }
};

const ChoiceDialogInfo& choiceDialog(ChoiceKind kind);

// Opens `query` on the rows whose name contains `filter` literally (as typed, not
// trimmed; empty lists every row), in the order of entry.
void openFiltered(Dataset& query, const ChoiceDialogInfo& info, const QString& filter);
