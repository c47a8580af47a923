#include "documents/Uctmx1.h"

#include "data/TDM1.h"
#include "documents/GuiDocumentWindow.h"
#include "tools/GuiDBGrid.h"
#include "base/GuiKeys.h"
#include "base/GuiMsg.h"

#include <QBrush>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

QPointer<TFctmx1> Fctmx1;

namespace {
const QString kAllBrands = QStringLiteral("全部品牌");

// Rows that cannot be chosen (returns, handsets gone or already on a line) in red.
class PurchaseRows : public DataSource {
public:
    using DataSource::DataSource;
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::ForegroundRole && index.isValid() && dataset()->active()) {
            const int r = index.row();
            if (dataset()->value(r, QStringLiteral("instock")).toInt() != 1
                || dataset()->value(r, QStringLiteral("online")).toInt() == 1)
                return QBrush(Qt::red);
        }
        return DataSource::data(index, role);
    }
};

QPushButton* button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}
}  // namespace

TFctmx1::TFctmx1(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Fctmx1"));
    setWindowTitle(QStringLiteral("采购表"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    AQcgfx1 = DM1->query(QStringLiteral("AQcgfx1"), this);
    DScgfx1 = new PurchaseRows(AQcgfx1, this);
    DScgfx1->setObjectName(QStringLiteral("DScgfx1"));
    DScgfx1->setColumns({{QStringLiteral("txm"), QStringLiteral("串码"), 135},
                         {QStringLiteral("pp"), QStringLiteral("品牌型号"), 110},
                         {QStringLiteral("dw"), QStringLiteral("单位"), 40},
                         {QStringLiteral("cgjg"), QStringLiteral("采购价格"), 70, true, 2},
                         {QStringLiteral("cgsl"), QStringLiteral("采购数量"), 60},
                         {QStringLiteral("cgje"), QStringLiteral("采购金额"), 70, true, 2},
                         {QStringLiteral("yspz"), QStringLiteral("颜色配置"), 90},
                         {QStringLiteral("rq"), QStringLiteral("采购日期"), 80},
                         {QStringLiteral("jsr"), QStringLiteral("经办人"), 60},
                         {QStringLiteral("ck"), QStringLiteral("仓库"), 70},
                         {QStringLiteral("ghs"), QStringLiteral("厂商"), 90}});

    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setFixedWidth(160);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1 = new TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DScgfx1);
    DBGrid1->horizontalHeader()->setSectionsClickable(false);

    auto* l1 = new QLabel(QStringLiteral("按厂商查询"), this);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    l1->setBuddy(Edit1);
    auto* l2 = new QLabel(QStringLiteral("按串码/品牌型号查询"), this);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    l2->setBuddy(Edit2);
    auto* note = new QLabel(QStringLiteral("若串码相同，选择最前商品"), this);
    note->setStyleSheet(QStringLiteral("color: blue;"));
    cha = button(QStringLiteral("cha"), QStringLiteral("查询"), this);
    xuan = button(QStringLiteral("xuan"), QStringLiteral("选择"), this);
    guan = button(QStringLiteral("guan"), QStringLiteral("关闭"), this);
    for (QPushButton* b : {cha, xuan, guan}) b->setAutoDefault(false);

    auto* bottom = new QGridLayout;
    bottom->addWidget(note, 1, 0);
    bottom->addWidget(l1, 0, 1);
    bottom->addWidget(Edit1, 1, 1);
    bottom->addWidget(l2, 0, 2);
    bottom->addWidget(Edit2, 1, 2);
    bottom->addWidget(cha, 1, 3);
    bottom->addWidget(xuan, 1, 4);
    bottom->addWidget(guan, 1, 5);
    bottom->setColumnStretch(0, 1);
    auto* body = new QHBoxLayout;
    body->addWidget(TreeView1);
    body->addWidget(DBGrid1, 1);
    auto* top = new QVBoxLayout(this);
    top->addLayout(body, 1);
    top->addLayout(bottom);
    setFixedSize(732, 473);

    connect(TreeView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* n) { TreeView1Click(n); });
    connect(cha, &QPushButton::clicked, this, &TFctmx1::chaClick);
    connect(xuan, &QPushButton::clicked, this, &TFctmx1::xuanClick);
    connect(guan, &QPushButton::clicked, this, &QDialog::reject);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, xuan, &QPushButton::click);
    Keys::enterClicks(DBGrid1, xuan);
    Keys::enterClicks(Edit2, cha);
    Keys::enterRuns(Edit1, [this] { focusNextChild(); });
    Keys::escClicks(this, guan);
    Treerefresh();
}

