/*
 * Builds the main window: an MDI area for child windows, a menu bar made from a static table, a
 * toolbar of shortcut buttons and a status bar with a clock. Every action is stored in items_
 * under its object name, and the toolbar buttons, the bar-level entries and the permission code
 * all reach actions through that map. wireMenu ties each item to the window or tool it opens.
 * applyOperator enables items by the signed-in operator's permissions, at the first show and
 * whenever the session's operator changes. Closing asks for confirmation, emits exiting,
 * disconnects the database and offers a backup.
 */
#include "app/Umain1.h"

#include "app/Permissions.h"
#include "app/Quit.h"
#include "app/Udanwei1.h"
#include "app/Udaohang1.h"
#include "app/Ugy1.h"
#include "app/Ulikai1.h"
#include "app/Utjyh1.h"
#include "app/Uyhsz1.h"
#include "app/Uzhuce1.h"
#include "base/Session.h"
#include "basic/Uck1.h"
#include "basic/Ughs1.h"
#include "basic/Ukh1.h"
#include "basic/Upp1.h"
#include "basic/Upz1.h"
#include "basic/Uyg1.h"
#include "basic/Uys1.h"
#include "data/Schema.h"
#include "finance/Ufkfx1.h"
#include "finance/Uskfx1.h"
#include "finance/Uszfx1.h"
#include "finance/Uyffx1.h"
#include "finance/Uysfx1.h"
#include "data/Settings.h"
#include "data/TDM1.h"
#include "data/Ubeifen1.h"
#include "data/Uhuifu1.h"
#include "data/Uqingkong1.h"
#include "data/Uyasuo1.h"
#include "documents/Utjcgd1.h"
#include "documents/Utjctd1.h"
#include "documents/Utjxsd1.h"
#include "documents/Utjxtd1.h"
#include "queries/Ucgfx1.h"
#include "queries/Ucggl1.h"
#include "queries/Ucghz1.h"
#include "queries/Uctgl1.h"
#include "queries/Ukcfx1.h"
#include "queries/Ukchz1.h"
#include "queries/Uxsfx1.h"
#include "queries/Uxsgl1.h"
#include "queries/Uxshz1.h"
#include "queries/Uxstj3.h"
#include "queries/Uxtgl1.h"
#include "base/Clock.h"
#include "tools/GuiChild.h"
#include "base/GuiMsg.h"
#include "data/GuiGuard.h"
#include "base/Shell.h"
#include "tools/Untoc1.h"
#include "tools/Uzhaoling1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

// Global handle; the lock dialog tests it before calling endAtOnce.
QPointer<TFmain1> Fmain1;

