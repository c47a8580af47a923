/*
 * Builds and runs the trade document window and defines the small DocumentControls helpers its
 * parts share. The constructor creates the line query and its source first. It then builds the
 * header grid, line grid, entry row, totals and buttons, and wires clicks, amount rules, Enter
 * chains and session exit. On first show, showEvent centres the frame and starts a new document
 * inside Guard::opening. A failure there marks the window abandoned so its later close does
 * nothing to the lines. keyPressEvent routes unmodified F5 to F12 and Escape to the matching
 * buttons. replaceRemark can swap the remark edit for another control, whose getter and setter
 * remarkText and setRemarkText then use.
 */
#include "documents/GuiDocumentWindow.h"

#include "base/Amounts.h"
#include "basic/Ughs2.h"
#include "basic/Ukh2.h"
#include "basic/Uyg2.h"
#include "data/DataSource.h"
#include "data/TDM1.h"
#include "documents/GuiDocumentControls.h"
#include "tools/GuiButtons.h"
#include "tools/GuiDBGrid.h"
#include "data/GuiGuard.h"
#include "base/GuiKeys.h"
#include "base/Session.h"

#include <QAction>
#include <QDateEdit>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace DocumentControls {

// The edit is parented to the given widget, which owns it.
QLineEdit* makeEdit(QWidget* parent, const QString& name, bool readOnly)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(readOnly);
    return e;
}

// The quantity, price and amount columns take the kind's field names, so one grid layout serves
// every kind. Price and amount show two decimals.
QVector<GridColumn> lineColumns(const DocumentKind& kind)
{
    return {{QStringLiteral("ck"), QStringLiteral("仓库"), 80},
            {QStringLiteral("pp"), QStringLiteral("品牌型号"), 150},
            {QStringLiteral("txm"), QStringLiteral("串码"), 140},
            {QStringLiteral("dw"), QStringLiteral("单位"), 44},
            {kind.qty, QStringLiteral("数量"), 44, true, -1, Qt::AlignRight},
            {kind.price, QStringLiteral("单价"), 76, true, 2},
            {kind.amount, QStringLiteral("金额"), 84, true, 2}};
}

QLabel* caption(QWidget* parent, const QString& text, QWidget* buddy)
{
    auto* l = new QLabel(text, parent);
    l->setBuddy(buddy);
    return l;
}

// Zero margins and spacing of 1 keep the edit and its button looking like one cell.
QWidget* withButton(QWidget* parent, QLineEdit* edit, QToolButton* button)
{
    auto* box = new QWidget(parent);
    auto* h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(1);
    h->addWidget(edit);
    h->addWidget(button);
    return box;
}

// Writes only when the text differs, so an edit that already shows the text is left alone.
void setIfDifferent(QLineEdit* e, const QString& text)
{
    if (e->text() != text) e->setText(text);
}

}  // namespace DocumentControls

using namespace DocumentControls;

namespace {}  // namespace

