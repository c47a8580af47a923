#pragma once
#include "base/Mode.h"
#include "basic/Choosing.h"

#include <QString>
#include <optional>

// The four one-column code lists: warehouses, brands, colours, configurations.
enum class CodeKind { Ck, Pp, Ys, Pz };

// Who opened a code list: the main menu (maintenance) or a window that picks a value.
enum class CodeMode { Main, Cgmx, Xgkc };
QString modeText(CodeMode mode);

// One member of the family: its table (the name column has the table's name) and word.
struct CodeListMember {
    CodeKind kind;
    QString table;     // ck, pp, ys, pz; also the name column
    QString caption;   // "仓库设置"
    QString word;      // "仓库"
    QString menuItem;  // N201

    QString queryName() const { return QStringLiteral("AQ") + table + u'1'; }
    QString sourceName() const { return QStringLiteral("DS") + table + u'1'; }
    QString selectSql() const { return QStringLiteral("SELECT * FROM ") + table + QStringLiteral("\norder by id"); }
    QString dialogCaption(Mode mode) const { return modeText(mode) + word; }
    QString emptyName() const { return word + QStringLiteral("不可为空！"); }
    QString duplicateName() const { return word + QStringLiteral("不可重复！"); }
    QString nothingToChoose() const { return QStringLiteral("没有") + word + QStringLiteral("可选择！"); }
    QString nothingToEdit() const { return QStringLiteral("没有") + word + QStringLiteral("可修改！"); }
    QString nothingToDelete() const { return QStringLiteral("没有") + word + QStringLiteral("可删除！"); }
    QString deleteQuestion() const { return QStringLiteral("确定要删除此") + word + QStringLiteral("么？"); }

    // How "选择" writes into the caller's field in a mode; none when the member is not
    // chosen in that mode (the list then closes without writing).
    std::optional<WriteMode> writeFor(CodeMode mode) const;
};

const CodeListMember& codeList(CodeKind kind);