namespace {
// The name is a Latin-1 object name that becomes the action's key in items_; the caption is UTF-8
// text.
struct MenuEntry {
    const char* name;
    const char* caption;  // "-" is a separator
};
// A heading's name keys its menu action in items_, just as the item names key theirs.
struct MenuHeading {
    const char* name;
    const char* caption;
    std::vector<MenuEntry> items;
};

// A help document of the program's folder, opened by the desktop; where that cannot be
// done the clerk is told where the file is (or that it is missing).
void openHelp(const QString& name)
{
    // The path is resolved against Settings::homeDir; shown uses native separators so the message
    // writes the path the way the platform does.
    const QString path = QDir(Settings::homeDir()).filePath(name);
    const QString shown = QDir::toNativeSeparators(path);
    // When the desktop cannot open the file, the two messages are told apart by whether the file
    // exists.
    if (Shell::open(path)) return;
    if (!QFileInfo::exists(path))
        Msg::info(QStringLiteral("找不到帮助文件：\n") + shown);
    else
        Msg::info(QStringLiteral("电脑没有可打开此文件的程序，文件在：\n") + shown);
}

// Built once, on the first call, as a function-local static. The order here is the order on
// screen, so N603 stands before N602 under 财务管理; every name here, separators included, becomes an
// action object name.
const std::vector<MenuHeading>& menuTable()
{
    static const std::vector<MenuHeading> t = {
        {"N1",
         "系统",
         {{"N101", "店铺信息"},
          {"N102", "操作员与权限"},
          {"N103", "-"},
          {"N104", "清空数据库"},
          {"N105", "备份数据库"},
          {"N106", "恢复数据库"},
          {"N107", "压缩数据库"},
          {"N108", "-"},
          {"N109", "暂时离开系统"},
          {"N110", "更改我的密码"},
          {"N111", "退出"}}},
        {"N2",
         "基本资料",
         {{"N201", "仓库设置"},
          {"N202", "品牌设置"},
          {"N203", "颜色设置"},
          {"N204", "配置设置"},
          {"N205", "-"},
          {"N206", "厂商资料"},
          {"N207", "客户资料"},
          {"N208", "员工资料"}}},
        {"N3", "日常业务", {{"N301", "采购"}, {"N302", "销售"}, {"N303", "采购退货"}, {"N304", "销售退货"}}},
        {"N4",
         "查询统计",
         {{"N401", "采购单据"},
          {"N402", "采购退货单据"},
          {"N403", "采购明细表"},
          {"N404", "采购统计表"},
          {"N405", "-"},
          {"N406", "销售单据"},
          {"N407", "销售退货单据"},
          {"N408", "销售明细表"},
          {"N409", "销售统计表"},
          {"N410", "员工提成表"},
          {"N411", "-"},
          {"N412", "库存明细表"},
          {"N413", "库存统计表"}}},
        {"N6",
         "财务管理",
         {{"N601", "采购应付明细表"},
          {"N603", "采购付款明细表"},
          {"N602", "销售应收明细表"},
          {"N604", "销售收款明细表"},
          {"N605", "-"},
          {"N606", "其他收支明细表"}}},
        {"N8",
         "帮助",
         {{"N801", "计算器"},
          {"N802", "金额大小写转换"},
          {"N811", "找零钱工具"},
          {"N803", "-"},
          {"N804", "操作说明"},
          {"N805", "常见问题"},
          {"N810", "显示业务导航图"},
          {"N806", "-"},
          {"N807", "联系本软件"},
          {"N808", "访问Vekora软件网站"},
          {"N809", "关于本软件"}}},
    };
    return t;
}

// caption is the button text, hint its tooltip, and item the name of the menu action it clicks.
struct SpeedButtonEntry {
    const char* caption;
    const char* hint;
    const char* item;
};
// Seven buttons, numbered SpeedButton1 to SpeedButton7 in this order by buildToolBar.
const SpeedButtonEntry kSpeedButtons[] = {
    {"厂商", "厂商资料", "N206"}, {"客户", "客户资料", "N207"}, {"采购", "商品资料", "N301"},
    {"采退", "采购开单", "N303"}, {"销售", "批发开单", "N302"}, {"销退", "零售开单", "N304"},
    {"库存", "商品库存", "N412"},
};
}  // namespace

TFmain1::TFmain1(QWidget* parent) : QMainWindow(parent)
{
    Guard::watch(this, false);
    setObjectName(QStringLiteral("Fmain1"));
    setWindowTitle(QStringLiteral("Vekora软件手机行业版"));
    mdi_ = new QMdiArea(this);
    mdi_->setObjectName(QStringLiteral("MDIClient"));
    mdi_->setBackground(QColor(0x6e, 0x8f, 0xb4));
    setCentralWidget(mdi_);
    // Registers the MDI area with Child before any menu handler can open a child window.
    Child::setArea(mdi_);
    // buildMenu must run before buildToolBar and wireMenu, because both look actions up by name in
    // items_.
    buildMenu();
    buildToolBar();
    buildStatusBar();
    wireMenu();
    updateCaption();
    connect(&Session::instance(), &Session::shopChanged, this, &TFmain1::updateCaption);
    // Before the first show an operator change is ignored; showEvent applies the current operator
    // when the window first appears.
    connect(&Session::instance(), &Session::operatorChanged, this, [this] {
        if (shownOnce_) applyOperator();
    });
    // The window's exiting signal is forwarded to Session's exiting signal, so listeners on the
    // session learn of the exit too.
    connect(this, &TFmain1::exiting, &Session::instance(), &Session::exiting);
}

