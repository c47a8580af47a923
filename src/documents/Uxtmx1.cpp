#include "documents/Uxtmx1.h"

#include "data/DataSource.h"
#include "data/TDM1.h"
#include "documents/GuiDocumentWindow.h"
#include "documents/GuiRefusal.h"
#include "documents/SalesReturn.h"
#include "tools/GuiDBGrid.h"
#include "base/GuiKeys.h"
#include "base/GuiMsg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

QPointer<TFxtmx1> Fxtmx1;

namespace {

const QString kAllBrands = QStringLiteral("全部品牌");

// The sales detail with its return rows in red.
class SalesSource : public DataSource {
public:
    using DataSource::DataSource;
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::ForegroundRole && index.isValid() && dataset()->active() &&
            SalesReturn::isReturnRow(dataset()->value(index.row(), QStringLiteral("xssl"))))
            return QColor(Qt::red);
        return DataSource::data(index, role);
    }
};

}  // namespace

TFxtmx1::TFxtmx1(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Fxtmx1"));
    setWindowTitle(QStringLiteral("销售表"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setFixedWidth(160);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);

    AQxsfx1 = DM1->query(QStringLiteral("AQxsfx1"), this);
    DSxsfx1 = new SalesSource(AQxsfx1, this);
    DSxsfx1->setObjectName(QStringLiteral("DSxsfx1"));
    DSxsfx1->setColumns({{QStringLiteral("txm"), QStringLiteral("串码"), 120},
                         {QStringLiteral("pp"), QStringLiteral("品牌型号"), 120},
                         {QStringLiteral("dw"), QStringLiteral("单位"), 40},
                         {QStringLiteral("xsjg"), QStringLiteral("销售价格"), 70, true, 2},
                         {QStringLiteral("xssl"), QStringLiteral("销售数量"), 60},
                         {QStringLiteral("xsje"), QStringLiteral("销售金额"), 70, true, 2},
                         {QStringLiteral("yspz"), QStringLiteral("颜色配置"), 80},
                         {QStringLiteral("rq"), QStringLiteral("销售日期"), 80},
                         {QStringLiteral("jsr"), QStringLiteral("经办人"), 60},
                         {QStringLiteral("ck"), QStringLiteral("仓库"), 60},
                         {QStringLiteral("kh"), QStringLiteral("客户"), 80}});
    DBGrid1 = new TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DSxsfx1);
    DBGrid1->horizontalHeader()->setSectionsClickable(false);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    auto* byCustomer = new QLabel(QStringLiteral("按客户查询"), this);
    byCustomer->setBuddy(Edit1);
    auto* bySearch = new QLabel(QStringLiteral("按串码/品牌型号查询"), this);
    bySearch->setBuddy(Edit2);
    auto* note = new QLabel(QStringLiteral("若串码相同，选择最前商品"), this);
    note->setStyleSheet(QStringLiteral("color: blue;"));
    cha = new QPushButton(QStringLiteral("查询"), this);
    cha->setObjectName(QStringLiteral("cha"));
    xuan = new QPushButton(QStringLiteral("选择"), this);
    xuan->setObjectName(QStringLiteral("xuan"));
    guan = new QPushButton(QStringLiteral("关闭"), this);
    guan->setObjectName(QStringLiteral("guan"));
    for (QPushButton* b : {cha, xuan, guan}) b->setAutoDefault(false);

    auto* bottom = new QGridLayout;
    bottom->addWidget(note, 1, 0);
    bottom->addWidget(byCustomer, 0, 1);
    bottom->addWidget(Edit1, 1, 1);
    bottom->addWidget(bySearch, 0, 2);
    bottom->addWidget(Edit2, 1, 2);
    bottom->addWidget(cha, 1, 3);
    bottom->addWidget(xuan, 1, 4);
    bottom->addWidget(guan, 1, 5);
    bottom->setColumnStretch(0, 1);
    auto* upper = new QHBoxLayout;
    upper->addWidget(TreeView1);
    upper->addWidget(DBGrid1, 1);
    auto* top = new QVBoxLayout(this);
    top->addLayout(upper, 1);
    top->addLayout(bottom);
    setFixedSize(732, 473);

    connect(TreeView1, &QTreeWidget::itemClicked, this, &TFxtmx1::TreeView1Click);
    connect(cha, &QPushButton::clicked, this, &TFxtmx1::chaClick);
    connect(xuan, &QPushButton::clicked, this, &TFxtmx1::xuanClick);
    connect(guan, &QPushButton::clicked, this, &QDialog::reject);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { xuan->click(); });
    Keys::escClicks(this, guan);
    Keys::enterClicks(Edit2, cha);
    Keys::enterClicks(DBGrid1, xuan);
    Keys::enterMovesNext({Edit1, Edit2});
    Treerefresh();
}

