#include "documents/GuiDocumentWindow.h"

#include "basic/Ughs2.h"
#include "basic/Ukh2.h"
#include "basic/Uyg2.h"
#include "data/DataSource.h"
#include "data/TDM1.h"
#include "documents/DocumentLayout.h"
#include "documents/GuiHeldChooser.h"
#include "documents/GuiRefusal.h"
#include "documents/Udycgd1.h"
#include "base/Clock.h"
#include "base/GuiAmountEdit.h"
#include "tools/GuiChild.h"
#include "tools/GuiDBGrid.h"
#include "tools/GuiDbGuard.h"
#include "base/GuiKeys.h"
#include "base/GuiMsg.h"
#include "base/Session.h"

#include <QAction>
#include <QCloseEvent>
#include <QDateEdit>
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
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kNew = QStringLiteral("新增");
const QString kEdit = QStringLiteral("修改");

class FocusInFilter : public QObject {
    static bool regained(Qt::FocusReason r) { return r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason; }

public:
    FocusInFilter(QWidget* w, std::function<void()> action) : QObject(w), action_(std::move(action)) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        // The window getting the focus back (after a dialog or a menu) enters no control.
        if (e->type() == QEvent::FocusIn && !regained(static_cast<QFocusEvent*>(e)->reason())) action_();
        return false;
    }

private:
    std::function<void()> action_;
};

QLineEdit* makeEdit(QWidget* parent, const QString& name, bool readOnly = false)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(readOnly);
    return e;
}

QToolButton* makeChoiceButton(QWidget* parent, const QString& name, const QString& hint)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(QStringLiteral("…"));
    b->setToolTip(hint);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text, const QString& hint = {})
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    if (!hint.isEmpty()) b->setToolTip(hint);
    return b;
}

QLabel* caption(QWidget* parent, const QString& text, QWidget* buddy)
{
    auto* l = new QLabel(text, parent);
    l->setBuddy(buddy);
    return l;
}

// An edit beside its choice button, as one cell.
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

void setIfDifferent(QLineEdit* e, const QString& text)
{
    if (e->text() != text) e->setText(text);
}

}  // namespace