void TFmain1::buildMenu()
{
    auto* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    for (const auto& h : menuTable()) {
        QMenu* menu = bar->addMenu(QString::fromUtf8(h.caption));
        menu->setObjectName(QString::fromLatin1(h.name));
        menu->menuAction()->setObjectName(QString::fromLatin1(h.name));
        // The heading's own menu action is stored as well, so a heading name such as N1 is a valid
        // key.
        items_.insert(QString::fromLatin1(h.name), menu->menuAction());
        for (const auto& e : h.items) {
            // A separator also gets its name (for example N103) and is stored, so every name in
            // the table has an action.
            QAction* a = QString::fromUtf8(e.caption) == QLatin1String("-")
                             ? menu->addSeparator()
                             : menu->addAction(QString::fromUtf8(e.caption));
            a->setObjectName(QString::fromLatin1(e.name));
            items_.insert(a->objectName(), a);
        }
    }
    // N7 and N9 stand on the menu bar itself and click N807 and N111.
    for (auto [name, caption, target] :
         {std::tuple{"N7", "联系本软件", "N807"}, std::tuple{"N9", "退出软件", "N111"}}) {
        // These actions sit on the menu bar itself and hold no handler of their own; triggering
        // them triggers the target item.
        QAction* a = bar->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromLatin1(name));
        items_.insert(a->objectName(), a);
        const QString t = QString::fromLatin1(target);
        connect(a, &QAction::triggered, this, [this, t] { item(t)->trigger(); });
    }
    // N810 is made checkable so that its handler can show a tick once the navigation map has been
    // opened.
    item(QStringLiteral("N810"))->setCheckable(true);
}

void TFmain1::buildToolBar()
{
    auto* bar = addToolBar(QStringLiteral("Panel1"));
    bar->setObjectName(QStringLiteral("Panel1"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // n numbers the buttons from 1, matching speedButton(n), which reads buttons_ at n - 1.
    int n = 1;
    for (const auto& b : kSpeedButtons) {
        auto* btn = new QToolButton(bar);
        btn->setObjectName(QStringLiteral("SpeedButton%1").arg(n++));
        btn->setText(QString::fromUtf8(b.caption));
        btn->setToolTip(QString::fromUtf8(b.hint));
        btn->setAutoRaise(true);
        btn->setMinimumWidth(56);
        const QString target = QString::fromLatin1(b.item);
        // The click goes through clickItem, which triggers the action only while it is enabled.
        connect(btn, &QToolButton::clicked, this, [this, target] { clickItem(target); });
        // A button follows the item it clicks.
        connect(item(target), &QAction::enabledChanged, btn, &QToolButton::setEnabled);
        bar->addWidget(btn);
        buttons_ << btn;
    }
}

// An unknown name or a disabled action does nothing.
void TFmain1::clickItem(const QString& name) const
{
    QAction* a = item(name);
    if (a && a->isEnabled()) a->trigger();
}

// Buttons count from 1 and panels from 0: speedButton(1) is buttons_[0] while panel(0) is
// panels_[0], and an index out of range gives null from QList::value.
QToolButton* TFmain1::speedButton(int n) const { return buttons_.value(n - 1); }
QLabel* TFmain1::panel(int n) const { return panels_.value(n); }

void TFmain1::buildStatusBar()
{
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    // Panel0 shows the operator (set in applyOperator), Panel1 the clock (set by tick), and Panel2
    // and Panel3 fixed text.
    const int widths[] = {150, 400, 200, 100};
    const QString texts[] = {QString(), QString(), QStringLiteral("关注Vekora网站，下载最新版本"),
                             QStringLiteral("手机行业版")};
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(texts[i], this);
        l->setObjectName(QStringLiteral("Panel%1").arg(i));
        l->setMinimumWidth(widths[i]);
        statusBar()->addWidget(l);
        panels_ << l;
    }
    stYhm1_ = new QLabel(this);
    stYhm1_->setObjectName(QStringLiteral("STyhm1"));
    stKcjg_ = new QLabel(QStringLiteral("不"), this);
    stKcjg_->setObjectName(QStringLiteral("STkcjg"));
    stMaoli_ = new QLabel(QStringLiteral("不"), this);
    stMaoli_->setObjectName(QStringLiteral("STmaoli"));
    // These labels stay hidden; they hold the operator and the two permission markers as text,
    // which STkcjg and STmaoli read back.
    for (QLabel* l : {stYhm1_, stKcjg_, stMaoli_}) l->hide();
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(1000);
    connect(timer1_, &QTimer::timeout, this, &TFmain1::tick);
    timer1_->start();
    // tick runs once at once, so the clock is filled before the first second passes.
    tick();
}

// The Chinese locale writes the dddd part as the full weekday name in Chinese, between the date
// and the time.
QString TFmain1::clockText(const QDateTime& when)
{
    return QStringLiteral("现在时刻：") +
           QLocale(QLocale::Chinese, QLocale::China).toString(when, QStringLiteral("yyyy年MM月dd日 dddd HH时mm分ss秒"));
}

void TFmain1::tick() { panels_[1]->setText(clockText(Clock::now())); }

QString TFmain1::STkcjg() const { return stKcjg_->text(); }
QString TFmain1::STmaoli() const { return stMaoli_->text(); }

QString TFmain1::captionFor(const QString& shopName)
{
    return QStringLiteral("Vekora软件手机行业版V2014 ［使用单位：") + shopName + QStringLiteral("］");
}

void TFmain1::updateCaption()
{
    QString shop;
    // Without a database connection the caption shows an empty shop name; with one, field mczc of
    // the first row of ATdanwei1 is used.
    if (DM1 && DM1->connected()) {
        DM1->ATdanwei1->open();
        DM1->ATdanwei1->first();
        shop = DM1->ATdanwei1->text(QStringLiteral("mczc"));
    }
    setWindowTitle(captionFor(shop));
}

void TFmain1::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // Only the first show applies permissions; later shows, such as after a minimise, do nothing
    // here.
    if (shownOnce_) return;
    shownOnce_ = true;
    applyOperator();
}

