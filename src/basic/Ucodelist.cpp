/*
 * Implements the code list window and its add and edit dialog for one CodeListMember. The list
 * shows a single column, the member's value, refreshed each time it is shown. "选择" writes into the
 * caller's field by the member's rule for the mode. "新增" and the menu's "修改" run the member's
 * editor on the same query, and "删除" deletes the current row after confirmation. The editor
 * refuses an empty name or one the table already holds.
 */
#include "basic/Ucodelist.h"

#include "basic/BasicData.h"
#include "data/TDM1.h"
#include "tools/GuiButtons.h"
#include "tools/GuiDBGrid.h"
#include "base/GuiKeys.h"
#include "base/GuiMsg.h"
#include "data/GuiGuard.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

TFcodeList::TFcodeList(CodeKind kind, QWidget* parent)
    : TPickDialog(codeList(kind).queryName(), codeList(kind).sourceName(),
                  {{codeList(kind).table, codeList(kind).word, 250}}, parent),
      member_(codeList(kind))
{
    setObjectName(QStringLiteral("F") + member_.table + u'1');
    setWindowTitle(member_.caption);

    xuan = namedButton(QStringLiteral("xuan"), QStringLiteral("选择"), this);
    xin = namedButton(QStringLiteral("xin"), QStringLiteral("新增"), this);
    chu = namedButton(QStringLiteral("chu"), QStringLiteral("删除"), this);
    guan = namedButton(QStringLiteral("guan"), QStringLiteral("关闭"), this);
    makeGrid();  // after the buttons: the focus starts on "选择"

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    N1 = PopupMenu1->addAction(QStringLiteral("修改"));
    N1->setObjectName(QStringLiteral("N1"));
    N2 = PopupMenu1->addAction(QStringLiteral("删除"));
    N2->setObjectName(QStringLiteral("N2"));
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The click point arrives in viewport coordinates and is mapped to the screen so the menu
    // opens under the pointer.
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(at)); });

    auto* top = new QHBoxLayout;
    for (auto* b : {xuan, xin, chu, guan}) top->addWidget(b);
    top->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(DBGrid1);
    setFixedSize(320, 420);

    Guard::onClick(xuan, this, [this] { xuanClick(); });
    Guard::onClick(xin, this, [this] { xinClick(); });
    Guard::onClick(chu, this, [this] { chuClick(); });
    connect(guan, &QPushButton::clicked, this, &QDialog::reject);
    Guard::onTrigger(N1, this, [this] { N1Click(); });
    // The menu's "删除" shares chuClick with the button, so it asks the same confirmation.
    Guard::onTrigger(N2, this, [this] { chuClick(); });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, xuan, &QPushButton::click);
    Keys::enterClicks(DBGrid1, xuan);
    Keys::escClicks(this, guan);
}

void TFcodeList::setMode(CodeMode mode, QLineEdit* target)
{
    mode_ = mode;
    setModeText(modeText(mode), target);
}

void TFcodeList::FormShow()
{
    // The SQL is set and the query reopened on every show, so the list reflects edits made
    // elsewhere.
    AQ->setSQL(member_.selectSql());
    AQ->open();
}

void TFcodeList::xuanClick()
{
    // In mode Main choosing is refused with a message and the window stays open; with no mode set
    // the call goes on.
    if (mode_ == CodeMode::Main) {
        Msg::info(QStringLiteral("此状态下，不可选择！"));
        return;
    }
    if (AQ->isEmpty()) {
        Msg::warn(member_.nothingToChoose());
        return;
    }
    // writeFor yields no rule for a mode that does not write; with a rule, applyChoice combines
    // the field's current text with the current row's value, and the window is accepted either
    // way.
    if (const auto how = mode_ ? member_.writeFor(*mode_) : std::nullopt; how && target())
        target()->setText(applyChoice(*how, target()->text(), AQ->text(member_.table)));
    accept();
}

void TFcodeList::xinClick()
{
    // The editor receives the list's own query, so a new row is appended to it.
    runEditor([this](TFtjcode* d) { d->openOn(AQ, Mode::Add); });
}

void TFcodeList::N1Click()
{
    if (AQ->isEmpty()) {
        Msg::warn(member_.nothingToEdit());
        return;
    }
    runEditor([this](TFtjcode* d) { d->openOn(AQ, Mode::Edit); });
}

void TFcodeList::chuClick()
{
    if (AQ->isEmpty()) {
        Msg::warn(member_.nothingToDelete());
        return;
    }
    if (!Msg::okCancel(member_.deleteQuestion())) return;
    AQ->deleteRecord();
    // DM1 is told of the member's table only after a confirmed delete.
    DM1->notifyChanged({member_.table});
}

TFtjcode::TFtjcode(CodeKind kind, QWidget* parent) : TEditDialog(parent), member_(codeList(kind))
{
    setObjectName(QStringLiteral("Ftj") + member_.table + u'1');
    Edit1 = addEdit(QStringLiteral("Edit1"), member_.word, member_.table);
    require(Edit1, member_.emptyName());
    const QString table = member_.table;
    // The name is checked in the column named like the table; the table name is copied into the
    // check by value.
    unique(
        Edit1, [table](const QString& name) { return Basic::nameTaken(DM1->ADOC1, table, table, name); },
        member_.duplicateName());
    // Called after the required and unique rules are attached to Edit1.
    finish();
}

void TFtjcode::openOn(Dataset* list, Mode mode)
{
    setTarget(list);
    // The mode sets the caption through the member, so Add and Edit dialogs differ only in their
    // caption and in what setMode does.
    setMode(mode, member_.dialogCaption(mode));
}