// kind_ is initialized from documentKind(k) before the body runs, and everything below reads it.
TFdocument::TFdocument(DocKind k, QWidget* parent) : QWidget(parent), kind_(documentKind(k))
{
    Guard::watch(this);
    // The object name is the kind's window class without its first character.
    setObjectName(kind_.windowClass.mid(1));
    setWindowTitle(kind_.caption(mode_));
    // lines_ and linesSource_ must exist before buildLines, which gives the source its columns and
    // attaches the grid to it.
    lines_ = DM1->query(kind_.lineQuery, this);
    linesSource_ = new DataSource(lines_, this);
    linesSource_->setObjectName(QStringLiteral("DS") + kind_.lineQuery.mid(2));

    auto* top = new QHBoxLayout(this);
    top->setContentsMargins(8, 8, 8, 8);
    auto* left = new QVBoxLayout;
    headerGrid_ = new QGridLayout;
    buildHeader(headerGrid_);
    left->addLayout(headerGrid_);
    buildLines();
    left->addWidget(DBGrid1, 1);

    auto* bottom = new QHBoxLayout;
    // hjsl and hjje are read-only and unfocusable because totals_ writes them, never the user.
    hjsl = makeEdit(this, QStringLiteral("hjsl"), true);
    hjje = makeEdit(this, QStringLiteral("hjje"), true);
    for (QLineEdit* e : {hjsl, hjje}) {
        e->setFrame(false);
        e->setFocusPolicy(Qt::NoFocus);
        e->setFixedWidth(70);
        e->setStyleSheet(QStringLiteral("background: transparent; font-weight: bold;"));
    }
    // The total shows whole up to the money limit.
    QFont bold = hjje->font();
    bold.setBold(true);
    // The widest total is the negative money limit, so hjje is wide enough for it plus 8 pixels,
    // and never narrower than 70.
    const QString widest = (Money() - Amounts::kLimit).toString();
    hjje->setFixedWidth(std::max(70, QFontMetrics(bold).horizontalAdvance(widest) + 8));
    bottom->addWidget(caption(this, QStringLiteral("总数量:"), hjsl));
    bottom->addWidget(hjsl);
    bottom->addWidget(caption(this, QStringLiteral("总金额:"), hjje));
    bottom->addWidget(hjje);
    bottom->addStretch(1);
    // Kinds without an entry row have room for the longer button captions.
    const bool longCaptions = !kind_.hasEntryRow;
    SB1 = namedButton(QStringLiteral("SB1"), longCaptions ? QStringLiteral("F10新增明细") : QStringLiteral("F10"), this,
                      QStringLiteral("新增明细"));
    SB2 = namedButton(QStringLiteral("SB2"), longCaptions ? QStringLiteral("F11删除明细") : QStringLiteral("F11"), this,
                      QStringLiteral("删除明细"));
    SB3 = namedButton(QStringLiteral("SB3"), longCaptions ? QStringLiteral("F12修改明细") : QStringLiteral("F12"), this,
                      QStringLiteral("修改明细"));
    for (QPushButton* b : {SB1, SB2, SB3}) {
        b->setFocusPolicy(Qt::NoFocus);
        bottom->addWidget(b);
    }
    // The entry row, where the kind has one, stands on its own line above the totals.
    entryLayout_ = new QHBoxLayout;
    left->addLayout(entryLayout_);
    left->addLayout(bottom);
    if (kind_.hasEntryRow) buildEntryRow();
    top->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    buildButtons(right);
    top->addLayout(right);

    Guard::onClick(SB1, this, [this] { addLine(); });
    Guard::onClick(SB2, this, [this] { SB2Click(); });
    Guard::onClick(SB3, this, [this] { SB3Click(); });
    connect(dh, &QLineEdit::textChanged, this, &TFdocument::dhChange);
    // wireAmountRules connects yhe, hjje, due and paid, so it must come after buildHeader and the
    // total edits are created.
    wireAmountRules();
    wireKeys();
    // Abandoning on session exit goes through abandonOnce, so the later close does not repeat it.
    connect(&Session::instance(), &Session::exiting, this, &TFdocument::abandonOnce);
    setFixedSize(812, 523);
}

TFdocument::~TFdocument()
{
    // A destructor must not let an exception escape, so any failure from abandonOnce is swallowed
    // here.
    try {
        abandonOnce();
    } catch (...) {
        // The connection is gone; the next window of the kind restores its lines.
    }
}

