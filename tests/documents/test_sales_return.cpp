/*
 * Drives the sales-return window through keys and clicks against a database seeded with sales
 * rows, then checks the entry row, the lines in xtglc, the posted rows in xsfx, kcfx, skfx and
 * xtglz, the picker and the printed document. SetUp seeds the sales and the pp rows. Each test
 * then calls open, which triggers menu item N304 and fills jsr and party. scan clears txm and
 * types a serial. pick queues a callback on dialogs->modal before clicking SpeedButton3, so the
 * callback is waiting when the picker opens, and gridSerials and clickNode read and drive the
 * picker from inside it.
 */
#include "support/AppFixture.h"

#include "Printers.h"
#include "support/TypeOver.h"

#include "documents/Udyxsd1.h"
#include "documents/Utjxtd1.h"
#include "documents/Uxgmx1.h"
#include "documents/Uxtmx1.h"
#include "tools/GuiDBGrid.h"
#include "tools/ReportDocument.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {
// One xsfx row to seed. A negative xssl makes it a return row, and sell multiplies each amount by
// xssl, so a return's sums come out negative.
struct Sale {
    const char* txm;
    const char* pp;
    const char* kh;
    const char* rq;
    int xssl;
    const char* xsjg;
    const char* jj;
    const char* maoli = nullptr;  // default: price - jj
};
}  // namespace

class SalesReturnTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // S1 and S2 go to 甲 and S3 to 乙. S4 has a sale row and a return row of xssl -1, and the
        // lookup and the picker treat that pair differently from a sale alone. S2 carries maoli
        // 480 instead of the 1500 - 1000 = 500 the default would give, which
        // PickerAddsSaleRowsAsSoldAndRefusesReturnRows checks.
        sell({{"S1", "华星 X1", "甲", "2024-03-01", 1, "1200", "800"},
              {"S2", "华星 X10", "甲", "2024-03-02", 1, "1500", "1000", "480"},
              {"S3", "金河 M2", "乙", "2024-03-03", 1, "900", "600"},
              // S4 sold to 甲 and already returned.
              {"S4", "华星 X1", "甲", "2024-02-01", 1, "1100", "700"},
              {"S4", "华星 X1", "甲", "2024-02-05", -1, "1100", "700"}});
        // The three pp rows become the picker tree's children under 全部品牌, which
        // PickerListsTheCustomersSales counts as 3.
        for (const char* b : {"华星 X1", "华星 X10", "金河 M2"})
            db().exec("insert into pp (pp) values (:p)", {{"p", b}});
    }
    void sell(const QList<Sale>& sales)
    {
        for (const Sale& s : sales) {
            // Worked example: S1 gives price 1200, cost 800 and profit 400. S4's return row, with
            // xssl -1, gives xsje -1100, cbje -700 and maoli -400.
            const double price = QString(s.xsjg).toDouble(), cost = QString(s.jj).toDouble();
            const double profit = s.maoli ? QString(s.maoli).toDouble() : price - cost;
            // The constant columns (ck 一号库, xjls 1299, jet 0.05, yspz 黑色) are what a found serial
            // shows in the entry row and what a picked line carries into xtglc.
            db().exec(
                "insert into xsfx (ck, pp, txm, dw, jj, xjpf, xjls, slt, jet, yspz, bzsm, xssl, xsjg, xsje, cbje,"
                " maoli, kh, jsr, dh, rq) values ('一号库', :pp, :txm, '部', :jj, 0, 1299, 0, 0.05, '黑色', '',"
                " :n, :jg, :je, :cb, :ml, :kh, '李四', 'XSD', :rq)",
                {{"pp", s.pp},
                 {"txm", s.txm},
                 {"jj", cost},
                 {"n", s.xssl},
                 {"jg", price},
                 {"je", price * s.xssl},
                 {"cb", cost * s.xssl},
                 {"ml", profit * s.xssl},
                 {"kh", s.kh},
                 {"rq", s.rq}});
        }
    }
    // Returns null when triggering the menu item leaves Ftjxtd1 unset. Otherwise jsr is 张三 and
    // party is the given customer; passing "" leaves party empty for the refusal tests.
    TFtjxtd1* open(const QString& customer = "乙")
    {
        // EXPECT, not ASSERT: gtest's ASSERT macros return void and cannot be used in a function
        // returning a pointer.
        EXPECT_TRUE(Keyboard::trigger(main()->item("N304")));
        settle();
        if (!Ftjxtd1) return nullptr;
        Ftjxtd1->jsr->setText("张三");
        Ftjxtd1->party->setText(customer);
        return Ftjxtd1;
    }
    void scan(TFtjxtd1* w, const QString& serial)
    {
        // Focus and clear come before typing, so each call starts from an empty txm and the
        // previous serial is not joined to the new one.
        w->txm->setFocus();
        w->txm->clear();
        QTest::keyClicks(w->txm, serial);
    }
    // Runs the picker with `work` on it (from SpeedButton3).
    void pick(TFtjxtd1* w, std::function<void(TFxtmx1*)> work)
    {
        // The cast takes the modal dialog to be the TFxtmx1 picker. The callback is queued before
        // the click so it is waiting when SpeedButton3 opens it.
        dialogs->modal.push_back([work](QDialog* d) { work(static_cast<TFxtmx1*>(d)); });
        w->SpeedButton3->click();
    }
    static QStringList gridSerials(TFxtmx1* p)
    {
        QStringList out;
        auto* m = p->DBGrid1->model();
        // Reads column 0 of each row, which the tests compare as serials.
        for (int r = 0; r < m->rowCount(); ++r) out << m->index(r, 0).data().toString();
        return out;
    }
    static void clickNode(TFxtmx1* p, const QString& text)
    {
        // MatchRecursive searches every level, so brand nodes under 全部品牌 are found by their text
        // alone.
        const auto found = p->TreeView1->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        // A missing or duplicated node fails here. ASSERT in a void helper returns from the helper
        // only, and the calling test goes on.
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        const QRect r = p->TreeView1->visualItemRect(found[0]);
        // Clicking the centre of the item's rect on the viewport goes through the tree's own mouse
        // handling, as a person's click would.
        QTest::mouseClick(p->TreeView1->viewport(), Qt::LeftButton, {}, r.center());
    }
};