void TFctmx1::setup(TFdocument* window)
{
    window_ = window;
    Edit1->setText(window->party->text());
}

void TFctmx1::Treerefresh()
{
    TreeView1->clear();
    QStyle* s = style();
    QIcon brandIcon(s->standardIcon(QStyle::SP_FileIcon).pixmap(16));
    brandIcon.addPixmap(s->standardIcon(QStyle::SP_DialogApplyButton).pixmap(16), QIcon::Selected);
    auto* root = new QTreeWidgetItem(TreeView1, {kAllBrands});
    root->setIcon(0, s->standardIcon(QStyle::SP_DirIcon));
    Dataset* AQpp1 = DM1->query(QStringLiteral("AQpp1"), this);
    AQpp1->open();
    for (int r = 0; r < AQpp1->recordCount(); ++r)
        (new QTreeWidgetItem(root, {AQpp1->value(r, QStringLiteral("pp")).toString()}))->setIcon(0, brandIcon);
    delete AQpp1;
    root->setExpanded(true);
}

void TFctmx1::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    Edit2->clear();
    openRows(PurchaseReturn::Filter::All);
}

void TFctmx1::openRows(PurchaseReturn::Filter filter, const QString& param, const QString& text)
{
    AQcgfx1->close();
    AQcgfx1->clearParams();
    AQcgfx1->setSQL(PurchaseReturn::pickerSQL(filter));
    AQcgfx1->setParams(States::withStates());
    AQcgfx1->setParam(QStringLiteral("ghs"), Edit1->text());
    AQcgfx1->setParam(QStringLiteral("dh"), window_ ? window_->dh->text() : QString());
    if (!param.isEmpty()) AQcgfx1->setParam(param, likeContains(text));
    AQcgfx1->open();
}

void TFctmx1::TreeView1Click(QTreeWidgetItem* node)
{
    Edit2->clear();
    if (!node->parent()) openRows(PurchaseReturn::Filter::All);
    else openRows(PurchaseReturn::Filter::Brand, QStringLiteral("pp"), node->text(0));
    DBGrid1->setFocus();
}

void TFctmx1::chaClick() { openRows(PurchaseReturn::Filter::Search, QStringLiteral("s"), Edit2->text()); }

void TFctmx1::xuanClick()
{
    if (AQcgfx1->isEmpty() || AQcgfx1->recNo() < 0) {
        Msg::warn(QStringLiteral("没有商品可选择！"));
        return;
    }
    QVariantMap row;
    for (const QString& f : AQcgfx1->fieldNames()) row[f] = AQcgfx1->field(f);
    if (const auto why = PurchaseReturn::refusalOf(row)) {
        Msg::warn(*why);
        return;
    }
    if (!window_) return;
    Documents::LineValues v;
    for (const QString& c : itemColumns()) v.item[c] = row.value(c);
    v.price = Money::fromVariant(row.value(QStringLiteral("cgjg")));
    const int at = AQcgfx1->recNo();
    window_->appendLine(v);
    // The chosen handset now stands on a line: its row turns red and stays current.
    QVariantMap p = AQcgfx1->params();
    p[QStringLiteral("id")] = row.value(QStringLiteral("id"));
    AQcgfx1->refreshFrom(at, PurchaseReturn::pickerRowSQL(), p);
}
