#include "support/AppFixture.h"

#include "Printers.h"
#include "documents/GuiDocumentWindow.h"
#include "documents/Uxgmx1.h"
#include "tools/GuiChild.h"
#include "tools/GuiDBGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {
// A kind with an entry row and a business type in place of the remark, as the sales
// window builds on the framework.
class EntryWindow : public TFdocument {
public:
    explicit EntryWindow(QWidget* parent = nullptr) : TFdocument(DocKind::Sales, parent)
    {
        type = new QComboBox(this);
        type->setObjectName("bz");
        type->setEditable(true);
        type->addItems({"零售", "批发"});
        replaceRemark(type, [this] { return type->currentText(); }, [this](const QString& t) { type->setEditText(t); });
        whenFocused(txm, [this] { refuseWithoutParty(); });
    }
    using TFdocument::setEntryItem;
    QComboBox* type;

protected:
    QString newRemark() const override { return "零售"; }
    void addLine() override { addEntryLine(); }
    void changeLine() override { runLinePriceDialog(this); }
};
QPointer<EntryWindow> Fentry;
}  // namespace

class EntryRowTest : public AppFixture {
protected:
    EntryWindow* open()
    {
        openChild(Fentry);
        settle();
        return Fentry;
    }
    // The entry row filled as a serial lookup does, then F10.
    void addHandset(EntryWindow* w, const QString& txm, const QString& price, const QString& jj)
    {
        w->txm->setText(txm);
        w->setEntryItem({{"ck", "一号库"}, {"pp", "华星 X1"}, {"dw", "部"}, {"jj", jj}, {"xjls", price}});
        w->price->setText(price);
        QTest::keyClick(w->txm, Qt::Key_F10);
    }
    QStringList rows(const QString& sql)
    {
        QStringList out;
        for (const auto& r : db().query(sql).rows) {
            QStringList cells;
            for (const QVariant& v : r) cells << v.toString();
            out << cells.join(u'|');
        }
        return out;
    }
};

TEST_F(EntryRowTest, EntryRowAddsALineWithCostAndProfit)
{
    EntryWindow* w = open();
    QTest::keyClick(w->txm, Qt::Key_F10);
    EXPECT_EQ(msgs->lastText(), "品牌型号不可为空！");
    addHandset(w, "S1", "1200.456", "800");
    EXPECT_EQ(rows("select txm, ck, xssl, xsjg, xsje, cbje, maoli, jj, xjls, bj from xsglc"),
              QStringList{"S1|一号库|1|1200.46|1200.46|800|400.46|800|1200.46|dz"});
    EXPECT_EQ(w->txm->text(), "");
    EXPECT_EQ(w->pp->text(), "");
    EXPECT_EQ(w->price->text(), "0");
    EXPECT_EQ(w->hjje->text(), "1200.46");
    EXPECT_EQ(w->due->text(), "1200.46");
}

TEST_F(EntryRowTest, NewPriceRewritesAmountProfitAndTotals)
{
    EntryWindow* w = open();
    addHandset(w, "S1", "1200", "800");
    addHandset(w, "S2", "1500", "1000");
    w->paid->setText("100");
    const struct {
        const char* typed;
        const char* line;   // xsjg|xsje|cbje|maoli of S1
        const char* total;
    } cases[] = {
        {"800", "800|800|800|0", "2300"},
        {"0", "0|0|800|-800", "1500"},
        {"99.999", "100|100|800|-700", "1600"},
    };
    for (const auto& c : cases) {
        w->lines()->setRecNo(0);
        dialogs->modal.push_back([&](QDialog* d) {
            auto* x = static_cast<TFxgmx1*>(d);
            EXPECT_EQ(x->windowTitle(), "修改销售明细");
            EXPECT_EQ(x->ST1->text(), "xsmx");
            EXPECT_EQ(x->txm->text(), "S1");
            x->jg->clear();
            EXPECT_EQ(x->jg->text(), "0");
            x->jg->setText(QString::fromLatin1(c.typed));
            x->BitBtn1->click();
        });
        QTest::keyClick(w->DBGrid1, Qt::Key_F12);
        EXPECT_EQ(rows("select xsjg, xsje, cbje, maoli from xsglc where txm = 'S1'"), QStringList{c.line}) << c.typed;
        EXPECT_EQ(w->hjje->text().toStdString(), c.total) << c.typed;
        EXPECT_EQ(w->paid->text(), w->due->text()) << c.typed;
    }
    // A mode text of another kind writes nothing.
    dialogs->modal.push_back([](QDialog* d) {
        auto* x = static_cast<TFxgmx1*>(d);
        x->ST1->setText("ctmx");
        x->jg->setText("5");
        x->BitBtn1->click();
    });
    QTest::keyClick(w->DBGrid1, Qt::Key_F12);
    EXPECT_EQ(rows("select xsjg from xsglc where txm = 'S1'"), QStringList{"100"});
}

TEST_F(EntryRowTest, AnotherRemarkControlIsSavedAndKept)
{
    EntryWindow* w = open();
    EXPECT_EQ(w->remarkText(), "零售");
    EXPECT_FALSE(w->bz->isVisibleTo(w));
    QTest::keyClick(w->paid, Qt::Key_Return);
    EXPECT_TRUE(w->type->hasFocus());
    addHandset(w, "S1", "1200", "800");
    w->jsr->setText("张三");
    w->party->setText("散客");
    w->type->setEditText("批发");
    w->paid->setText("1300");
    QTest::keyClick(w->txm, Qt::Key_F9);
    EXPECT_EQ(msgs->lastText(), "收款单据，实收额不可大于应收额！");
    w->paid->setText("1000");
    QTest::keyClick(w->txm, Qt::Key_F9);
    EXPECT_EQ(rows("select dh, kh, bz, yse, sse, qk, shbj from xsglz"),
              QStringList{"XSD20240315001|散客|批发|1200|1000|200|未审核"});
    EXPECT_EQ(w->remarkText(), "批发");
    EXPECT_EQ(w->dh->text(), "XSD20240315002");
}

TEST_F(EntryRowTest, TheSerialWaitsForTheParty)
{
    EntryWindow* w = open();
    w->txm->setFocus();
    EXPECT_EQ(msgs->lastText(), "客户不可为空！");
    EXPECT_TRUE(w->party->hasFocus());
    msgs->clear();
    w->party->setText("散客");
    w->txm->setFocus();
    EXPECT_TRUE(msgs->records.isEmpty());
    EXPECT_TRUE(w->txm->hasFocus());
}
TEST_F(EntryRowTest, TheEntryRowFitsTheWindow)
{
    EntryWindow* w = open();
    EXPECT_LE(w->minimumSizeHint().width(), 812);
    const QList<QWidget*> row = {w->txm, w->SpeedButton3, w->pp, w->ck, w->price, w->SB3};
    for (QWidget* c : row) {
        const QRect r(c->mapTo(w, QPoint(0, 0)), c->size());
        EXPECT_TRUE(w->rect().contains(r)) << c->objectName().toStdString();
        EXPECT_GE(c->width(), c->minimumSizeHint().width()) << c->objectName().toStdString();
    }
    EXPECT_GE(w->txm->width(), 120);
}