TEST_F(SalesReturnTest, SerialFillsTheEntryRowOnlyForAHandsetSoldOnce)
{
    TFtjxtd1* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "新增销售退货单");
    // A new document gets number 001 under the XTD prefix.
    EXPECT_EQ(w->dh->text(), "XTD20240315001");
    const struct {
        const char* serial;
        const char* pp;  // empty: nothing found
        const char* price;
        const char* jj;
    } cases[] = {
        {"S1", "华星 X1", "1200.00", "800.00"},  // sold to another customer: found all the same
        {"S", "", "0", "0"},                     // a prefix
        {"S4", "", "0", "0"},                    // sold and returned
        {"S3", "金河 M2", "900.00", "600.00"},
    };
    // Each case is scanned over the previous one, so a not-found case also shows that the earlier
    // row's values were cleared: price, jj and xjls read "0" without decimals, and the texts read
    // empty.
    for (const auto& c : cases) {
        scan(w, c.serial);
        EXPECT_EQ(w->pp->text(), QString(c.pp)) << c.serial;
        EXPECT_EQ(w->price->text(), QString(c.price)) << c.serial;
        // *c.pp is the first character, so an empty pp in the case selects the empty expectations.
        EXPECT_EQ(w->ck->text(), *c.pp ? "一号库" : "") << c.serial;
        EXPECT_EQ(w->jj->text(), QString(c.jj)) << c.serial;
        EXPECT_EQ(w->xjls->text(), *c.pp ? "1299.00" : "0") << c.serial;
        EXPECT_EQ(w->yspz->text(), *c.pp ? "黑色" : "") << c.serial;
    }
    // Not finding a serial raises no message.
    EXPECT_TRUE(msgs->records().isEmpty());
}

