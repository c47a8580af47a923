/*
 * Drives the choice dialogs Fghs2, Fkh2 and Fyg2 through openChoice as a person would. Each test
 * then checks what ends up in the caller's fields, the grid, the database and the message log.
 * SetUp seeds seven ghs rows, two kh rows and two yg rows. Before each open, a test queues a
 * handler with inChoice into dialogs->modal; the handler acts on the dialog when it runs modally.
 * The checks after the open call rely on that handler having run by the time the call returns.
 */
#include "support/AppFixture.h"

#include "basic/Printers.h"
#include "basic/Typing.h"
#include "basic/Ughs2.h"
#include "basic/Ukh2.h"
#include "basic/Uyg2.h"
#include "tools/GuiDBGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// A window that picks a party and an employee, like the documents and finance entries.
struct Caller : QWidget {
    // Each field starts with an old text, so a test can tell whether a choice wrote it, and which
    // field it wrote.
    QLineEdit* ghs = new QLineEdit(QStringLiteral("旧厂商"), this);
    QLineEdit* kh = new QLineEdit(QStringLiteral("旧客户"), this);
    QLineEdit* jsr = new QLineEdit(QStringLiteral("旧经办"), this);
    // The order ghs, kh, jsr matches the expected lists in the tests.
    QStringList texts() const { return {ghs->text(), kh->text(), jsr->text()}; }
};

class ChoiceTest : public AppFixture {
protected:
    void SetUp() override
    {
        // A fatal failure in the base setup stops SetUp here, before any rows are inserted.
        ASSERT_NO_FATAL_FAILURE(AppFixture::SetUp());
        // The names with %, _ and a quote let the filter test check that they match literally.
        for (const char* mc : {"华强电子", "华为专卖", "强森通讯", "100%正品", "a_b商行", "axb商行", "O'Brien"}) {
            db().exec("insert into ghs (mc, lxr, yb) values (:mc, '张三', '518000')", {{"mc", QString::fromUtf8(mc)}});
        }
        for (const char* mc : {"李四", "王五"})
            db().exec("insert into kh (mc) values (:mc)", {{"mc", QString::fromUtf8(mc)}});
        for (const char* xm : {"赵六", "钱七"})
            db().exec("insert into yg (xm, xb) values (:xm, '男')", {{"xm", QString::fromUtf8(xm)}});
    }
    // Queues what the person does in the next modal window, which must be a choice dialog.
    void inChoice(std::function<void(TFchoice*)> act)
    {
        // The lambda holds its own copy of act. If the modal window is not a TFchoice, ASSERT_TRUE
        // ends only this lambda.
        dialogs->modal.push_back([act](QDialog* d) {
            auto* w = qobject_cast<TFchoice*>(d);
            ASSERT_TRUE(w);
            act(w);
        });
    }
    // Maps a kind to its dialog, so one table of cases can drive all three dialogs.
    static void open(ChoiceKind kind, QWidget* owner, ChoiceMode mode, QLineEdit* target)
    {
        switch (kind) {
        case ChoiceKind::Ghs: openChoice(Fghs2, owner, mode, target); break;
        case ChoiceKind::Kh: openChoice(Fkh2, owner, mode, target); break;
        case ChoiceKind::Yg: openChoice(Fyg2, owner, mode, target); break;
        }
    }
    // Reads column 0, the name column, of every row the grid's model holds after filtering.
    static QStringList shown(TFchoice* w)
    {
        QStringList names;
        for (int r = 0; r < w->DBGrid1->model()->rowCount(); ++r)
            names << w->DBGrid1->model()->index(r, 0).data().toString();
        return names;
    }
};

}  // namespace