// At the first show and when another operator signs in: a change of permissions takes
// effect at the next start.
void TFmain1::applyOperator()
{
    const QString signedIn = Session::instance().operatorName();
    stYhm1_->setText(signedIn);
    panels_[0]->setText(QStringLiteral("操作员：") + signedIn);
    QSet<QString> keys;
    // Without a connection keys stays empty, so every item under a permission key is disabled.
    if (DM1 && DM1->connected()) keys = Permissions::granted(DM1->ADOC1, signedIn);
    // Items not listed under any key keep their state; an item listed under several keys ends with
    // the state set by the last key in this loop.
    for (const QString& key : Schema::permissionKeys())
        for (const QString& name : Permissions::itemsOf(key))
            if (QAction* a = item(name)) a->setEnabled(keys.contains(key));
    // The hidden labels and the session both record the two display permissions; each label holds
    // its word when the permission is granted and 不 otherwise.
    stMaoli_->setText(keys.contains(Permissions::kShowProfit) ? QStringLiteral("毛利润") : QStringLiteral("不"));
    stKcjg_->setText(keys.contains(Permissions::kShowStockPrice) ? QStringLiteral("库存价") : QStringLiteral("不"));
    Session::instance().grant(keys.contains(Permissions::kShowProfit), keys.contains(Permissions::kShowStockPrice));
}

void TFmain1::closeEvent(QCloseEvent* e)
{
    // Set after a confirmed close or by endAtOnce, so a later close goes through without asking
    // again.
    if (exitConfirmed_) {
        e->accept();
        return;
    }
    if (!Msg::okCancel(QStringLiteral("确定要退出本系统吗？"))) {
        e->ignore();
        return;
    }
    // exiting is emitted and the database disconnected before the backup is offered, so the backup
    // item runs after DM1 has been disconnected.
    Q_EMIT exiting();
    if (DM1) DM1->disconnect();
    if (Msg::yesNo(QStringLiteral("退出时需要备份数据吗？"))) {
        if (QAction* backup = item(QStringLiteral("N105"))) backup->trigger();
    }
    // The flag is set before the subwindows are closed, so any close reaching this window from
    // here on is accepted without asking.
    exitConfirmed_ = true;
    mdi_->closeAllSubWindows();
    e->accept();
}

