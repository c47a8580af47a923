#include "support/AppFixture.h"

#include "app/GuiApp.h"
#include "data/Database.h"
#include "data/GuiGuard.h"
#include "data/TDM1.h"
#include "base/Log.h"
#include "base/Money.h"
#include "documents/GuiLineDialog.h"
#include "documents/GuiLinePicker.h"
#include "documents/Utjcgd1.h"
#include "documents/Uxzcg1.h"
#include "tools/GuiCondDialog.h"
#include "tools/GuiDocPicker.h"
#include "tools/GuiEditDialog.h"
#include "tools/GuiListWindow.h"

#include <QApplication>
#include <QFile>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest-spi.h>
#include <sqlite3.h>

namespace {

// Each window base with an action that a rule refuses: the refusal names a field of
// the window, which is not the one holding the focus when the action starts.
const Refusal kNo(QStringLiteral("这样不行！"), QStringLiteral("Edit9"));

QLineEdit* namedEdit(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    return e;
}

class ListWindow : public TListWindow {
public:
    explicit ListWindow(std::function<void()> action)
    {
        button = addButton(QStringLiteral("SB9"), QStringLiteral("试"), std::move(action));
        namedEdit(Panel1, "Edit9");
    }
    QToolButton* button;
};

class CondDialog : public TCondDialog {
public:
    CondDialog()
    {
        addEdit(QStringLiteral("Edit1"), QStringLiteral("名称"));
        addEdit(QStringLiteral("Edit9"), QStringLiteral("编号"));
        finish();
    }
    void query() override { throw kNo; }
};

class EditDialog : public TEditDialog {
public:
    EditDialog()
    {
        addEdit(QStringLiteral("Edit1"), QStringLiteral("名称"), QStringLiteral("mc"));
        addEdit(QStringLiteral("Edit9"), QStringLiteral("编号"), QStringLiteral("bh"));
        finishWith({BitBtn1, BitBtn2});
    }
    bool validate() override { throw kNo; }
};

class DocPicker : public TDocPicker {
public:
    DocPicker() : TDocPicker(QStringLiteral("AQguard"), QStringLiteral("供货商"), QStringLiteral("没有单据！"), nullptr)
    {
        Edit2->setObjectName(QStringLiteral("Edit9"));
    }
    // The first listing is the dialog's own, as it is shown.
    void list() override
    {
        if (++listings_ > 1) throw kNo;
    }
    void take() override {}

private:
    int listings_ = 0;
};

class LineDialog : public TLineDialog {
public:
    LineDialog() : TLineDialog(nullptr)
    {
        auto* g = new QGridLayout;
        g->addWidget(namedEdit(this, "Edit1"), 0, 0);
        g->addWidget(namedEdit(this, "Edit9"), 1, 0);
        placeFields(g);
    }
    void BitBtn1Click() override { throw kNo; }
};

class LinePicker : public TLinePicker {
public:
    LinePicker() : TLinePicker({}, QStringLiteral("没有商品！"), nullptr)
    {
        Edit1->setObjectName(QStringLiteral("Edit9"));
    }
    void showBrand(const QString&) override {}
    void search(const QString&) override { throw kNo; }
    void take(const QVariantMap&) override {}
};

class GuardTest : public LoggedAppFixture {
protected:
    // Shows `w` as the active window, the focus in its first field.
    void show(QWidget* w)
    {
        w->show();
        QApplication::setActiveWindow(w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        if (auto* first = w->findChild<QWidget*>(QStringLiteral("Edit1"))) first->setFocus();
    }
    // The refusal's sentence in its box, and the focus on its field.
    void expectRefused(QWidget* w)
    {
        ASSERT_EQ(msgs->records().size(), 1) << msgs->texts().join('|').toStdString();
        EXPECT_EQ(msgs->last().kind, Msg::Kind::Information);
        EXPECT_EQ(msgs->lastText(), kNo.text);
        EXPECT_EQ(QApplication::focusWidget(), w->findChild<QWidget*>(kNo.field));
    }
};

// The list base makes the buttons of every list (basic data, queries, statistics,
// finance); the dialogs' buttons are the bases' own.
TEST_F(GuardTest, ARefusalThroughEachWindowBaseShowsItsOwnSentenceAndFocusesItsField)
{
    {
        ListWindow w([] { throw kNo; });
        ASSERT_NO_FATAL_FAILURE(show(&w));
        QTest::mouseClick(w.button, Qt::LeftButton);
        SCOPED_TRACE("list");
        expectRefused(&w);
        msgs->clear();
    }
    auto byButton = [&](QWidget* w, const char* button) {
        SCOPED_TRACE(w->metaObject()->className());
        ASSERT_NO_FATAL_FAILURE(show(w));
        QTest::mouseClick(w->findChild<QAbstractButton*>(QLatin1String(button)), Qt::LeftButton);
        expectRefused(w);
        msgs->clear();
    };
    CondDialog cond;
    byButton(&cond, "BitBtn1");
    EditDialog edit;
    byButton(&edit, "BitBtn1");
    DocPicker docs;
    byButton(&docs, "cha");
    LineDialog line;
    byButton(&line, "BitBtn1");
    LinePicker lines;
    byButton(&lines, "cha");
}

// What else stops an action: a failed statement (its plain sentence, the statement in
// the log) and an amount out of range (a Chinese sentence, never the exception's text).
TEST_F(GuardTest, FailuresAndOverflowsAreToldInPlainSentences)
{
    struct Case {
        std::function<void()> action;
        Msg::Kind kind;
        QString text;
        QString logged;
    };
    const Case cases[] = {
        {[] { throw DbError("update cgglz set bz = :v0: database is locked", SQLITE_BUSY); }, Msg::Kind::Warning,
         "数据库正忙，请稍后再试！", "update cgglz set bz = :v0: database is locked"},
        {[] { throw DbError("insert into ghs: disk I/O error", SQLITE_IOERR); }, Msg::Kind::Warning,
         "数据库文件读写失败，请检查数据库文件！", "insert into ghs: disk I/O error"},
        {[] { (void)(Money::fromUnits(INT64_MAX) + Money::fromUnits(1)); }, Msg::Kind::Error, "金额超出范围！",
         QString::fromUtf8(MoneyOverflow().what())},
    };
    for (const Case& c : cases) {
        ListWindow w(c.action);
        ASSERT_NO_FATAL_FAILURE(show(&w));
        QTest::mouseClick(w.button, Qt::LeftButton);
        ASSERT_EQ(msgs->records().size(), 1) << c.text.toStdString();
        EXPECT_EQ(msgs->last().kind, c.kind);
        EXPECT_EQ(msgs->lastText(), c.text);
        EXPECT_TRUE(log().contains(c.logged)) << log().toStdString();
        msgs->clear();
    }
}

// A document saved after another window deleted it: whichever button saves it, the
// clerk reads why and nothing is written.
TEST_F(GuardTest, SavingADocumentDeletedElsewhereSaysSoFromEachSaveButton)
{
    ASSERT_TRUE(Keyboard::trigger(main()->item("N301")));
    settle();
    TFtjcgd1* w = Ftjcgd1;
    ASSERT_TRUE(w);
    const std::pair<QString, std::function<void()>> saves[] = {
        {"CGD20240301007", [] { Keyboard::key(Qt::Key_F8); }},
        {"CGD20240301008", [w] { QTest::mouseClick(w->BB5, Qt::LeftButton); }},
    };
    for (const auto& [dh, save] : saves) {
        SCOPED_TRACE(dh.toStdString());
        db().exec(
            "insert into cgglz (dh, kdrq, rq, ghs, jsr, hjsl, hjje, yhe, yfe, sfe, qk, bz, shbj, zhidan) values "
            "(:dh, '2024-03-01', '2024-03-01', '甲厂', '李四', 1, 600, 0, 600, 600, 0, '', '未审核', '旧')",
            {{"dh", dh}});
        db().exec(
            "insert into cgglc (dh, bj, txm, pp, ck, cgsl, cgjg, cgje, jj) values "
            "(:dh, 'yz', 'H1', '华星', '一号库', 1, 600, 600, 600)",
            {{"dh", dh}});
        w->jsr->setFocus();
        dialogs->modal.push_back([](QDialog* d) { static_cast<TFxzcg1*>(d)->xuan->click(); });
        Keyboard::key(Qt::Key_F6);
        ASSERT_EQ(w->dh->text(), dh);
        db().exec("delete from cgglz");
        save();
        ASSERT_EQ(msgs->records().size(), 1) << msgs->texts().join('|').toStdString();
        EXPECT_EQ(msgs->last().kind, Msg::Kind::Warning);
        EXPECT_EQ(msgs->lastText(), QStringLiteral("单号%1的单据已不存在！").arg(dh));
        EXPECT_TRUE(rowTexts("select dh from cgglz").isEmpty());
        EXPECT_TRUE(rowTexts("select dh from cgfx").isEmpty());
        msgs->clear();
    }
}

// The last resort stays for faults, and reaching it fails the test that did.
TEST_F(GuardTest, ReachingTheLastResortFailsTheTest)
{
    QPushButton unguarded;
    QObject::connect(&unguarded, &QPushButton::clicked, [] { throw DbError("select 1: no such table"); });
    unguarded.show();
    EXPECT_NONFATAL_FAILURE(QTest::mouseClick(&unguarded, Qt::LeftButton),
                            "an exception reached the last resort: select 1: no such table");
    EXPECT_EQ(msgs->lastText(), "数据库操作失败！");
}

// A window whose opening fails closes after saying why; the main window, watched
// without that, stays open and usable.
TEST_F(GuardTest, AFailedOpeningClosesTheWindowUnlessItStaysOpenByChoice)
{
    class Opening : public QWidget {
    public:
        explicit Opening(bool closes) { Guard::watch(this, closes); }

    protected:
        void showEvent(QShowEvent*) override { DM1->ADOC1.exec("update guard_opening set x = 1"); }
    };
    for (const bool closes : {true, false}) {
        SCOPED_TRACE(closes);
        Opening w(closes);
        w.show();
        settle();
        ASSERT_EQ(msgs->records().size(), 1) << msgs->texts().join('|').toStdString();
        EXPECT_EQ(msgs->lastText(), "数据库操作失败！");
        EXPECT_EQ(w.isVisible(), !closes);
        EXPECT_EQ(w.isEnabled(), !closes);
        msgs->clear();
    }
    EXPECT_TRUE(log().contains("update guard_opening set x = 1")) << log().toStdString();
}

}  // namespace