TFdocument::TFdocument(DocKind k, QWidget* parent) : QWidget(parent), kind_(documentKind(k))
{
    setObjectName(kind_.windowClass.mid(1));
    setWindowTitle(kind_.newCaption());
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
    hjsl = makeEdit(this, QStringLiteral("hjsl"), true);
    hjje = makeEdit(this, QStringLiteral("hjje"), true);
    for (QLineEdit* e : {hjsl, hjje}) {
        e->setFrame(false);
        e->setFocusPolicy(Qt::NoFocus);
        e->setFixedWidth(70);
        e->setStyleSheet(QStringLiteral("background: transparent; font-weight: bold;"));
    }
    bottom->addWidget(caption(this, QStringLiteral("总数量:"), hjsl));
    bottom->addWidget(hjsl);
    bottom->addWidget(caption(this, QStringLiteral("总金额:"), hjje));
    bottom->addWidget(hjje);
    bottom->addStretch(1);
    const bool longCaptions = !kind_.hasEntryRow;
    SB1 = makeButton(this, QStringLiteral("SB1"), longCaptions ? QStringLiteral("F10新增明细") : QStringLiteral("F10"),
                     QStringLiteral("新增明细"));
    SB2 = makeButton(this, QStringLiteral("SB2"), longCaptions ? QStringLiteral("F11删除明细") : QStringLiteral("F11"),
                     QStringLiteral("删除明细"));
    SB3 = makeButton(this, QStringLiteral("SB3"), longCaptions ? QStringLiteral("F12修改明细") : QStringLiteral("F12"),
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

    connect(SB1, &QPushButton::clicked, this, [this] { addLine(); });
    connect(SB2, &QPushButton::clicked, this, &TFdocument::SB2Click);
    connect(SB3, &QPushButton::clicked, this, &TFdocument::SB3Click);
    connect(dh, &QLineEdit::textChanged, this, &TFdocument::dhChange);
    wireAmountRules();
    wireKeys();
    connect(&Session::instance(), &Session::exiting, this, &TFdocument::abandonOnce);
    setFixedSize(812, 523);
}

TFdocument::~TFdocument()
{
    try {
        abandonOnce();
    } catch (...) {
        // The connection is gone; the next window of the kind restores its lines.
    }
}

void TFdocument::buildHeader(QGridLayout* g)
{
    dh = makeEdit(this, QStringLiteral("dh"), true);
    DateTimePicker1 = new QDateEdit(this);
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker1->setCalendarPopup(true);
    DateTimePicker1->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    jsr = makeEdit(this, QStringLiteral("jsr"), true);
    SpeedButton1 = makeChoiceButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("选择经办人"));
    party = makeEdit(this, kind_.party, true);
    SpeedButton2 = makeChoiceButton(this, QStringLiteral("SpeedButton2"), kind_.choosePartyHint());
    yhe = makeEdit(this, QStringLiteral("yhe"));
    yhe->setToolTip(QStringLiteral("抹零额不可大于总金额"));
    due = makeEdit(this, kind_.due, true);
    paid = makeEdit(this, kind_.paid);
    paid->setToolTip(kind_.paidHint());
    bz = makeEdit(this, QStringLiteral("bz"));
    remarkControl_ = bz;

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
    connect(SpeedButton1, &QToolButton::clicked, this, &TFdocument::chooseEmployee);
    connect(SpeedButton2, &QToolButton::clicked, this, &TFdocument::chooseParty);
    Keys::onDoubleClick(jsr, [this] { SpeedButton1->click(); });
    Keys::onDoubleClick(party, [this] { SpeedButton2->click(); });
}

void TFdocument::buildButtons(QLayout* into)
{
    auto* box = new QFrame(this);
    box->setFrameShape(QFrame::StyledPanel);
    auto* v = new QVBoxLayout(box);
    ztbj = new QLabel(kNew, box);
    ztbj->setObjectName(QStringLiteral("ztbj"));
    Label1 = new QLabel(kind_.name, box);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont big = Label1->font();
    big.setPointSize(big.pointSize() + 3);
    big.setBold(true);
    Label1->setFont(big);
    shbj = new QLabel(QStringLiteral("未审核"), box);
    shbj->setObjectName(QStringLiteral("shbj"));
    shbj->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    for (QLabel* l : {ztbj, Label1, shbj}) {
        l->setAlignment(Qt::AlignCenter);
        v->addWidget(l);
    }
    into->addWidget(box);

    auto* group = new QGroupBox(this);
    auto* g = new QVBoxLayout(group);
    BB1 = makeButton(group, QStringLiteral("BB1"), QStringLiteral("开单-F5"), QStringLiteral("新增单据"));
    BB2 = makeButton(group, QStringLiteral("BB2"), QStringLiteral("取单-F6"), QStringLiteral("打开挂单"));
    BB3 = makeButton(group, QStringLiteral("BB3"), QStringLiteral("打印-F7"), QStringLiteral("打印单据"));
    BB4 = makeButton(group, QStringLiteral("BB4"), QStringLiteral("结单-F8"), QStringLiteral("正式保存并审核，收款，过帐"));
    BB5 = makeButton(group, QStringLiteral("BB5"), QStringLiteral("挂单-F9"), QStringLiteral("临时保存不审核，不收款，不过帐"));
    BB6 = makeButton(group, QStringLiteral("BB6"), QStringLiteral("关闭-ESC"));
    newButton = makeButton(group, QStringLiteral("new"), QStringLiteral("新开单"));
    shenhe = makeButton(group, QStringLiteral("shenhe"), QStringLiteral("审核"));
    for (QPushButton* b : {BB1, BB2, BB3, BB4, BB5, BB6}) {
        b->setMinimumHeight(34);
        g->addWidget(b);
    }
    newButton->hide();
    shenhe->hide();
    into->addWidget(group);
    static_cast<QVBoxLayout*>(into)->addStretch();

    connect(newButton, &QPushButton::clicked, this, &TFdocument::newClick);
    connect(BB1, &QPushButton::clicked, this, &TFdocument::BB1Click);
    connect(BB2, &QPushButton::clicked, this, &TFdocument::BB2Click);
    connect(BB3, &QPushButton::clicked, this, &TFdocument::BB3Click);
    connect(BB4, &QPushButton::clicked, this, [this] { save(SaveKind::Post); });
    connect(BB5, &QPushButton::clicked, this, [this] { save(SaveKind::Hold); });
    connect(shenhe, &QPushButton::clicked, this, [this] { save(SaveKind::Post); });
    connect(BB6, &QPushButton::clicked, this, &TFdocument::closeWindow);
}