// Ends the program without confirmation, disconnect or backup: only the flag, the signal and
// Quit::now.
void TFmain1::endAtOnce()
{
    exitConfirmed_ = true;
    Q_EMIT exiting();
    Quit::now();
}

void TFmain1::on(const QString& name, std::function<void()> action)
{
    // An empty std::function leaves the item without a handler.
    if (!action) return;
    Guard::onTrigger(item(name), this, std::move(action));
}

// Each menu item and what it opens; an item whose window is not built yet does nothing.
void TFmain1::wireMenu()
{
    on("N101", [this] { showModal(Fdanwei1, this); });

    on("N102", [this] { showModal(Fyhsz1, this); });

    on("N104", [this] { showModal(Fqingkong1, this); });

    on("N105", [this] { showModal(Fbeifen1, this); });

    on("N106", [this] { showModal(Fhuifu1, this); });

    on("N107", [this] { showModal(Fyasuo1, this); });

    // The lock dialog is modal; its 取消 ends the program through endAtOnce.
    on("N109", [this] { showModal(Flikai1, this); });

    on("N110", [this] {
        // The password dialog is given Task::Own with the current operator's name, so it works on
        // the signed-in operator's own password.
        showModal(Ftjyh1, this,
                  [this](TFtjyh1* d) { d->setTask(TFtjyh1::Task::Own, Session::instance().operatorName()); });
    });

    // Goes through close(), so quitting from the menu or from the N9 bar entry asks the same
    // questions as the title bar does.
    on("N111", [this] { close(); });

    on("N201", [this] { openCodeList(Fck1, this, CodeMode::Main); });

    on("N202", [this] { openCodeList(Fpp1, this, CodeMode::Main); });

    on("N203", [this] { openCodeList(Fys1, this, CodeMode::Main); });

    on("N204", [this] { openCodeList(Fpz1, this, CodeMode::Main); });

    on("N206", [] { openChild(Fghs1); });

    on("N207", [] { openChild(Fkh1); });

    on("N208", [] { openChild(Fyg1); });

    on("N301", [] { openChild(Ftjcgd1); });

    on("N302", [] { openChild(Ftjxsd1); });

    on("N303", [] { openChild(Ftjctd1); });

    on("N304", [] { openChild(Ftjxtd1); });

    on("N401", [] { openChild(Fcggl1); });

    on("N402", [] { openChild(Fctgl1); });

    on("N403", [] { openChild(Fcgfx1); });

    on("N404", [] { openChild(Fcghz1); });

    on("N406", [] { openChild(Fxsgl1); });

    on("N407", [] { openChild(Fxtgl1); });

    on("N408", [] { openChild(Fxsfx1); });

    on("N409", [] { openChild(Fxshz1); });

    on("N410", [] { openChild(Fxstj3); });

    on("N412", [] { openChild(Fkcfx1); });

    on("N413", [] { openChild(Fkchz1); });

    on("N601", [] { openChild(Fyffx1); });

    on("N602", [] { openChild(Fysfx1); });

    on("N603", [] { openChild(Ffkfx1); });

    on("N604", [] { openChild(Fskfx1); });

    on("N606", [] { openChild(Fszfx1); });

    // Runs the external program whose path Settings gives.
    on("N801", [] { Shell::run(Settings::calculatorProgram()); });

    on("N802", [] { openChild(Fntoc1); });

    on("N811", [] { openChild(Fzhaoling1); });

    on("N804", [] { openHelp(QStringLiteral("Vekora操作说明书.doc")); });

    on("N805", [] { openHelp(QStringLiteral("Vekora功能问答.txt")); });

    // The tick is set each time the map is opened from this item.
    on("N810", [this] {
        openChild(Fdaohang1);
        item("N810")->setChecked(true);
    });

    // N807 first triggers N808 to open the web address, then shows the contact dialog modally.
    on("N807", [this] {
        item("N808")->trigger();
        showModal(Fzhuce1, this);
    });

    on("N808", [] { Shell::open(Settings::webAddress()); });

    on("N809", [this] { showModal(Fgy1, this); });
}