TEST_F(ChoiceTest, EachModeWritesTheChosenNameIntoItsOneField)
{
    struct Case {
        ChoiceKind kind;
        ChoiceMode mode;
        QStringList expected;  // ghs, kh, jsr after choosing the second row
    };
    // Rows come in insertion order, so row 1 is 华为专卖 for ghs, 王五 for kh and 钱七 for yg.
    const QStringList none{"旧厂商", "旧客户", "旧经办"};
    const QStringList supplier{"华为专卖", "旧客户", "旧经办"};
    const QStringList customer{"旧厂商", "王五", "旧经办"};
    const QStringList employee{"旧厂商", "旧客户", "钱七"};
    const Case cases[] = {
        {ChoiceKind::Ghs, ChoiceMode::Tjcg, supplier},
        {ChoiceKind::Ghs, ChoiceMode::Tjct, supplier},
        {ChoiceKind::Kh, ChoiceMode::Tjxs, customer},
        {ChoiceKind::Kh, ChoiceMode::Tjxt, customer},
        {ChoiceKind::Yg, ChoiceMode::Tjcg, employee},
        {ChoiceKind::Yg, ChoiceMode::Tjct, employee},
        {ChoiceKind::Yg, ChoiceMode::Tjxs, employee},
        {ChoiceKind::Yg, ChoiceMode::Tjxt, employee},
        {ChoiceKind::Yg, ChoiceMode::Tjfkfx, employee},
        {ChoiceKind::Yg, ChoiceMode::Tjskfx, employee},
        {ChoiceKind::Yg, ChoiceMode::Tjszfx, employee},
        // Modes that are not the dialog's own close it without writing.
        {ChoiceKind::Ghs, ChoiceMode::Tjxs, none},
        {ChoiceKind::Ghs, ChoiceMode::Tjszfx, none},
        {ChoiceKind::Kh, ChoiceMode::Tjcg, none},
        {ChoiceKind::Kh, ChoiceMode::Tjfkfx, none},
    };
    for (const auto& c : cases) {
        Caller caller;
        // The target is the field matching the kind. A mode that does not write therefore leaves
        // all three old texts.
        QLineEdit* target = c.kind == ChoiceKind::Ghs ? caller.ghs : c.kind == ChoiceKind::Kh ? caller.kh : caller.jsr;
        bool closed = false;
        inChoice([&](TFchoice* w) {
            EXPECT_EQ(w->windowTitle(), choiceDialog(c.kind).caption);
            EXPECT_EQ(w->findChild<QLabel*>("xzbj")->text(), modeText(c.mode));
            w->DBGrid1->setCurrentIndex(w->DBGrid1->model()->index(1, 0));
            w->xuan->click();
            // The dialog must already be hidden right after the click on xuan.
            closed = !w->isVisible();
        });
        open(c.kind, &caller, c.mode, target);
        const auto where = choiceDialog(c.kind).table.toStdString() + " " + modeText(c.mode).toStdString();
        EXPECT_TRUE(closed) << where;
        EXPECT_EQ(caller.texts(), c.expected) << where;
    }
    // No case may raise a message, not even the modes that close without writing.
    EXPECT_TRUE(msgs->records().isEmpty());
}

TEST_F(ChoiceTest, FilterNarrowsAtEachKeystrokeAndMatchesWildcardsLiterally)
{
    Caller caller;
    inChoice([&](TFchoice* w) {
        EXPECT_TRUE(w->Edit1->text().isEmpty());
        EXPECT_EQ(shown(w).size(), 7);
        typeText(w->Edit1, "华");
        EXPECT_EQ(shown(w), (QStringList{"华强电子", "华为专卖"}));
        typeText(w->Edit1, "为");
        EXPECT_EQ(shown(w), QStringList{"华为专卖"});
        // Backspace removes 为 and brings back both rows containing 华, so the list is recomputed
        // from the current text.
        QTest::keyClick(w->Edit1, Qt::Key_Backspace);
        EXPECT_EQ(shown(w).size(), 2);
        struct Filter {
            const char* typed;
            QStringList rows;
        };
        // "b" finds O'Brien, whose only b is upper case, so the filter ignores letter case.
        const Filter filters[] = {
            {"%", {"100%正品"}},
            {"_", {"a_b商行"}},
            {"'", {"O'Brien"}},
            {"b", {"a_b商行", "axb商行", "O'Brien"}},
            {"强", {"华强电子", "强森通讯"}},
            {" 华", {}},  // the filter is not trimmed
        };
        for (const auto& f : filters) {
            w->Edit1->clear();
            typeText(w->Edit1, QString::fromUtf8(f.typed));
            EXPECT_EQ(shown(w), f.rows) << f.typed;
        }
        // Clearing the filter shows all seven rows again.
        w->Edit1->clear();
        EXPECT_EQ(shown(w).size(), 7);
    });
    openChoice(Fghs2, &caller, ChoiceMode::Tjcg, caller.ghs);
    EXPECT_TRUE(msgs->records().isEmpty());
}