// Scan, change the price, Enter adds; Enter in bz posts: detail, stock, refund, header.
TEST_F(SalesReturnTest, PostingTakesTheHandsetBackAndRefunds)
{
    TFtjxtd1* w = open("乙");
    w->bz->setText("屏幕坏");
    scan(w, "S1");
    // Worked example: the price goes from 1200 to 1000, so the S1 line has xtje 1000 and maoli
    // 1000 - 800 = 200.
    ASSERT_TRUE(Keyboard::fill(w->txm, w->price, "1000"));  // over the 1200 it was sold at
    // Enter in price adds the line and hands focus back to txm.
    ASSERT_TRUE(Keyboard::enter(w->price, w->txm));
    scan(w, "S3");
    // F10 adds S3 straight from txm at its found 900, with maoli 900 - 600 = 300. Both lines stay
    // dz until posting.
    QTest::keyClick(w->txm, Qt::Key_F10);
    EXPECT_EQ(rowTexts("select txm, xtsl, xtjg, xtje, cbje, maoli, jj, bj from xtglc order by id"),
              (QStringList{"S1|1|1000|1000|800|200|800|dz", "S3|1|900|900|600|300|600|dz"}));
    // 1000 + 900 = 1900.
    EXPECT_EQ(w->hjje->text(), "1900.00");
    EXPECT_EQ(w->txm->text(), "");
    EXPECT_TRUE(w->txm->hasFocus());

    // Enter in the refund leads to the remark, where Enter posts; after the refusal the
    // refund typed next replaces the refused one.
    ASSERT_TRUE(Keyboard::typeOver(w->paid, "2000"));
    ASSERT_TRUE(Keyboard::enter(w->paid, w->bz));
    Keyboard::key(Qt::Key_Return);
    // 2000 is over the 1900 due, so posting is refused.
    EXPECT_EQ(msgs->lastText(), "实退额不可大于应退额！");
    ASSERT_TRUE(Keyboard::focused(w->paid));
    // The refund of 300 leaves qk 1900 - 300 = 1600 in xtglz below.
    ASSERT_TRUE(Keyboard::type(w->paid, "300"));
    EXPECT_EQ(w->paid->text(), "300");
    ASSERT_TRUE(Keyboard::enter(w->paid, w->bz));
    Keyboard::key(Qt::Key_Return);

    // Posting writes each line into xsfx with its signs turned (xssl -1, xsje -1000, cbje -800,
    // maoli -200) under kh 乙, jsr 张三 and the document's dh.
    EXPECT_EQ(
        rowTexts(
            "select txm, xssl, xsjg, xsje, cbje, maoli, kh, jsr, dh, rq from xsfx where dh like 'XTD%' order by id"),
        (QStringList{"S1|-1|1000|-1000|-800|-200|乙|张三|XTD20240315001|2024-03-15",
                     "S3|-1|900|-900|-600|-300|乙|张三|XTD20240315001|2024-03-15"}));
    // The handsets go back into kcfx with kcsl 1 and kcje equal to jj.
    EXPECT_EQ(rowTexts("select txm, ck, kcsl, kcje, jj from kcfx order by txm"),
              (QStringList{"S1|一号库|1|800|800", "S3|一号库|1|600|600"}));
    // The refund is written as a negative je of -300.
    EXPECT_EQ(rowTexts("select je, kh, bz, dh, shbj from skfx"), QStringList{"-300|乙|销售退货|XTD20240315001|已审核"});
    EXPECT_EQ(rowTexts("select shbj, hjje, yte, ste, qk, bz from xtglz"),
              QStringList{"已审核|1900|1900|300|1600|屏幕坏"});
    // Posting turns both lines' bj from dz to yz.
    EXPECT_EQ(rowTexts("select count(*) from xtglc where bj = 'yz'"), QStringList{"2"});

    // Ready for the next customer, the remark kept; the handset returned is found no more.
    EXPECT_EQ(w->dh->text(), "XTD20240315002");
    EXPECT_EQ(w->party->text(), "");
    EXPECT_TRUE(w->party->hasFocus());
    EXPECT_EQ(w->bz->text(), "屏幕坏");
    EXPECT_EQ(w->hjje->text(), "0.00");
    w->party->setText("乙");
    // S1 now has a sale row and a return row, like S4, so the lookup finds nothing.
    scan(w, "S1");
    EXPECT_EQ(w->pp->text(), "");
}

TEST_F(SalesReturnTest, NoRefundLeavesItAllOwed)
{
    TFtjxtd1* w = open();
    scan(w, "S3");
    // Enter in price adds S3 at 900.
    QTest::keyClick(w->price, Qt::Key_Return);
    ASSERT_TRUE(Keyboard::typeOver(w->paid, "0"));
    // F8 posts with no refund: ste is 0, qk is the whole 900, and no skfx row is written.
    Keyboard::key(Qt::Key_F8);
    EXPECT_EQ(rowTexts("select yte, ste, qk from xtglz"), QStringList{"900|0|900"});
    EXPECT_EQ(rowTexts("select count(*) from skfx"), QStringList{"0"});
}