void TFdocument::buildLines()
{
    linesSource_->setColumns({{QStringLiteral("ck"), QStringLiteral("仓库"), 80},
                              {QStringLiteral("pp"), QStringLiteral("品牌型号"), 170},
                              {QStringLiteral("txm"), QStringLiteral("串码"), 140},
                              {QStringLiteral("dw"), QStringLiteral("单位"), 44},
                              {kind_.qty, QStringLiteral("数量"), 44},
                              {kind_.price, QStringLiteral("单价"), 76, true, 2},
                              {kind_.amount, QStringLiteral("金额"), 80, true, 2}});
    DBGrid1 = new TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setToolTip(QStringLiteral("双点列表可修改明细"));
    DBGrid1->setDataSource(linesSource_);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    PM1 = new QMenu(this);
    PM1->setObjectName(QStringLiteral("PM1"));
    QAction* del = PM1->addAction(QStringLiteral("删除明细"));
    del->setObjectName(QStringLiteral("N1"));
    connect(del, &QAction::triggered, this, [this] { SB2->click(); });
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PM1->popup(DBGrid1->viewport()->mapToGlobal(at)); });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { SB3->click(); });
}

void TFdocument::buildEntryRow()
{
    txm = makeEdit(this, QStringLiteral("txm"));
    txm->setToolTip(QStringLiteral("扫描串码"));
    SpeedButton3 = makeChoiceButton(this, QStringLiteral("SpeedButton3"), QStringLiteral("选择商品"));
    pp = makeEdit(this, QStringLiteral("pp"), true);
    ck = makeEdit(this, QStringLiteral("ck"), true);
    price = makeEdit(this, kind_.entryPrice);
    entryLayout_->addWidget(caption(this, QStringLiteral("串码"), txm));
    entryLayout_->addWidget(withButton(this, txm, SpeedButton3), 3);
    entryLayout_->addWidget(caption(this, QStringLiteral("品牌"), pp));
    entryLayout_->addWidget(pp, 3);
    entryLayout_->addWidget(caption(this, QStringLiteral("仓库"), ck));
    entryLayout_->addWidget(ck, 2);
    entryLayout_->addWidget(caption(this, QStringLiteral("单价"), price));
    entryLayout_->addWidget(price, 2);
    QLineEdit** hidden[] = {&dw, &jj, &xjpf, &xjls, &slt, &jet, &yspz, &bzsm};
    const char* names[] = {"dw", "jj", "xjpf", "xjls", "slt", "jet", "yspz", "bzsm"};
    for (int i = 0; i < 8; ++i) {
        *hidden[i] = makeEdit(this, QString::fromLatin1(names[i]));
        (*hidden[i])->hide();
    }
    connect(price, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t.isEmpty()) price->setText(QStringLiteral("0"));
    });
    AmountEdit::filterKeys(price);
    AmountEdit::onLeave(price, twoDecimals);
}