TEST_F(ChoiceTest, NothingToChooseWarnsAndStaysOpen)
{
    const std::pair<ChoiceKind, const char*> cases[] = {{ChoiceKind::Ghs, "没有厂商可选择！"},
                                                        {ChoiceKind::Kh, "没有客户可选择！"},
                                                        {ChoiceKind::Yg, "没有员工可选择！"}};
    for (const auto& [kind, text] : cases) {
        Caller caller;
        msgs->clear();
        inChoice([&](TFchoice* w) {
            // No seeded row contains this text, so the grid is empty.
            typeText(w->Edit1, "无此名");
            EXPECT_EQ(w->DBGrid1->model()->rowCount(), 0);
            // Both xuan and Enter try to choose from the empty grid. Each attempt logs a warning,
            // and the dialog stays open.
            w->xuan->click();
            QTest::keyClick(w->Edit1, Qt::Key_Return);
            EXPECT_TRUE(w->isVisible());
        });
        open(kind, &caller, ChoiceMode::Tjcg, caller.jsr);
        // There is one record per attempt; only the first is checked for its kind and text.
        ASSERT_EQ(msgs->records().size(), 2);
        EXPECT_EQ(msgs->records()[0].kind, Msg::Kind::Warning);
        EXPECT_EQ(msgs->records()[0].text, QString::fromUtf8(text));
        EXPECT_EQ(caller.texts(), (QStringList{"旧厂商", "旧客户", "旧经办"}));
    }
}

TEST_F(ChoiceTest, EnterDoubleClickAndEscape)
{
    Caller caller;
    // Enter in the filter chooses the first row of the narrowed list.
    inChoice([&](TFchoice* w) {
        // "强" leaves 华强电子 and 强森通讯, and Enter takes the first of these.
        typeText(w->Edit1, "强");
        QTest::keyClick(w->Edit1, Qt::Key_Return);
    });
    openChoice(Fghs2, &caller, ChoiceMode::Tjcg, caller.ghs);
    EXPECT_EQ(caller.ghs->text(), "华强电子");

    // A double click chooses the row clicked; Enter in the grid its current row.
    inChoice([&](TFchoice* w) {
        // A single click first makes row 1 current, then the double click at the same point
        // chooses 王五.
        const QRect cell = w->DBGrid1->visualRect(w->DBGrid1->model()->index(1, 0));
        QTest::mouseClick(w->DBGrid1->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(w->DBGrid1->viewport(), Qt::LeftButton, {}, cell.center());
    });
    openChoice(Fkh2, &caller, ChoiceMode::Tjxs, caller.kh);
    EXPECT_EQ(caller.kh->text(), "王五");
    inChoice([&](TFchoice* w) {
        EXPECT_TRUE(w->DBGrid1->hasFocus());  // the grid comes first
        // Down moves from row 0 to row 1, so Enter chooses 钱七.
        QTest::keyClick(w->DBGrid1, Qt::Key_Down);
        QTest::keyClick(w->DBGrid1, Qt::Key_Return);
    });
    openChoice(Fyg2, &caller, ChoiceMode::Tjszfx, caller.jsr);
    EXPECT_EQ(caller.jsr->text(), "钱七");

    // Escape and "关闭" leave the field as it was.
    inChoice([&](TFchoice* w) { QTest::keyClick(w->Edit1, Qt::Key_Escape); });
    // Neither Escape nor guan changes jsr, which still holds 钱七 from the choice before.
    openChoice(Fyg2, &caller, ChoiceMode::Tjszfx, caller.jsr);
    inChoice([&](TFchoice* w) { w->guan->click(); });
    openChoice(Fyg2, &caller, ChoiceMode::Tjszfx, caller.jsr);
    EXPECT_EQ(caller.jsr->text(), "钱七");
    EXPECT_TRUE(msgs->records().isEmpty());
}

TEST_F(ChoiceTest, NameColumnIsTintedAndTitlesAreTheTables)
{
    Caller caller;
    inChoice([&](TFchoice* w) {
        auto* m = w->DBGrid1->model();
        EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), "名称");
        // Column 5 is the postcode and column 8 the remark, so the grid shows the ghs columns in a
        // fixed order with readable titles.
        EXPECT_EQ(m->headerData(5, Qt::Horizontal).toString(), "邮政编码");
        EXPECT_EQ(m->headerData(8, Qt::Horizontal).toString(), "备注");
        EXPECT_EQ(w->Label1->text(), "录入厂商名称查询");
        // The viewport is rendered to an image. Each cell is sampled two pixels inside its
        // top-left corner, away from the grid lines.
        const QImage shot = w->DBGrid1->viewport()->grab().toImage();
        auto colourAt = [&](int row, int column) {
            return shot.pixelColor(w->DBGrid1->visualRect(m->index(row, column)).topLeft() + QPoint(2, 2));
        };
        // In row 2, column 0 has the tint 0xE1FFE1 and its neighbour does not.
        EXPECT_EQ(colourAt(2, 0), QColor(0xE1, 0xFF, 0xE1));  // an unselected row
        EXPECT_NE(colourAt(2, 1), QColor(0xE1, 0xFF, 0xE1));
    });
    openChoice(Fghs2, &caller, ChoiceMode::Tjcg, caller.ghs);
}