void TFxtmx1::setCaller(TFdocument* caller)
{
    caller_ = caller;
    Edit1->setText(caller->party->text());
}

// The root and one node per brand; a brand node shows another image while selected.
void TFxtmx1::Treerefresh()
{
    QStyle* st = style();
    QIcon brandIcon(st->standardIcon(QStyle::SP_FileIcon).pixmap(16));
    brandIcon.addPixmap(st->standardIcon(QStyle::SP_DialogApplyButton).pixmap(16), QIcon::Selected);
    TreeView1->setUpdatesEnabled(false);
    TreeView1->clear();
    auto* root = new QTreeWidgetItem(TreeView1, {kAllBrands});
    root->setIcon(0, st->standardIcon(QStyle::SP_DirIcon));
    Dataset* brands = DM1->query(QStringLiteral("AQpp1"), this);
    brands->close();
    brands->open();
    for (brands->first(); !brands->eof(); brands->next())
        new QTreeWidgetItem(root, {brands->text(QStringLiteral("pp"))});
    for (int i = 0; i < root->childCount(); ++i) root->child(i)->setIcon(0, brandIcon);
    root->setExpanded(true);
    TreeView1->setUpdatesEnabled(true);
}

void TFxtmx1::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Edit2->clear();
    const SalesReturn::Query q = SalesReturn::customerSales(Edit1->text());
    openOn(q.sql, q.params);
    DBGrid1->setFocus();   // where Enter chooses
}

void TFxtmx1::openOn(const QString& sql, const QVariantMap& params)
{
    AQxsfx1->setSQL(sql);
    AQxsfx1->clearParams();
    for (auto it = params.begin(); it != params.end(); ++it) AQxsfx1->setParam(it.key(), it.value());
    AQxsfx1->open();
}

void TFxtmx1::TreeView1Click()
{
    QTreeWidgetItem* node = TreeView1->currentItem();
    if (!node) return;
    Edit2->clear();
    const SalesReturn::Query q = node->parent() ? SalesReturn::brandSales(Edit1->text(), node->text(0))
                                                : SalesReturn::customerSales(Edit1->text());
    openOn(q.sql, q.params);
    DBGrid1->setFocus();
}

void TFxtmx1::chaClick()
{
    const SalesReturn::Query q = SalesReturn::search(Edit1->text(), Edit2->text());
    openOn(q.sql, q.params);
}

void TFxtmx1::xuanClick()
{
    if (!AQxsfx1->active() || AQxsfx1->isEmpty() || AQxsfx1->recNo() < 0) {
        Msg::warn(QStringLiteral("没有商品可选择！"));
        return;
    }
    if (SalesReturn::isReturnRow(AQxsfx1->field(QStringLiteral("xssl")))) {
        Msg::warn(QStringLiteral("该商品已退货，请重新选择！"));
        return;
    }
    if (!caller_) return;
    QVariantMap sale;
    for (const QString& f : AQxsfx1->fieldNames()) sale[f] = AQxsfx1->field(f);
    qint64 id = -1;
    if (refusedBy([&] { id = SalesReturn::addLineFromSale(DM1->ADOC1, caller_->dh->text(), sale); })) return;
    caller_->showNewLine(id);
}