void TFdocument::wireAmountRules()
{
    connect(yhe, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t.isEmpty()) {
            yhe->setText(QStringLiteral("0"));
            return;
        }
        updateDue();
    });
    connect(hjje, &QLineEdit::textChanged, this, &TFdocument::updateDue);
    connect(due, &QLineEdit::textChanged, this, [this](const QString& t) { paid->setText(t); });
    connect(paid, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t.isEmpty()) paid->setText(QStringLiteral("0"));
    });
    for (QLineEdit* e : {yhe, paid}) {
        AmountEdit::filterKeys(e);
        AmountEdit::onLeave(e, twoDecimals);
    }
}

// The due follows the total and the write-off, each as saved (in cents), so that the
// saved header keeps due = total - write-off. A text that is no amount counts 0 here
// and is refused by the save.
void TFdocument::updateDue()
{
    const Money total = Money::parse(hjje->text()).value_or(Money()).roundedToCents();
    const Money off = Money::parse(yhe->text()).value_or(Money()).roundedToCents();
    due->setText((total - off).toPlainString());
}

// F5-F12 and Escape reach the window from any of its controls that does not use them.
void TFdocument::keyPressEvent(QKeyEvent* e)
{
    const std::pair<int, QPushButton*> keys[] = {{Qt::Key_F5, BB1},      {Qt::Key_F6, BB2},  {Qt::Key_F7, BB3},
                                                 {Qt::Key_F8, BB4},      {Qt::Key_F9, BB5},  {Qt::Key_F10, SB1},
                                                 {Qt::Key_F11, SB2},     {Qt::Key_F12, SB3}, {Qt::Key_Escape, BB6}};
    for (auto [key, button] : keys) {
        if (e->key() != key || e->modifiers() != Qt::NoModifier) continue;
        if (button->isEnabled()) button->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TFdocument::wireKeys()
{
    Keys::enterRuns(dh, [this] { jsr->setFocus(); });
    Keys::enterRuns(DateTimePicker1, [this] { jsr->setFocus(); });
    Keys::enterRuns(jsr, [this] {
        if (jsr->text().trimmed().isEmpty()) SpeedButton1->click();
        else party->setFocus();
    });
    for (QLineEdit* e : {yhe, due, paid}) Keys::enterRuns(e, [this] { remarkControl_->setFocus(); });
}

DocMode TFdocument::mode() const { return ztbj->text() == kEdit ? DocMode::Edit : DocMode::New; }

QString TFdocument::remarkText() const { return getRemark_ ? getRemark_() : bz->text(); }

void TFdocument::setRemarkText(const QString& text)
{
    if (setRemark_) setRemark_(text);
    else bz->setText(text);
}

void TFdocument::replaceRemark(QWidget* control, std::function<QString()> get, std::function<void(const QString&)> set)
{
    const int at = headerGrid_->indexOf(bz);
    int row, col, rs, cs;
    headerGrid_->getItemPosition(at, &row, &col, &rs, &cs);
    bz->hide();
    remarkControl_ = control;
    headerGrid_->addWidget(control, row, col);
    if (auto* label = qobject_cast<QLabel*>(headerGrid_->itemAtPosition(row, col - 1)->widget())) label->setBuddy(control);
    getRemark_ = std::move(get);
    setRemark_ = std::move(set);
}

DocumentHeader TFdocument::header() const
{
    DocumentHeader h;
    h.dh = dh->text();
    h.rq = DateTimePicker1->date().toString(Qt::ISODate);
    h.party = party->text();
    h.jsr = jsr->text();
    h.bz = remarkText();
    h.yhe = yhe->text();
    h.due = due->text();
    h.paid = paid->text();
    h.hjsl = hjsl->text();
    h.hjje = hjje->text();
    return h;
}

void TFdocument::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (shownOnce_) return;
    shownOnce_ = true;
    placeFrame();
    // A window that cannot reach its lines closes without a number: it posts nothing,
    // and its closing leaves the file alone.
    const bool opened = DbGuard::opening(this, [this] {
        // Lines left half-way by a run that ended without closing its window.
        Documents::abandon(DM1->ADOC1, kind_);
        newClick();
    });
    if (!opened) abandoned_ = true;
}

// A fixed frame (no maximize button) centred in the main window's child area.
void TFdocument::placeFrame()
{
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!sub || !sub->mdiArea()) return;
    sub->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                        Qt::WindowCloseButtonHint);
    const QSize area = sub->mdiArea()->viewport()->size();
    sub->move(std::max(0, (area.width() - sub->width()) / 2), std::max(0, (area.height() - sub->height()) / 2));
}

