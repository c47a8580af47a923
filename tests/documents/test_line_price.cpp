/*
 * Tests the entry row and the line price dialog of a document window without any of the real
 * kinds' windows. EntryWindow is a Sales-kind TFdocument whose addLine takes the entry row as a
 * new line and whose changeLine runs the line price dialog, and Fentry is the pointer the
 * fixture's openChild fills. The fixture's addHandset fills the entry row as a serial lookup would
 * and presses F10. The tests then read the stored xsglc line and the window's total edits back.
 */
#include "support/AppFixture.h"

#include "Printers.h"
#include "documents/GuiDocumentWindow.h"
#include "documents/Uxgmx1.h"
#include "tools/GuiChild.h"
#include "tools/GuiDBGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
// A kind with an entry row, as the sales window builds on the framework.
class EntryWindow : public TFdocument {
public:
    // The Sales kind makes lines land in xsglc and gives the dialog its sales title and the xsmx
    // mode text.
    explicit EntryWindow(QWidget* parent = nullptr) : TFdocument(DocKind::Sales, parent) {}
    using TFdocument::setEntryItem;

protected:
    // F10 on the entry row reaches this override, and F12 on the grid reaches changeLine, as the
    // tests drive them.
    void addLine() override { addEntryLine(); }
    void changeLine() override { runLinePriceDialog(this); }
};
QPointer<EntryWindow> Fentry;
}  // namespace

class LinePriceTest : public AppFixture {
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
        // The item's xjls is set to the typed price, so the stored xjls follows the price as
        // rounded.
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

TEST_F(LinePriceTest, EntryRowAddsALineWithCostAndProfit)
{
    EntryWindow* w = open();
    // An empty entry row is refused on its empty brand model before anything is stored.
    QTest::keyClick(w->txm, Qt::Key_F10);
    EXPECT_EQ(msgs->lastText(), "品牌型号不可为空！");
    addHandset(w, "S1", "1200.456", "800");
    // 1200.456 is stored as 1200.46, and maoli is 1200.46 - 800 = 400.46; bj is dz because the
    // line is added but not yet committed.
    EXPECT_EQ(rows("select txm, ck, xssl, xsjg, xsje, cbje, maoli, jj, xjls, bj from xsglc"),
              QStringList{"S1|一号库|1|1200.46|1200.46|800|400.46|800|1200.46|dz"});
    EXPECT_EQ(w->txm->text(), "");
    EXPECT_EQ(w->pp->text(), "");
    // After a line is added the entry row is cleared and its price goes back to 0.
    EXPECT_EQ(w->price->text(), "0");
    EXPECT_EQ(w->hjje->text(), "1200.46");
    EXPECT_EQ(w->due->text(), "1200.46");
}

TEST_F(LinePriceTest, NewPriceRewritesAmountProfitAndTotals)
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
        // The dialog edits the current record, so S1's row is selected again before each F12.
        w->lines()->setRecNo(0);
        dialogs->modal.push_back([&](QDialog* d) {
            auto* x = static_cast<TFxgmx1*>(d);
            EXPECT_EQ(x->windowTitle(), "修改销售明细");
            EXPECT_EQ(x->ST1->text(), "xsmx");
            EXPECT_EQ(x->txm->text(), "S1");
            // Clearing the price edit leaves it showing 0 rather than an empty text.
            x->jg->clear();
            EXPECT_EQ(x->jg->text(), "0");
            x->jg->setText(QString::fromLatin1(c.typed));
            x->BitBtn1->click();
        });
        QTest::keyClick(w->DBGrid1, Qt::Key_F12);
        EXPECT_EQ(rows("select xsjg, xsje, cbje, maoli from xsglc where txm = 'S1'"), QStringList{c.line}) << c.typed;
        EXPECT_EQ(w->hjje->text().toStdString(), c.total) << c.typed;
        // The paid edit was set to 100, but after each change it equals the amount due again.
        EXPECT_EQ(w->paid->text(), w->due->text()) << c.typed;
    }
    // A mode text of another kind writes nothing.
    dialogs->modal.push_back([](QDialog* d) {
        auto* x = static_cast<TFxgmx1*>(d);
        // With the mode text ctmx instead of xsmx, the price of 5 is not written and S1 keeps the
        // 100 from the last case.
        x->ST1->setText("ctmx");
        x->jg->setText("5");
        x->BitBtn1->click();
    });
    QTest::keyClick(w->DBGrid1, Qt::Key_F12);
    EXPECT_EQ(rows("select xsjg from xsglc where txm = 'S1'"), QStringList{"100"});
}