void TFdocument::buildHeader(QGridLayout* g)
{
    // dh, jsr and party are read-only. The number comes from setNextNumber and the other two from
    // their choosers.
    dh = makeEdit(this, QStringLiteral("dh"), true);
    DateTimePicker1 = new QDateEdit(this);
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker1->setCalendarPopup(true);
    DateTimePicker1->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    jsr = makeEdit(this, QStringLiteral("jsr"), true);
    SpeedButton1 = choiceButton(QStringLiteral("SpeedButton1"), this, QStringLiteral("选择经办人"));
    party = makeEdit(this, kind_.party, true);
    SpeedButton2 = choiceButton(QStringLiteral("SpeedButton2"), this, kind_.choosePartyHint());
    yhe = makeEdit(this, QStringLiteral("yhe"));
    yhe->setToolTip(QStringLiteral("抹零额不可大于总金额"));
    // due is read-only because updateDue computes it from the total and the write-off. yhe and
    // paid are the amounts that can be typed.
    due = makeEdit(this, kind_.due, true);
    paid = makeEdit(this, kind_.paid);
    paid->setToolTip(kind_.paidHint());
    bz = makeEdit(this, QStringLiteral("bz"));
    remarkControl_ = bz;

    // Two rows of four caption/control pairs. Stretch goes only to the control columns 1, 3, 5 and
    // 7.
    g->addWidget(caption(this, QStringLiteral("单号"), dh), 0, 0);
    g->addWidget(dh, 0, 1);
    g->addWidget(caption(this, QStringLiteral("日期"), DateTimePicker1), 0, 2);
    g->addWidget(DateTimePicker1, 0, 3);
    g->addWidget(caption(this, QStringLiteral("经办人"), jsr), 0, 4);
    g->addWidget(withButton(this, jsr, SpeedButton1), 0, 5);
    g->addWidget(caption(this, kind_.partyCaption, party), 0, 6);
    g->addWidget(withButton(this, party, SpeedButton2), 0, 7);
    g->addWidget(caption(this, QStringLiteral("抹零额"), yhe), 1, 0);
    g->addWidget(yhe, 1, 1);
    g->addWidget(caption(this, kind_.dueCaption, due), 1, 2);
    g->addWidget(due, 1, 3);
    g->addWidget(caption(this, kind_.paidCaption, paid), 1, 4);
    g->addWidget(paid, 1, 5);
    g->addWidget(caption(this, kind_.remarkCaption, bz), 1, 6);
    g->addWidget(bz, 1, 7);
    g->setColumnStretch(1, 3);
    g->setColumnStretch(3, 2);
    g->setColumnStretch(5, 2);
    g->setColumnStretch(7, 3);
    Guard::onClick(SpeedButton1, this, [this] { chooseEmployee(); });
    Guard::onClick(SpeedButton2, this, [this] { chooseParty(); });
    // Double-clicking a read-only edit opens its chooser through the button's guarded click.
    Keys::onDoubleClick(jsr, [this] { SpeedButton1->click(); });
    Keys::onDoubleClick(party, [this] { SpeedButton2->click(); });
}