// Algorithms of a new document: caption, mode, today, empty header, the next number.
void TFdocument::newClick()
{
    jsr->setFocus();
    setWindowTitle(kind_.newCaption());
    ztbj->setText(kNew);
    DateTimePicker1->setDate(Clock::today());
    jsr->clear();
    party->clear();
    setRemarkText(newRemark());
    for (QLineEdit* e : {yhe, due, paid, hjsl, hjje}) e->setText(QStringLiteral("0"));
    if (kind_.hasEntryRow) clearEntryRow();
    setNextNumber(Documents::lastNumberOfDay(DM1->ADOC1, kind_, Clock::today()));
}

// dh := the number after `previous` (the grid follows); at the daily limit the window
// warns and closes.
bool TFdocument::setNextNumber(const QString& previous)
{
    const auto number = DocNumber::next(kind_.prefix, Clock::today(), previous);
    if (!number) {
        Msg::warn(QStringLiteral("每天录入不可超过999单！"));
        QTimer::singleShot(0, this, &TFdocument::closeWindow);
        return false;
    }
    if (dh->text() == *number) reopenLines();
    else dh->setText(*number);
    return true;
}

void TFdocument::dhChange()
{
    if (mode() == DocMode::New) reopenLines();
}

void TFdocument::reopenLines(qint64 currentId)
{
    lines_->setSQL(Documents::linesSQL(kind_, mode()));
    lines_->setParam(QStringLiteral("dh"), dh->text());
    lines_->open();
    if (currentId >= 0) {
        for (int r = 0; r < lines_->recordCount(); ++r)
            if (lines_->value(r, QStringLiteral("id")).toLongLong() == currentId) lines_->setRecNo(r);
        DBGrid1->applyColumns();
    }
    retotal();
}

void TFdocument::retotal()
{
    totals_ = Documents::totalsOf(*lines_, kind_);
    showTotals();
}

void TFdocument::countLine(int row, int sign)
{
    if (row < 0 || row >= lines_->recordCount()) return;
    const qint64 qty = lines_->value(row, kind_.qty).toLongLong();
    const Money amount = Money::fromVariant(lines_->value(row, kind_.amount));
    totals_.qty += sign * qty;
    totals_.amount = sign > 0 ? totals_.amount + amount : totals_.amount - amount;
    showTotals();
}

void TFdocument::showTotals()
{
    setIfDifferent(hjsl, QString::number(totals_.qty));
    setIfDifferent(hjje, totals_.amount.toPlainString());
}

qint64 TFdocument::currentLineId() const
{
    if (!lines_->active() || lines_->recNo() < 0) return -1;
    return lines_->field(QStringLiteral("id")).toLongLong();
}

qint64 TFdocument::appendLine(const Documents::LineValues& values)
{
    qint64 id = -1;
    if (refusedBy([&] { id = Documents::addLine(DM1->ADOC1, kind_, dh->text(), values); })) return -1;
    showNewLine(id);
    return id;
}

void TFdocument::showNewLine(qint64 id)
{
    if (!lines_->active()) {
        reopenLines(id);
        return;
    }
    lines_->appendFrom(Documents::lineSQL(kind_), {{QStringLiteral("id"), id}});
    countLine(lines_->recNo(), 1);
}

