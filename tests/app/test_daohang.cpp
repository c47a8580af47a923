/*
 * Tests the navigation map that menu item N810 opens. Each label and picture area of the map
 * triggers its own main-window action, and a missing permission silences only the purchase parts.
 * Captions react to the mouse, the item's check mark follows whether the map is open, and the
 * program's start-up shows the map in the main window. Trigger counts come from QSignalSpy on the
 * actions.
 */
#include "support/AppFixture.h"

#include "app/GuiApp.h"
#include "app/Permissions.h"
#include "app/Udaohang1.h"
#include "app/Udl1.h"
#include "tools/GuiChild.h"
#include "tools/GuiClickLabel.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <map>

namespace {
// Pairs the object name of a map child with the object name of the action a click on it triggers;
// several parts share one action, as "cg" and "cg2" both give N301.
struct Target {
    const char* part;
    const char* item;
};
// Every captioned label and picture area of the map and the item it clicks.
const Target kTargets[] = {
    {"cg", "N301"},  {"xs", "N302"},  {"ct", "N303"},  {"xt", "N304"},   {"kc", "N412"}, {"ghs", "N206"},
    {"kh", "N207"},  {"sp", "N208"},  {"wz", "N808"},  {"help", "N804"}, {"wd", "N805"}, {"cg2", "N301"},
    {"xs2", "N302"}, {"pf2", "N303"}, {"bd2", "N304"}, {"kc2", "N412"},
};
// Only the captioned parts: the ones ending in 2 are left out, so the hover test does not check
// their cursor or colour.
const char* kCaptioned[] = {"cg", "xs", "ct", "xt", "kc", "ghs", "kh", "sp", "wz", "help", "wd"};

// Counts the triggers of the menu items that the map can reach.
class ItemSpies {
public:
    explicit ItemSpies(TFmain1* main)
    {
        // Makes one spy per distinct action: N301 to N304 and N412 each appear twice in kTargets,
        // so 16 targets give 11 spies.
        for (const Target& t : kTargets)
            if (!spies_.count(t.item))
                spies_.emplace(t.item, std::make_unique<QSignalSpy>(main->item(t.item), &QAction::triggered));
    }
    // Every count is taken at once, so comparing two snapshots also catches a stray trigger of any
    // other action.
    std::map<std::string, int> counts() const
    {
        std::map<std::string, int> c;
        for (const auto& [item, spy] : spies_) c[item] = int(spy->count());
        return c;
    }

private:
    std::map<std::string, std::unique_ptr<QSignalSpy>> spies_;
};
}  // namespace