void TFdocument::buildButtons(QLayout* into)
{
    auto* box = new QFrame(this);
    box->setFrameShape(QFrame::StyledPanel);
    auto* v = new QVBoxLayout(box);
    ztbj = new QLabel(modeText(mode_), box);
    ztbj->setObjectName(QStringLiteral("ztbj"));
    Label1 = new QLabel(kind_.name, box);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont big = Label1->font();
    big.setPointSize(big.pointSize() + 3);
    big.setBold(true);
    Label1->setFont(big);
    // shbj is created with the held-state text, shown in red.
    shbj = new QLabel(States::kHeld, box);
    shbj->setObjectName(QStringLiteral("shbj"));
    shbj->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    for (QLabel* l : {ztbj, Label1, shbj}) {
        l->setAlignment(Qt::AlignCenter);
        v->addWidget(l);
    }
    into->addWidget(box);

    auto* group = new QGroupBox(this);
    auto* g = new QVBoxLayout(group);
    BB1 = namedButton(QStringLiteral("BB1"), QStringLiteral("开单-F5"), group, QStringLiteral("新增单据"));
    BB2 = namedButton(QStringLiteral("BB2"), QStringLiteral("取单-F6"), group, QStringLiteral("打开挂单"));
    BB3 = namedButton(QStringLiteral("BB3"), QStringLiteral("打印-F7"), group, QStringLiteral("打印单据"));
    BB4 = namedButton(QStringLiteral("BB4"), QStringLiteral("结单-F8"), group,
                      QStringLiteral("正式保存并审核，收款，过帐"));
    BB5 = namedButton(QStringLiteral("BB5"), QStringLiteral("挂单-F9"), group,
                      QStringLiteral("临时保存不审核，不收款，不过帐"));
    BB6 = namedButton(QStringLiteral("BB6"), QStringLiteral("关闭-ESC"), group);
    // newButton and shenhe are hidden but still wired: one starts a new document, the other posts
    // like BB4.
    newButton = namedButton(QStringLiteral("new"), QStringLiteral("新开单"), group);
    shenhe = namedButton(QStringLiteral("shenhe"), QStringLiteral("审核"), group);
    for (QPushButton* b : {BB1, BB2, BB3, BB4, BB5, BB6}) {
        b->setMinimumHeight(34);
        g->addWidget(b);
    }
    newButton->hide();
    shenhe->hide();
    into->addWidget(group);
    // The cast relies on into being a QVBoxLayout, which the constructor passes.
    static_cast<QVBoxLayout*>(into)->addStretch();

    Guard::onClick(newButton, this, [this] { newClick(); });
    Guard::onClick(BB1, this, [this] { BB1Click(); });
    Guard::onClick(BB2, this, [this] { BB2Click(); });
    Guard::onClick(BB3, this, [this] { BB3Click(); });
    Guard::onClick(BB4, this, [this] { save(SaveKind::Post); });
    Guard::onClick(BB5, this, [this] { save(SaveKind::Hold); });
    Guard::onClick(shenhe, this, [this] { save(SaveKind::Post); });
    Guard::onClick(BB6, this, [this] { closeWindow(); });
}

void TFdocument::buildLines()
{
    // The columns are set on the source before the grid is attached to it.
    linesSource_->setColumns(lineColumns(kind_));
    DBGrid1 = new TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setToolTip(QStringLiteral("双点列表可修改明细"));
    DBGrid1->setDataSource(linesSource_);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    PM1 = new QMenu(this);
    PM1->setObjectName(QStringLiteral("PM1"));
    QAction* del = PM1->addAction(QStringLiteral("删除明细"));
    del->setObjectName(QStringLiteral("N1"));
    // The context menu's delete and a double-click both click SB2 or SB3, so they go through the
    // same guarded handlers and checks.
    connect(del, &QAction::triggered, this, [this] { SB2->click(); });
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PM1->popup(DBGrid1->viewport()->mapToGlobal(at)); });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { SB3->click(); });
}