void TFdocument::changeCurrentLine(const Documents::LineValues& values)
{
    const qint64 id = currentLineId();
    if (id < 0) return;
    const int row = lines_->recNo();
    qint64 holder = -1;
    if (refusedBy([&] { holder = Documents::changeLine(DM1->ADOC1, kind_, mode(), id, values); })) return;
    countLine(row, -1);
    if (holder != id) {
        // A committed line of a held document is kept aside; its copy comes last.
        lines_->removeRow(row);
        showNewLine(holder);
        return;
    }
    const int count = lines_->recordCount();
    lines_->refreshFrom(row, Documents::lineSQL(kind_), {{QStringLiteral("id"), id}});
    if (lines_->recordCount() == count) countLine(row, 1);
}

// F5: the document is dropped and a new one begins.
void TFdocument::BB1Click()
{
    Documents::abandon(DM1->ADOC1, kind_);
    newClick();
}

void TFdocument::BB2Click() { runHeldChooser(this); }

bool TFdocument::takeHeld(const DocumentHeader& held)
{
    const QDate date = QDate::fromString(held.rq, Qt::ISODate);
    if (!date.isValid()) {
        Msg::warn(QStringLiteral("单据日期“%1”无效，不可取单！").arg(held.rq));
        return false;
    }
    Documents::abandon(DM1->ADOC1, kind_);
    setWindowTitle(kind_.editCaption());
    ztbj->setText(kEdit);
    DateTimePicker1->setDate(date);
    dh->setText(held.dh);
    party->setText(held.party);
    jsr->setText(held.jsr);
    setRemarkText(held.bz);
    // In this order the amount rules keep the stored paid amount whenever the stored
    // due is the total less the write-off.
    yhe->setText(held.yhe);
    due->setText(held.due);
    paid->setText(held.paid);
    hjsl->setText(held.hjsl);
    hjje->setText(held.hjje);
    reopenLines();
    return true;
}

void TFdocument::BB3Click()
{
    if (refuse(checkPrint(kind_, header(), Documents::lineCount(DM1->ADOC1, kind_, dh->text(), mode())))) return;
    printDocument();
}

// The purchase document layout, for both purchase kinds.
void TFdocument::printDocument()
{
    DocumentLayout::fill(*Fdycgd1, kind_, header(), lines_);
    Fdycgd1->setText(QStringLiteral("QRLyhm2"), Session::instance().operatorName());
    Fdycgd1->preview();
}

void TFdocument::save(SaveKind how)
{
    if (kind_.roundsAmountsAtSave)
        for (QLineEdit* e : {yhe, due, paid}) setIfDifferent(e, twoDecimals(e->text()));
    const DocumentHeader h = header();
    if (refuse(checkSave(kind_, h, Documents::lineCount(DM1->ADOC1, kind_, h.dh, mode()), how))) return;
    Documents::SaveRequest r;
    r.header = h;
    r.mode = mode();
    r.how = how;
    r.operatorName = Session::instance().operatorName();
    r.today = Clock::today();
    if (refusedBy([&] { Documents::save(DM1->ADOC1, kind_, r); })) return;
    DM1->notifyChanged(Documents::changedTables(kind_, how));
    resetAfterSave(h.dh);
}

void TFdocument::resetAfterSave(const QString& savedNumber)
{
    if (mode() == DocMode::Edit) {
        newClick();
        return;
    }
    party->setFocus();
    party->clear();
    for (QLineEdit* e : {yhe, due, paid, hjsl, hjje}) e->setText(QStringLiteral("0"));
    if (kind_.hasEntryRow) clearEntryRow();
    setNextNumber(savedNumber);
}

bool TFdocument::refuse(const std::optional<Refusal>& r)
{
    if (!r) return false;
    Msg::info(r->text);
    QWidget* field = nullptr;
    switch (r->field) {
    case Refusal::Field::Jsr: field = jsr; break;
    case Refusal::Field::Party: field = party; break;
    case Refusal::Field::Yhe: field = yhe; break;
    case Refusal::Field::Due: field = due; break;
    case Refusal::Field::Paid: field = paid; break;
    case Refusal::Field::None: break;
    }
    if (field) field->setFocus();
    return true;
}