TEST_F(SalesReturnTest, TheCustomerComesFirst)
{
    TFtjxtd1* w = open("");
    // Focusing txm with an empty party shows the message and sends focus back to party.
    w->txm->setFocus();
    EXPECT_EQ(msgs->lastText(), "客户不可为空！");
    EXPECT_TRUE(w->party->hasFocus());
    msgs->clear();
    // The picker button is refused the same way, and no dialog is shown.
    w->SpeedButton3->click();
    EXPECT_EQ(msgs->lastText(), "客户不可为空！");
    EXPECT_TRUE(dialogs->shown.isEmpty());

    // Enter in kh: on to the serial with a customer, else the customer choice.
    w->party->setText("甲");
    w->party->setFocus();
    // With a customer set, Enter in party moves on to txm.
    QTest::keyClick(w->party, Qt::Key_Return);
    EXPECT_TRUE(w->txm->hasFocus());
    // Enter on a serial that finds nothing opens the picker.
    QTest::keyClicks(w->txm, "S4");
    // S4 finds nothing, having a sale and a return, so Enter opens the picker TFxtmx1.
    QTest::keyClick(w->txm, Qt::Key_Return);
    EXPECT_EQ(dialogs->shown.last(), "TFxtmx1");
    // F10 with no handset found refuses and adds no line.
    QTest::keyClick(w->txm, Qt::Key_F10);
    EXPECT_EQ(msgs->lastText(), "品牌型号不可为空！");
    EXPECT_EQ(rowTexts("select count(*) from xtglc"), QStringList{"0"});
    w->party->clear();
    // With party empty, Enter opens the customer choice TFkh2.
    QTest::keyClick(w->party, Qt::Key_Return);
    EXPECT_EQ(dialogs->shown, (QStringList{"TFxtmx1", "TFkh2"}));
}

TEST_F(SalesReturnTest, PickerListsTheCustomersSales)
{
    TFtjxtd1* w = open("甲");
    pick(w, [&](TFxtmx1* p) {
        EXPECT_EQ(p->windowTitle(), "销售表");
        // The picker opens at 732 x 473.
        EXPECT_EQ(p->size(), QSize(732, 473));
        // Edit1 carries the window's party.
        EXPECT_EQ(p->Edit1->text(), "甲");
        // Sales only, by brand and then the latest first; 乙's handset never.
        EXPECT_EQ(gridSerials(p), (QStringList{"S1", "S4", "S2"}));
        const QStringList nodes = {"全部品牌", "华星 X1", "华星 X10", "金河 M2"};
        EXPECT_EQ(p->TreeView1->topLevelItem(0)->childCount(), 3);
        // Clicking 华星 X1 also lists S2, since its brand 华星 X10 contains that text. 华星 X10 lists S2
        // alone, and 金河 M2 lists nothing, as only 乙 bought it.
        const QStringList expected[] = {{"S1", "S4", "S2"}, {"S1", "S4", "S2"}, {"S2"}, {}};
        for (int i = 0; i < nodes.size(); ++i) {
            clickNode(p, nodes[i]);
            EXPECT_EQ(gridSerials(p), expected[i]) << nodes[i].toStdString();
        }
        // Search: serials of either sign, brands of sales only.
        const struct {
            const char* text;
            QStringList serials;
        } searches[] = {{"S4", {"S4", "S4"}}, {"X10", {"S2"}}, {"S3", {}}, {"", {"S1", "S4", "S4", "S2"}}};
        // S4 shows both its rows here, though the tree's lists show it once. X10 matches by brand,
        // and S3 belongs to 乙. An empty search gives all four of 甲's rows, S4's return included.
        for (const auto& s : searches) {
            p->Edit2->setText(s.text);
            // Enter in Edit2 runs the search.
            QTest::keyClick(p->Edit2, Qt::Key_Return);
            EXPECT_EQ(gridSerials(p), s.serials) << s.text;
        }
    });
}