// F5-F12 and Escape reach the window from any of its controls that does not use them.
void TFdocument::keyPressEvent(QKeyEvent* e)
{
    // Each pair maps one key to the button it clicks, matching the captions on the buttons.
    const std::pair<int, QPushButton*> keys[] = {{Qt::Key_F5, BB1},  {Qt::Key_F6, BB2},  {Qt::Key_F7, BB3},
                                                 {Qt::Key_F8, BB4},  {Qt::Key_F9, BB5},  {Qt::Key_F10, SB1},
                                                 {Qt::Key_F11, SB2}, {Qt::Key_F12, SB3}, {Qt::Key_Escape, BB6}};
    for (auto [key, button] : keys) {
        // Only the bare key counts, so combinations like Shift+F5 fall through to QWidget.
        if (e->key() != key || e->modifiers() != Qt::NoModifier) continue;
        // A matched key is consumed even when its button is disabled.
        if (button->isEnabled()) button->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TFdocument::wireKeys()
{
    // Enter moves from the number or date to jsr. On an empty jsr it opens the employee chooser;
    // otherwise it moves on to the party.
    Keys::enterRuns(dh, [this] { jsr->setFocus(); });
    Keys::enterRuns(DateTimePicker1, [this] { jsr->setFocus(); });
    Keys::enterRuns(jsr, [this] {
        if (jsr->text().trimmed().isEmpty())
            SpeedButton1->click();
        else
            party->setFocus();
    });
    // Enter on an amount goes to remarkControl_, which may be a control installed by
    // replaceRemark.
    for (QLineEdit* e : {yhe, due, paid}) Keys::enterRuns(e, [this] { remarkControl_->setFocus(); });
}

void TFdocument::setMode(Mode mode)
{
    // The title and ztbj both follow the mode, so setMode is the one place to change it.
    mode_ = mode;
    setWindowTitle(kind_.caption(mode));
    ztbj->setText(modeText(mode));
}

// Once replaceRemark has run, the remark comes from the installed getter and no longer from the
// hidden bz.
QString TFdocument::remarkText() const { return getRemark_ ? getRemark_() : bz->text(); }

void TFdocument::setRemarkText(const QString& text)
{
    if (setRemark_)
        setRemark_(text);
    else
        bz->setText(text);
}

void TFdocument::replaceRemark(QWidget* control, std::function<QString()> get, std::function<void(const QString&)> set)
{
    // Finds bz's grid cell, for example row 1 and column 7. The control is placed in that same
    // cell, and the caption at column 6 is given the control as its buddy.
    const int at = headerGrid_->indexOf(bz);
    int row, col, rs, cs;
    headerGrid_->getItemPosition(at, &row, &col, &rs, &cs);
    bz->hide();
    // The control takes bz's place in the Tab order.
    setTabOrder(bz, control);  // it takes the remark's place in the Tab order too
    remarkControl_ = control;
    headerGrid_->addWidget(control, row, col);
    if (auto* label = qobject_cast<QLabel*>(headerGrid_->itemAtPosition(row, col - 1)->widget()))
        label->setBuddy(control);
    getRemark_ = std::move(get);
    setRemark_ = std::move(set);
}

void TFdocument::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // The frame placement and the opening of a new document run only on the first show.
    if (shownOnce_) return;
    shownOnce_ = true;
    placeFrame();
    // A window that cannot reach its lines closes without a number: it posts nothing,
    // and its closing leaves the file alone.
    const bool opened = Guard::opening(this, [this] {
        // Lines left half-way by a run that ended without closing its window.
        Documents::abandon(DM1->ADOC1, kind_);
        newClick();
    });
    // A failed opening sets abandoned_, so abandonOnce does nothing when the window closes.
    if (!opened) abandoned_ = true;
}

// A fixed frame (no maximize button) centred in the main window's child area.
void TFdocument::placeFrame()
{
    // Acts only when the window sits in a QMdiSubWindow inside an area. Otherwise the frame is
    // left as it is.
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!sub || !sub->mdiArea()) return;
    // These flags leave out the maximize button, so the fixed-size window cannot be maximized.
    sub->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                        Qt::WindowCloseButtonHint);
    const QSize area = sub->mdiArea()->viewport()->size();
    // Centred and clamped at 0. For example, an 800×600 viewport with a 700×560 frame gives (50,
    // 20), and a frame larger than the viewport sits at the top-left.
    sub->move(std::max(0, (area.width() - sub->width()) / 2), std::max(0, (area.height() - sub->height()) / 2));
}

ChoiceMode TFdocument::choiceMode() const
{
    // Each of the first three kinds has its own mode. A sales return breaks out to the shared
    // Tjxt.
    switch (kind_.id) {
    case DocKind::Purchase: return ChoiceMode::Tjcg;
    case DocKind::PurchaseReturn: return ChoiceMode::Tjct;
    case DocKind::Sales: return ChoiceMode::Tjxs;
    case DocKind::SalesReturn: break;
    }
    return ChoiceMode::Tjxt;
}

void TFdocument::chooseEmployee() { openChoice(Fyg2, this, choiceMode(), jsr); }

void TFdocument::chooseParty()
{
    // Party "ghs" opens Fghs2, and every other party opens Fkh2. Both choosers write into the
    // party edit.
    if (kind_.party == QLatin1String("ghs"))
        openChoice(Fghs2, this, choiceMode(), party);
    else
        openChoice(Fkh2, this, choiceMode(), party);
}
