/*
 * Shows one document read-only: its header fields, its line grid and its quantity and amount
 * totals. The constructor lays out the header edits, a box with the approval state, a grid over a
 * lines dataset owned by the browser, six buttons and six status panels. showDocument attaches the
 * browser to a header dataset, which is held through a QPointer so that a destroyed dataset reads
 * as null. load copies the dataset's current row into the edits and reopens the lines for that
 * number, and step moves the cursor and keeps bof_ and eof_, which the buttons use to enable or
 * disable themselves. The two browseDocument functions open the browser either on a list's header
 * dataset or on a private one that holds a single document.
 */
#include "queries/GuiDocumentBrowser.h"

#include "data/TDM1.h"
#include "documents/GuiDocumentControls.h"
#include "documents/Posting.h"
#include "documents/SalesLayout.h"
#include "documents/Udycgd1.h"
#include "documents/Udyxsd1.h"
#include "queries/DocumentLists.h"
#include "queries/Ullcgd1.h"
#include "queries/Ullctd1.h"
#include "queries/Ullxsd1.h"
#include "queries/Ullxtd1.h"
#include "tools/GuiChild.h"
#include "base/GuiKeys.h"
#include "base/GuiMsg.h"
#include "base/Money.h"
#include "data/GuiGuard.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {
// Shown whenever a dataset the browser needs is closed, and the browser closes after showing it.
const QString kNotOpen = QStringLiteral("数据未打开，关闭窗口后重新打开！");
}