TEST_F(SalesReturnTest, ThePickerOpensWhereEnterChooses)
{
    TFtjxtd1* w = open("乙");  // 乙 bought S3 only
    pick(w, [](TFxtmx1* p) {
        // The picker opens with focus in its grid.
        EXPECT_TRUE(Keyboard::focused(p->DBGrid1));
        // Enter chooses the current row, S3, and the picker stays open.
        Keyboard::key(Qt::Key_Return);
        EXPECT_TRUE(p->isVisible());  // ready for the next handset
        // Escape closes the picker, ending the click in pick.
        Keyboard::key(Qt::Key_Escape);
    });
    // One line, at the 900 it was sold at.
    EXPECT_EQ(rowTexts("select txm, xtjg from xtglc"), QStringList{"S3|900"});
}

TEST_F(SalesReturnTest, PickerAddsSaleRowsAsSoldAndRefusesReturnRows)
{
    TFtjxtd1* w = open("甲");
    pick(w, [&](TFxtmx1* p) {
        p->Edit2->setText("S4");
        p->cha->click();
        // Two records: S4's sale and its return.
        ASSERT_EQ(p->AQxsfx1->recordCount(), 2);
        // The return row stands first, in red.
        EXPECT_EQ(p->DBGrid1->model()->index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
        EXPECT_FALSE(p->DBGrid1->model()->index(1, 0).data(Qt::ForegroundRole).isValid());
        p->DBGrid1->setFocus();
        // Enter on the return row, first in the grid, is refused and adds nothing.
        QTest::keyClick(p->DBGrid1, Qt::Key_Return);
        EXPECT_EQ(msgs->lastText(), "该商品已退货，请重新选择！");
        EXPECT_EQ(rowTexts("select count(*) from xtglc"), QStringList{"0"});

        // S2: its gross profit as sold (not price - cost); chosen twice, it stands once.
        p->Edit2->setText("X10");
        p->cha->click();
        // The first xuan adds S2. The second finds it already on the document and names it in the
        // message.
        p->xuan->click();
        p->xuan->click();
        EXPECT_EQ(msgs->lastText(), "串码S2：本单明细里已存在该串码！");
        EXPECT_TRUE(p->isVisible());
        EXPECT_EQ(w->hjsl->text(), "1");
        EXPECT_EQ(w->hjje->text(), "1500.00");
        // paid follows hjje as lines are added.
        EXPECT_EQ(w->paid->text(), "1500.00");

        p->Edit2->setText("none");
        p->cha->click();
        // An empty result makes xuan refuse with its message.
        p->xuan->click();
        EXPECT_EQ(msgs->lastText(), "没有商品可选择！");
        // Escape in Edit2 closes the picker.
        QTest::keyClick(p->Edit2, Qt::Key_Escape);
        EXPECT_FALSE(p->isVisible());
    });
    // The line copies the sale row: maoli 480 rather than 1500 - 1000 = 500, xjls 1299 and jet
    // 0.05.
    EXPECT_EQ(rowTexts("select dh, txm, pp, xtsl, xtjg, xtje, cbje, maoli, jj, xjls, jet, bj from xtglc"),
              QStringList{"XTD20240315001|S2|华星 X10|1|1500|1500|1000|480|1000|1299|0.05|dz"});
    EXPECT_EQ(w->DBGrid1->model()->rowCount(), 1);
}

TEST_F(SalesReturnTest, PriceDialogAndPrintedDocument)
{
    TFtjxtd1* w = open("乙");
    scan(w, "S3");
    // Enter in price adds S3 at 900.
    QTest::keyClick(w->price, Qt::Key_Return);
    // F12 opens TFxgmx1. This callback sets jg to 500, moves to BitBtn1 and confirms with Return.
    dialogs->modal.push_back([](QDialog* d) {
        auto* x = static_cast<TFxgmx1*>(d);
        EXPECT_EQ(x->windowTitle(), "修改退货明细");
        EXPECT_EQ(x->findChild<QLabel*>("ST1")->text(), "xtmx");
        ASSERT_TRUE(Keyboard::typeOver(x->jg, "500"));
        EXPECT_EQ(x->jg->text(), "500");
        ASSERT_TRUE(Keyboard::enter(x->jg, x->BitBtn1));
        Keyboard::key(Qt::Key_Return);
    });
    QTest::keyClick(w->txm, Qt::Key_F12);
    // The new price of 500 keeps cbje at 600, so maoli is 500 - 600 = -100.
    EXPECT_EQ(rowTexts("select xtjg, xtje, cbje, maoli from xtglc"), QStringList{"500|500|600|-100"});
    w->paid->setText("300");
    w->bz->setText("退机");
    // F7 opens the print preview from the unposted document.
    QTest::keyClick(w->txm, Qt::Key_F7);
    EXPECT_EQ(dialogs->shown.last(), "TFdyPreview1");
    // layOut renders the report Fdyxsd1 as the preview filled it.
    ReportDocument doc = layOut(*Fdyxsd1);
    ASSERT_EQ(doc.pageCount(), 1);
    const struct {
        const char* item;
        const char* text;
    } labels[] = {{"QRLdw", "手机专卖店销售退货单"},
                  {"QRLkh2", "乙"},
                  {"QRLbz2", "退机"},
                  {"QRLdh2", "XTD20240315001"},
                  {"QRLjsr2", "张三"},
                  {"e2", "￥500.00"},
                  {"QRLys1", "应收:"},
                  {"QRLys2", "￥500.00"},
                  {"QRLss2", "￥300.00"},
                  {"QRLqk1", "欠款:"},
                  {"QRLqk2", "(大写)贰佰圆整"},
                  {"QRLyhm1", "客户签收:"},
                  {"xx1", "谢谢惠顾，欢迎再次光临！"},
                  {"xx2", "手机售出七日内非人为质量问题包退换。"}};
    // QRLqk2 spells out the rest, 500 - 300 = 200, in capitals.
    for (const auto& l : labels) EXPECT_EQ(doc.text(0, l.item).toStdString(), l.text) << l.item;
    // One detail row per line, with price and amount shown to two decimals.
    EXPECT_EQ(doc.rows(0, BandType::Detail), (QVector<QStringList>{{"金河 M2", "S3", "部", "1", "500.00", "500.00"}}));

    w->paid->setText("500");
    QTest::keyClick(w->txm, Qt::Key_F7);
    doc = layOut(*Fdyxsd1);
    // The refund equals the due, so both owed labels are empty.
    EXPECT_EQ(doc.text(0, "QRLqk1"), "");
    EXPECT_EQ(doc.text(0, "QRLqk2"), "");
    // Printing saved no xtglz row.
    EXPECT_EQ(rowTexts("select count(*) from xtglz"), QStringList{"0"});
}

// DOC_SCREENSHOTS=dir saves the window with a line and the picker.
TEST_F(SalesReturnTest, TheWindowFitsItsContent)
{
    TFtjxtd1* w = open("甲");
    scan(w, "S1");
    QTest::keyClick(w->price, Qt::Key_Return);
    scan(w, "S2");
    // Two lines stand, with S2 still in the entry row.
    EXPECT_EQ(w->size(), QSize(812, 523));
    for (QWidget* c : w->findChildren<QWidget*>()) {
        // Hidden children are skipped, and each shown child must lie within the window.
        if (!c->isVisibleTo(w)) continue;
        // mapTo turns the child's origin into window coordinates, so nested children are checked
        // where they really stand.
        const QRect r(c->mapTo(w, QPoint(0, 0)), c->size());
        EXPECT_TRUE(w->rect().contains(r)) << c->objectName().toStdString();
    }
    const QByteArray dir = qgetenv("DOC_SCREENSHOTS");
    pick(w, [&](TFxtmx1* p) {
        // The picker's minimum size hint fits within its 732 x 473.
        EXPECT_LE(p->minimumSizeHint().width(), 732);
        EXPECT_LE(p->minimumSizeHint().height(), 473);
        p->Edit2->setText("S4");
        p->cha->click();
        // Pictures and the PDF are written only when DOC_SCREENSHOTS names a directory.
        if (!dir.isEmpty()) p->grab().save(QString::fromLocal8Bit(dir) + "/TFxtmx1.png");
    });
    if (!dir.isEmpty()) {
        w->grab().save(QString::fromLocal8Bit(dir) + "/TFtjxtd1.png");
        w->paid->setText("1000");
        QTest::keyClick(w->txm, Qt::Key_F7);
        layOut(*Fdyxsd1).writePdf(QString::fromLocal8Bit(dir) + "/TFdyxsd1.pdf");
    }
}