void TFdocument::SB2Click()
{
    const qint64 id = currentLineId();
    if (id < 0) {
        Msg::warn(QStringLiteral("没有明细可删除！"));
        return;
    }
    if (!Msg::okCancel(QStringLiteral("确定要删除此明细么？"))) return;
    Documents::deleteLine(DM1->ADOC1, kind_, mode(), id);
    const int row = lines_->recNo();
    countLine(row, -1);
    lines_->removeRow(row);
}

void TFdocument::SB3Click()
{
    if (currentLineId() < 0) {
        Msg::warn(QStringLiteral("没有明细可修改！"));
        return;
    }
    changeLine();
}

void TFdocument::whenFocused(QWidget* control, std::function<void()> action)
{
    control->installEventFilter(new FocusInFilter(control, std::move(action)));
}

bool TFdocument::refuseWithoutParty()
{
    if (!party->text().trimmed().isEmpty()) return false;
    Msg::info(kind_.partyMissingText());
    party->setFocus();
    return true;
}

void TFdocument::clearEntryRow()
{
    txm->clear();
    clearEntryItem();
}

void TFdocument::clearEntryItem()
{
    price->setText(QStringLiteral("0"));
    for (QLineEdit* e : {pp, ck, dw, yspz, bzsm}) e->clear();
    for (QLineEdit* e : {jj, xjpf, xjls, slt, jet}) e->setText(QStringLiteral("0"));
}

void TFdocument::setEntryItem(const QVariantMap& item)
{
    QLineEdit* edits[] = {ck, pp, nullptr, dw, jj, xjpf, xjls, slt, jet, yspz, bzsm};
    const QStringList& cols = itemColumns();
    for (int i = 0; i < cols.size(); ++i) {
        if (!edits[i]) continue;
        const QVariant v = item.value(cols[i]);
        edits[i]->setText(isAmountColumn(cols[i]) ? Money::fromVariant(v).toPlainString() : v.toString());
    }
}

Documents::LineValues TFdocument::entryValues() const
{
    Documents::LineValues v;
    const QLineEdit* edits[] = {ck, pp, txm, dw, jj, xjpf, xjls, slt, jet, yspz, bzsm};
    const QStringList& cols = itemColumns();
    for (int i = 0; i < cols.size(); ++i) v.item[cols[i]] = edits[i]->text();
    v.cost = Money::parse(jj->text()).value_or(Money());   // written by the program from the stock row
    return v;
}

void TFdocument::addEntryLine()
{
    setIfDifferent(price, twoDecimals(price->text()));
    if (pp->text().trimmed().isEmpty()) {
        Msg::info(QStringLiteral("品牌型号不可为空！"));
        pp->setFocus();
        return;
    }
    const auto typed = AmountEdit::read(price, QStringLiteral("单价"));
    if (!typed) return;
    Documents::LineValues v = entryValues();
    v.price = *typed;
    if (appendLine(v) < 0) return;
    txm->setFocus();
    clearEntryRow();
}

ChoiceMode TFdocument::choiceMode() const
{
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
    if (kind_.party == QLatin1String("ghs")) openChoice(Fghs2, this, choiceMode(), party);
    else openChoice(Fkh2, this, choiceMode(), party);
}

void TFdocument::abandonOnce()
{
    if (abandoned_) return;
    abandoned_ = true;
    if (DM1 && DM1->connected()) Documents::abandon(DM1->ADOC1, kind_);
}

void TFdocument::closeWindow()
{
    if (closing_) return;
    closing_ = true;
    Child::close(this);
}

void TFdocument::closeEvent(QCloseEvent* e)
{
    abandonOnce();
    e->accept();
}