TDocumentBrowser::TDocumentBrowser(DocKind kind, QWidget* parent) : QWidget(parent), kind_(documentKind(kind))
{
    Guard::watch(this);
    setWindowTitle(documentKind(kind).caption(Mode::Browse));

    fields_ = new QGridLayout;
    fields_->setHorizontalSpacing(6);
    fields_->setVerticalSpacing(2);
    // addEdit puts the caption in `row` and the edit in `row + 1`, so grid rows 0 and 2 hold
    // captions; the party and remark edits span two columns.
    dh = addEdit(QStringLiteral("dh"), QStringLiteral("单号"), 0, 0);
    rq = addEdit(QStringLiteral("rq"), QStringLiteral("日期"), 0, 1);
    jsr = addEdit(QStringLiteral("jsr"), QStringLiteral("经办人"), 0, 2);
    party = addEdit(kind_.party, kind_.partyCaption, 0, 3, 2);
    yhe = addEdit(QStringLiteral("yhe"), QStringLiteral("抹零额"), 2, 0);
    due = addEdit(kind_.due, kind_.dueCaption, 2, 1);
    paid = addEdit(kind_.paid, kind_.paidCaption, 2, 2);
    bz = addEdit(QStringLiteral("bz"), QStringLiteral("备注"), 2, 3, 2);

    auto* box = new QGroupBox(this);
    box->setObjectName(QStringLiteral("GroupBox1"));
    auto* boxLayout = new QVBoxLayout(box);
    auto* ztbj = new QLabel(modeText(Mode::Browse), box);
    ztbj->setObjectName(QStringLiteral("ztbj"));
    Label1 = new QLabel(kind_.name, box);
    Label1->setObjectName(QStringLiteral("Label1"));
    shbj = new QLabel(box);
    shbj->setObjectName(QStringLiteral("shbj"));
    QFont big = shbj->font();
    // The approval state is drawn bold and 1.6 times the default size, with a minimum width so
    // that it stays readable in the box.
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    shbj->setFont(big);
    shbj->setMinimumWidth(90);
    for (QLabel* l : {ztbj, Label1, shbj}) {
        l->setAlignment(Qt::AlignCenter);
        boxLayout->addWidget(l);
    }

    auto* top = new QHBoxLayout;
    top->addLayout(fields_, 1);
    top->addWidget(box);

    // The lines dataset has the browser as its parent, so each browser window has its own lines
    // and they go when the window closes.
    lines_ = DM1->query(kind_.lineQuery, this);
    lineSource_ = new DataSource(lines_, this);
    lineSource_->setColumns(DocumentControls::lineColumns(kind_));
    DBGrid1 = new TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(lineSource_);
    DBGrid1->setFixedSize(640, 300);

    auto* buttons = new QVBoxLayout;
    BB1 = addButton(QStringLiteral("BB1"), QStringLiteral("首单"), &TDocumentBrowser::BB1Click);
    BB2 = addButton(QStringLiteral("BB2"), QStringLiteral("前单"), &TDocumentBrowser::BB2Click);
    BB3 = addButton(QStringLiteral("BB3"), QStringLiteral("后单"), &TDocumentBrowser::BB3Click);
    BB4 = addButton(QStringLiteral("BB4"), QStringLiteral("尾单"), &TDocumentBrowser::BB4Click);
    BB5 = addButton(QStringLiteral("BB5"), QStringLiteral("打印"), &TDocumentBrowser::BB5Click);
    BB6 = addButton(QStringLiteral("BB6"), QStringLiteral("关闭"), &TDocumentBrowser::BB6Click);
    for (QPushButton* b : {BB1, BB2, BB3, BB4, BB5, BB6}) buttons->addWidget(b);
    buttons->addStretch();

    auto* middle = new QHBoxLayout;
    middle->addWidget(DBGrid1, 1);
    middle->addLayout(buttons);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    // The six panels: 合计, then empty panels, with panels 2 and 4 right-aligned for the quantity
    // and amount totals that load writes. The last panel has width 0, so it gets no fixed width
    // and takes stretch 1 to fill the rest of the bar.
    const int widths[] = {80, 280, 80, 80, 100, 0};
    for (int i = 0; i < 6; ++i) {
        auto* l = new QLabel(i == 0 ? QStringLiteral("合计") : QString(), StatusBar1);
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setAlignment((i == 2 || i == 4 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        if (widths[i] > 0) l->setFixedWidth(widths[i]);
        StatusBar1->addWidget(l, widths[i] > 0 ? 0 : 1);
        panels_ << l;
    }

    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(8, 8, 8, 0);
    all->addLayout(top);
    all->addLayout(middle, 1);
    all->addWidget(StatusBar1);
    Keys::escClicks(this, BB6);
    setFixedSize(sizeHint());
}

QLineEdit* TDocumentBrowser::addEdit(const QString& name, const QString& caption, int row, int column, int span)
{
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    e->setReadOnly(true);
    // An edit that spans two columns gets a wider minimum, 220 against 120.
    e->setMinimumWidth(span > 1 ? 220 : 120);
    auto* l = new QLabel(caption, this);
    l->setBuddy(e);
    fields_->addWidget(l, row, column, 1, span);
    fields_->addWidget(e, row + 1, column, 1, span);
    return e;
}

QPushButton* TDocumentBrowser::addButton(const QString& name, const QString& caption, void (TDocumentBrowser::*click)())
{
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setMinimumHeight(30);
    // Each button calls its member function through a pointer, so every button is built the same
    // way.
    Guard::onClick(b, this, [this, click] { (this->*click)(); });
    return b;
}

QString TDocumentBrowser::statusPanelText(int panel) const
{
    // QList::value gives nullptr for an index out of range, so an unknown panel reads as empty
    // text and does not crash.
    return panels_.value(panel) ? panels_[panel]->text() : QString();
}

void TDocumentBrowser::showDocument(Dataset* headers)
{
    headers_ = headers;
    // The header dataset can be missing or closed at this point, and then nothing can be shown, so
    // the browser warns and closes itself.
    if (!headers_ || !headers_->active()) {
        Msg::warn(kNotOpen);
        Child::close(this);
        return;
    }
    load();
}

namespace {
// A stored amount as text, to two decimals; nothing for an empty value.
QString amountText(const QVariant& v) { return v.isNull() ? QString() : Money::fromVariant(v).toString(); }
}  // namespace

void TDocumentBrowser::load()
{
    const Dataset& h = *headers_;
    // The header is copied when it is shown, so 打印 prints this document even if the header dataset
    // later closes or moves.
    shown_ = Documents::headerOf(h, kind_);
    const QString state = h.text(QStringLiteral("shbj"));
    shbj->setText(state);
    rq->setText(h.text(QStringLiteral("rq")));
    dh->setText(h.text(QStringLiteral("dh")));
    party->setText(h.text(kind_.party));
    jsr->setText(h.text(QStringLiteral("jsr")));
    bz->setText(h.text(QStringLiteral("bz")));
    yhe->setText(amountText(h.field(QStringLiteral("yhe"))));
    due->setText(amountText(h.field(kind_.due)));
    paid->setText(amountText(h.field(kind_.paid)));
    panels_[2]->setText(h.text(QStringLiteral("hjsl")));
    panels_[4]->setText(amountText(h.field(QStringLiteral("hjje"))));
    QPalette p = shbj->palette();
    // A held (未审核) document shows its state in red; any other state uses the window's own text
    // colour.
    p.setColor(QPalette::WindowText,
               state == DocumentLists::kHeld ? QColor(Qt::red) : palette().color(QPalette::WindowText));
    shbj->setPalette(p);

    // The lines are queried again on every load, bound to the number now shown; ordering by id
    // keeps the lines in the order they were entered.
    lines_->setSQL(QStringLiteral("select * from %1 where dh = :dh order by id").arg(kind_.lineTable));
    lines_->setParam(QStringLiteral("dh"), dh->text());
    lines_->open();
}

bool TDocumentBrowser::guardOpen(bool headersToo)
{
    const bool headersOpen = headers_ && headers_->active();
    // Printing passes `false` because it needs only shown_ and the lines, so it still works after
    // the header dataset has gone; stepping needs both datasets.
    if ((!headersToo || headersOpen) && lines_->active()) return true;
    Msg::warn(kNotOpen);
    Child::close(this);
    return false;
}

void TDocumentBrowser::step(Move move)
{
    if (!guardOpen(true)) return;
    Dataset& h = *headers_;
    // recNo is used as counting from 0: with 3 rows and the cursor at 2, Next finds 2 + 1 >= 3, so
    // the cursor stays and eof_ becomes true.
    const int rows = h.recordCount();
    const int at = h.recNo();
    switch (move) {
    case Move::First:
        h.first();
        bof_ = true;
        // After First, eof_ is set only when there are no rows, because then the first row is also
        // the last.
        eof_ = rows == 0;
        break;
    case Move::Last:
        h.last();
        eof_ = true;
        bof_ = rows == 0;
        break;
    case Move::Next:
        if (at + 1 >= rows)
            eof_ = true;
        else
            h.setRecNo(at + 1), eof_ = false;
        // Moving forward clears bof_ unless the dataset is empty; when the cursor cannot move,
        // only eof_ changes.
        bof_ = rows == 0;
        break;
    case Move::Prior:
        if (at <= 0)
            bof_ = true;
        else
            h.setRecNo(at - 1), bof_ = false;
        eof_ = rows == 0;
        break;
    }
    // load runs even when the cursor did not move, so the fields reflect the row as it is now.
    load();
}

void TDocumentBrowser::BB1Click()
{
    step(Move::First);
    // A null headers_ here means guardOpen refused and the window is closing, so the buttons are
    // left as they are.
    if (!headers_) return;
    BB3->setEnabled(true);
    BB4->setEnabled(true);
    // At the first row, 首单 and 前单 are disabled; 后单 and 尾单 stay enabled until a step reaches the
    // end.
    if (bof_) BB1->setEnabled(false), BB2->setEnabled(false);
}

void TDocumentBrowser::BB2Click()
{
    BB3->setEnabled(true);
    BB4->setEnabled(true);
    step(Move::Prior);
    if (bof_) BB1->setEnabled(false), BB2->setEnabled(false);
}

void TDocumentBrowser::BB3Click()
{
    BB1->setEnabled(true);
    BB2->setEnabled(true);
    step(Move::Next);
    if (eof_) BB3->setEnabled(false), BB4->setEnabled(false);
}

void TDocumentBrowser::BB4Click()
{
    step(Move::Last);
    if (!headers_) return;
    BB1->setEnabled(true);
    BB2->setEnabled(true);
    if (eof_) BB3->setEnabled(false), BB4->setEnabled(false);
}

// The header as the browser shows it, the lines it holds; on purchase documents the
// operator who prints, on sales documents the shop's footer lines.
void TDocumentBrowser::BB5Click()
{
    if (!guardOpen(false)) return;
    // A party field of ghs marks the purchase kinds, which have a preview of their own; all other
    // kinds fill the sales layout.
    if (kind_.party == QLatin1String("ghs")) {
        previewPurchaseDocument(kind_, shown_, lines_);
        return;
    }
    SalesLayout::fill(*Fdyxsd1, kind_, shown_, lines_);
    Fdyxsd1->preview();
}

void TDocumentBrowser::BB6Click() { Child::close(this); }

namespace {

TDocumentBrowser* openBrowser(DocKind kind)
{
    // When each browser window is opened is decided by openChild; the nullptr after the switch is
    // reached only for a value outside the four kinds.
    switch (kind) {
    case DocKind::Purchase: return openChild(Fllcgd1);
    case DocKind::PurchaseReturn: return openChild(Fllctd1);
    case DocKind::Sales: return openChild(Fllxsd1);
    case DocKind::SalesReturn: return openChild(Fllxtd1);
    }
    return nullptr;
}

}  // namespace

TDocumentBrowser* browseDocument(DocKind kind, Dataset* headers)
{
    TDocumentBrowser* b = openBrowser(kind);
    b->showDocument(headers);
    return b;
}

TDocumentBrowser* browseDocument(DocKind kind, const QString& number)
{
    const DocumentKind& k = documentKind(kind);
    // The existence check uses the same select that the browser opens, so the browser opens only
    // when that query returns the document.
    const QString sql = DocumentLists::selectRows(k) + QStringLiteral(" where dh = :dh");
    if (!DM1->ADOC1.exists(sql, {{QStringLiteral("dh"), number}})) {
        Msg::warn(QStringLiteral("没有单据可查阅！"));
        return nullptr;
    }
    TDocumentBrowser* b = openBrowser(kind);
    // The document alone, in a header dataset of the browser's own.
    auto* own = b->findChild<Dataset*>(k.headerQuery, Qt::FindDirectChildrenOnly);
    if (!own) own = DM1->query(k.headerQuery, b);
    own->setSQL(sql);
    own->setParam(QStringLiteral("dh"), number);
    own->open();
    b->showDocument(own);
    return b;
}
