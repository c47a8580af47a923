#include "basic/GuiBasicList.h"

#include "data/TDM1.h"
#include "tools/GuiChild.h"
#include "tools/GuiKeys.h"
#include "tools/GuiMsg.h"

#include <QToolButton>

TBasicList::TBasicList(const Basic::ListSpec& spec, QWidget* parent) : TListWindow(parent), spec_(spec)
{
    setUp(spec.caption, spec.query, spec.columns, spec.table);
    addCounter();
    SB33 = addButton(QStringLiteral("SB33"), QStringLiteral("导入"), [this] { SB33Click(); });
    SB44 = addButton(QStringLiteral("SB44"), QStringLiteral("新增"), [this] { SB44Click(); });
    SB55 = addButton(QStringLiteral("SB55"), QStringLiteral("修改"), [this] { SB55Click(); });
    SB66 = addButton(QStringLiteral("SB66"), QStringLiteral("删除"), [this] { SB66Click(); });
    SB77 = addButton(QStringLiteral("SB77"), QStringLiteral("查询"), [this] { SB77Click(); });
    SB88 = addButton(QStringLiteral("SB88"), QStringLiteral("打印"), [this] { SB88Click(); });
    SB99 = addButton(QStringLiteral("SB99"), QStringLiteral("导出"), [this] { SB99Click(); });
    SB100 = addButton(QStringLiteral("SB100"), QStringLiteral("关闭"), [this] { SB100Click(); });
    addPopupItem(spec.popupItem, QStringLiteral("删除"), [this] { SB66Click(); });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { SB55Click(); });
    gridEnterAsTab();
    Keys::escClicks(this, SB100);
    fitToColumns();
}

void TBasicList::showEvent(QShowEvent* e)
{
    TListWindow::showEvent(e);
    if (opened_) return;
    opened_ = true;
    openQuery(spec_.openingSql());
}

// The import dialog is not part of the program yet: the button only checks the list.
void TBasicList::SB33Click()
{
    if (!guardOpen()) return;
}

// New rows show in the grid as they are added; the counter waits for the next query.
void TBasicList::SB44Click()
{
    ownChange([this] { openEditor(QStringLiteral("新增")); });
}

void TBasicList::SB55Click()
{
    if (!guardOpen()) return;
    if (dataset()->isEmpty()) {
        Msg::warn(spec_.noRowToEdit());
        return;
    }
    ownChange([this] { openEditor(QStringLiteral("修改")); });
}

void TBasicList::SB66Click()
{
    if (!guardOpen()) return;
    if (dataset()->isEmpty()) {
        Msg::warn(spec_.noRowToDelete());
        return;
    }
    if (!Msg::okCancel(spec_.deleteQuestion())) return;
    ownChange([this] {
        dataset()->deleteRecord();
        DM1->notifyChanged({spec_.table});
    });
    updateCounter();
}

void TBasicList::SB77Click() { openConditions(); }

void TBasicList::SB88Click()
{
    if (!guardOpen()) return;
}

void TBasicList::SB99Click() { exportGrid(); }

void TBasicList::SB100Click() { Child::close(this); }
