/*
 * Assembles the shared basic-data list window. Buttons, the pop-up, the double click and the keys
 * are wired to four click handlers, and the concrete list supplies the editor and the print
 * layout. Import, add and edit run inside ownChange, and the query opens only when the window is
 * first shown.
 */
#include "basic/GuiBasicList.h"

#include "basic/Udr1.h"
#include "tools/GuiChild.h"
#include "base/GuiKeys.h"

#include <QToolButton>

TBasicList::TBasicList(const Basic::ListInfo& info, QWidget* parent) : TQueryList(parent), info_(info)
{
    setUp(info.caption, info.query, info.columns, info.table);
    addCounter();
    SB33 = addButton(QStringLiteral("SB33"), QStringLiteral("导入"), [this] { SB33Click(); });
    SB44 = addButton(QStringLiteral("SB44"), QStringLiteral("新增"), [this] { SB44Click(); });
    SB55 = addButton(QStringLiteral("SB55"), QStringLiteral("修改"), [this] { SB55Click(); });
    SB66 = addButton(QStringLiteral("SB66"), QStringLiteral("删除"), [this] { SB66Click(); });
    addQueryButtons();
    addPopupItem(info.popupItem, QStringLiteral("删除"), [this] { SB66Click(); });
    // A double click goes through the same no-row check as 修改.
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { SB55Click(); });
    gridEnterAsTab();
    Keys::escClicks(this, SB100);
    fitToColumns();
}

void TBasicList::openAtFirstShow() { openQuery(info_.openingSql()); }

// The import dialog reopens the list with every row of the table afterwards.
void TBasicList::SB33Click()
{
    if (!guardOpen()) return;
    ownChange([this] { showModal(Fdr1, this, [this](TFdr1* d) { d->setTarget(info_.table, this); }); });
}

// New rows show in the grid as they are added; the counter waits for the next query.
void TBasicList::SB44Click()
{
    ownChange([this] { openEditor(Mode::Add); });
}

void TBasicList::SB55Click()
{
    // Edit and delete share the no-row check, each with its own warning text from the list's info.
    if (guardRows(info_.noRowToEdit())) ownChange([this] { openEditor(Mode::Edit); });
}

void TBasicList::SB66Click()
{
    if (guardRows(info_.noRowToDelete())) deleteCurrent(info_.deleteQuestion());
}

void TBasicList::SB88Click() { printList(printLayout(), info_.printTitle, info_.printColumns); }