TEST_F(ChoiceTest, NewRowShowsAtOnceAndCanBeChosenThoughTheFilterDiffers)
{
    const std::pair<ChoiceKind, const char*> cases[] = {
        {ChoiceKind::Ghs, "新增厂商资料"}, {ChoiceKind::Kh, "新增客户资料"}, {ChoiceKind::Yg, "新增员工资料"}};
    for (const auto& [kind, caption] : cases) {
        Caller caller;
        QLineEdit* target = kind == ChoiceKind::Ghs ? caller.ghs : kind == ChoiceKind::Kh ? caller.kh : caller.jsr;
        int before = -1;
        inChoice([&](TFchoice* w) {
            // Filtering by 华 first shows that the new name, which lacks 华, still appears.
            typeText(w->Edit1, "华");
            before = w->DBGrid1->model()->rowCount();
            // This nested handler runs for the editor that xin opens inside the choice dialog.
            dialogs->modal.push_back([&](QDialog* d) {
                EXPECT_EQ(d->windowTitle(), QString::fromUtf8(caption));
                auto* name = d->findChild<QLineEdit*>("Edit1");
                ASSERT_TRUE(name);
                name->setText("新来的");
                // The sex box is set only when the editor has a ComboBox1.
                if (auto* sex = d->findChild<QComboBox*>("ComboBox1")) sex->setCurrentText("女");
                d->findChild<QPushButton*>("BitBtn1")->click();
                // BitBtn1 saves and keeps the editor open, and the choice grid already has one
                // more row.
                EXPECT_TRUE(d->isVisible());
                EXPECT_EQ(w->DBGrid1->model()->rowCount(), before + 1);  // shows at once
            });
            w->xin->click();
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(w->Edit1->text(), "华");
            // After the editor closes, the new row, at index before, is current while the filter
            // still reads 华.
            EXPECT_EQ(w->DBGrid1->currentIndex().row(), before);
            EXPECT_EQ(w->DBGrid1->currentIndex().data().toString(), "新来的");
            w->xuan->click();
        });
        // Kh uses Tjxs because Tjcg is not one of its own modes and would close without writing.
        open(kind, &caller, kind == ChoiceKind::Kh ? ChoiceMode::Tjxs : ChoiceMode::Tjcg, target);
        EXPECT_EQ(target->text(), "新来的") << choiceDialog(kind).table.toStdString();
        // Exactly one stored row carries the new name in the table's name field.
        EXPECT_EQ(db().scalar(QStringLiteral("select count(*) from %1 where %2 = '新来的'")
                                  .arg(choiceDialog(kind).table, choiceDialog(kind).nameField))
                      .toInt(),
                  1);
    }
    EXPECT_TRUE(msgs->records().isEmpty()) << msgs->lastText().toStdString();
}