class DaohangTest : public AppFixture {
protected:
    // Returns the global Fdaohang1, which stays null if triggering the item opened nothing.
    TFdaohang1* openMap()
    {
        EXPECT_TRUE(Keyboard::trigger(main()->item("N810")));
        settle();
        return Fdaohang1;
    }
    QWidget* part(const char* name) const { return Fdaohang1->findChild<QWidget*>(QString::fromLatin1(name)); }
    // The ASSERT here only returns from this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
    // to stop the test.
    void click(const char* name)
    {
        QWidget* w = part(name);
        ASSERT_TRUE(w) << name;
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
};

TEST_F(DaohangTest, EachLabelAndAreaClicksItsOwnMenuItem)
{
    ASSERT_TRUE(openMap());
    ItemSpies spies(main());
    for (const Target& t : kTargets) {
        // Expects one more trigger for this part's item and none elsewhere; clicking "cg2" after
        // "cg" expects N301 at 2.
        auto expected = spies.counts();
        ++expected[t.item];
        ASSERT_NO_FATAL_FAILURE(click(t.part));
        EXPECT_EQ(spies.counts(), expected) << t.part;
    }
    // Double-clicking the picture itself opens the web site.
    auto expected = spies.counts();
    ++expected["N808"];
    // The double-click goes to Image1 itself, not to a label over it.
    QTest::mouseDClick(Fdaohang1->Image1, Qt::LeftButton, {}, QPoint(400, 30));
    EXPECT_EQ(spies.counts(), expected);
    // A double-click on a label clicks it once and does not reach the picture.
    ++expected["N804"];
    // Across this click and the double-click, only one more N804 and no N808 are expected.
    QTest::mouseClick(part("help"), Qt::LeftButton);
    QTest::mouseDClick(part("help"), Qt::LeftButton);
    EXPECT_EQ(spies.counts(), expected);
}

TEST_F(DaohangTest, PurchaseEntriesDoNothingWithoutThePurchasePermission)
{
    // The new user gets only the sale permission, so purchase entries must do nothing while sale
    // entries still work.
    db().exec(QStringLiteral("insert into yhsz (yhmc, yhmm) values (:n, :p)"), {{"n", "王店员"}, {"p", "1"}});
    Permissions::save(db(), QStringLiteral("王店员"), {QStringLiteral("销售出库")});
    loginAs(QStringLiteral("王店员"));
    ASSERT_TRUE(openMap());
    QSignalSpy purchase(main()->item("N301"), &QAction::triggered);
    QSignalSpy sale(main()->item("N302"), &QAction::triggered);
    ASSERT_NO_FATAL_FAILURE(click("cg"));
    ASSERT_NO_FATAL_FAILURE(click("cg2"));
    EXPECT_EQ(purchase.count(), 0);
    ASSERT_NO_FATAL_FAILURE(click("xs"));
    ASSERT_NO_FATAL_FAILURE(click("xs2"));
    EXPECT_EQ(sale.count(), 2);
}

TEST_F(DaohangTest, CaptionsShowHandCursorAndTurnGreenUnderTheMouse)
{
    ASSERT_TRUE(openMap());
    // The colour before any hover; after Leave each caption must show exactly this again.
    const QColor rest = Fdaohang1->palette().color(QPalette::WindowText);
    for (const char* name : kCaptioned) {
        QWidget* w = part(name);
        ASSERT_TRUE(w) << name;
        EXPECT_EQ(w->cursor().shape(), Qt::PointingHandCursor) << name;
        // The enter event is sent straight to the widget, so the hover needs no real cursor
        // position.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(w, &enter);
        EXPECT_EQ(w->palette().color(QPalette::WindowText), TClickLabel::kGreen) << name;
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(w, &leave);
        EXPECT_EQ(w->palette().color(QPalette::WindowText), rest) << name;
    }
}

TEST_F(DaohangTest, MenuItemIsCheckedExactlyWhileTheMapIsOpen)
{
    QAction* n810 = main()->item("N810");
    TFdaohang1* first = openMap();
    ASSERT_TRUE(first);
    EXPECT_TRUE(n810->isChecked());

    // Choosing the item again brings the same map forward and keeps the check.
    EXPECT_TRUE(Keyboard::trigger(n810));
    settle();
    EXPECT_EQ(Fdaohang1, first);
    EXPECT_EQ(main()->mdiArea()->subWindowList().size(), 1);
    EXPECT_TRUE(n810->isChecked());

    // Closing must clear the global pointer and the check mark; opening again sets the check once
    // more.
    Child::close(Fdaohang1);
    settle();
    EXPECT_FALSE(Fdaohang1);
    EXPECT_FALSE(n810->isChecked());

    ASSERT_TRUE(openMap());
    EXPECT_TRUE(n810->isChecked());
}

// The program's own start-up puts the map, visible, into the main window.
using DaohangStartUpTest = DataFixture;

TEST_F(DaohangStartUpTest, StartUpOpensTheMapInTheMainWindow)
{
    // Removes the fixture's data module before the program's own start-up runs.
    delete DM1.data();
    // Answers the login dialog as the administrator when start-up shows it modally.
    dialogs->modal.push_back([](QDialog* d) {
        auto* login = qobject_cast<TFdl1*>(d);
        ASSERT_TRUE(login);
        login->ComboBox1->setCurrentText(QStringLiteral("系统管理员"));
        login->Edit1->setText(kAdminPassword);
        login->SpeedButton1->click();
    });
    int code = -1;
    ASSERT_TRUE(startUp({QStringLiteral("vkrsj"), QStringLiteral("--home"), home()}, &code));
    settle();
    ASSERT_TRUE(Fmain1);
    ASSERT_TRUE(Fdaohang1);
    EXPECT_TRUE(Fdaohang1->isVisible());
    auto* sub = qobject_cast<QMdiSubWindow*>(Fdaohang1->parentWidget());
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->mdiArea(), Fmain1->mdiArea());
    EXPECT_TRUE(Fmain1->item("N810")->isChecked());
    // The main window is deleted and events settled so no start-up window outlives the test.
    delete Fmain1.data();
    settle();
}
