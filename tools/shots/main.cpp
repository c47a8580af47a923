// Takes the pictures of the operation manual: makes a sample shop in a temporary
// program folder, opens each window as a person would and saves what it shows.
//
//   shots OUTDIR [FOLDER]   (QT_QPA_PLATFORM=offscreen unless set)
//
// The sample shop's program folder shows in some pictures (backup, restore), so it is
// one a shop could have: FOLDER, by default /home/shop/vkrsj. It must not exist yet; it
// is made for the pictures and removed afterwards.

#include "Sample.h"

#include "app/GuiApp.h"
#include "app/GuiLayouts.h"
#include "app/Quit.h"
#include "app/Udaohang1.h"
#include "app/Udl1.h"
#include "app/Umain1.h"
#include "base/Clock.h"
#include "base/GuiDialogs.h"
#include "base/GuiMsg.h"
#include "base/Session.h"
#include "base/Shell.h"
#include "data/Schema.h"
#include "data/Settings.h"
#include "data/TDM1.h"
#include "tools/GuiChild.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QSettings>
#include <QFileInfo>
#include <QTextStream>
#include <functional>

namespace {

QString outDir;
QStringList taken;

void settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// A top-level window is grabbed without the desktop's frame: it gets a plain title bar
// with its caption, so that the picture names the window as the screen does.
QPixmap withTitle(QWidget* w, const QPixmap& inside)
{
    const int bar = 24;
    QPixmap out(inside.width() + 2, inside.height() + bar + 1);
    out.fill(QColor(0x6e, 0x8f, 0xb4));
    QPainter p(&out);
    p.fillRect(QRect(1, 1, inside.width(), bar - 1), QColor(0x2f, 0x6d, 0xb5));
    p.setPen(Qt::white);
    p.drawText(QRect(1, 1, inside.width(), bar - 1), Qt::AlignCenter, w->windowTitle());
    p.drawPixmap(1, bar, inside);
    return out;
}

void write(const QPixmap& picture, const QString& name)
{
    const QString file = QDir(outDir).filePath(name + QStringLiteral(".png"));
    if (!picture.save(file)) qFatal("cannot write %s", qPrintable(file));
    taken << name;
}

// A picture wider than this would print too small to read on the manual's page: it is
// saved as its left half (name) and its right half (name-2), overlapping a little.
constexpr int kWidest = 960;

void save(QWidget* w, const QString& name)
{
    settle();
    const QPixmap shot = w->isWindow() && w != Fmain1 ? withTitle(w, w->grab()) : w->grab();
    if (shot.width() <= kWidest) {
        write(shot, name);
        return;
    }
    const int half = shot.width() / 2, overlap = 12;
    write(shot.copy(0, 0, half + overlap, shot.height()), name);
    write(shot.copy(half - overlap, 0, shot.width() - half + overlap, shot.height()), name + QStringLiteral("-2"));
}

// A child window in its frame.
QWidget* frameOf(QWidget* w)
{
    for (QWidget* p = w; p; p = p->parentWidget())
        if (auto* s = qobject_cast<QMdiSubWindow*>(p)) return s;
    return w;
}

template <class T = QAbstractButton>
T* control(QWidget* window, const char* name)
{
    T* c = window->findChild<T*>(QString::fromLatin1(name));
    if (!c) qFatal("%s has no control %s", window->metaObject()->className(), name);
    return c;
}

void click(QWidget* window, const char* button) { control(window, button)->click(); }

void key(QWidget* target, int k)
{
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
}

// Runs `open`, which shows one modal dialog; `work` then has it while it is shown.
void withModal(const std::function<void()>& open, const std::function<void(QDialog*)>& work)
{
    Dialogs::Script script;
    script.modal.push_back([&](QDialog* d) {
        settle();
        work(d);
    });
    open();
    settle();
}

// Saves the dialog that a menu item opens.
void modalItem(const char* item, const QString& name)
{
    withModal([&] { Fmain1->clickItem(QString::fromLatin1(item)); }, [&](QDialog* d) { save(d, name); });
}

QWidget* activeChild()
{
    QMdiSubWindow* s = Fmain1->mdiArea()->activeSubWindow();
    if (!s) qFatal("no child window is open");
    return s->widget();
}

QWidget* childItem(const char* item)
{
    Fmain1->clickItem(QString::fromLatin1(item));
    settle();
    return activeChild();
}

void closeChild(QWidget* w)
{
    Child::close(w);
    settle();
}

// A row of a grid, current as after a click.
void pickRow(QWidget* window, int row)
{
    auto* grid = control<QAbstractItemView>(window, "DBGrid1");
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(row, 0));
}

void pickFirstRow(QWidget* window) { pickRow(window, 0); }

// Chooses the row of a choice dialog that a button of `window` opens.
void choose(QWidget* window, const char* button, int row)
{
    withModal([&] { click(window, button); },
              [&](QDialog* d) {
                  pickRow(d, row);
                  click(d, "xuan");
              });
}

// A condition dialog: the whole month, then 查询.
void queryMonth(QDialog* d, const QString& name = {})
{
    const auto dates = d->findChildren<QDateEdit*>();
    if (!dates.isEmpty()) dates.first()->setDate(QDate(2026, 12, 1));
    if (!name.isEmpty()) save(d, name);
    click(d, "BitBtn1");
}

void queryList(QWidget* list, const QString& conditionsName = {})
{
    withModal([&] { click(list, "SB77"); }, [&](QDialog* d) { queryMonth(d, conditionsName); });
}

void login()
{
    Fdl1 = new TFdl1;
    Fdl1->show();
    save(Fdl1, QStringLiteral("login"));
    delete Fdl1.data();
}

void mainWindow()
{
    openChild(Fdaohang1);
    save(Fmain1, QStringLiteral("main"));
    closeChild(Fdaohang1);
}

void systemWindows()
{
    modalItem("N101", QStringLiteral("danwei"));
    withModal([] { Fmain1->clickItem(QStringLiteral("N102")); },
              [](QDialog* d) {
                  pickFirstRow(d);
                  save(d, QStringLiteral("yhsz"));
              });
    modalItem("N105", QStringLiteral("beifen"));
    modalItem("N106", QStringLiteral("huifu"));
    modalItem("N109", QStringLiteral("likai"));
}

void basicData()
{
    modalItem("N202", QStringLiteral("pp"));
    QWidget* ghs = childItem("N206");
    save(frameOf(ghs), QStringLiteral("ghs"));
    withModal([&] { click(ghs, "SB44"); }, [](QDialog* d) { save(d, QStringLiteral("tjghs")); });
    withModal([&] { click(ghs, "SB33"); }, [](QDialog* d) { save(d, QStringLiteral("dr")); });
    closeChild(ghs);
    QWidget* yg = childItem("N208");
    save(frameOf(yg), QStringLiteral("yg"));
    closeChild(yg);
}

// Recalls the kind's held document (F6) through its chooser.
void recall(QWidget* window, const QString& chooserName)
{
    withModal([&] { key(window, Qt::Key_F6); },
              [&](QDialog* d) {
                  pickFirstRow(d);
                  if (!chooserName.isEmpty()) save(d, chooserName);
                  click(d, "xuan");
              });
}

void documents()
{
    QWidget* cg = childItem("N301");
    recall(cg, QStringLiteral("xzcg"));
    save(frameOf(cg), QStringLiteral("cgd"));
    withModal([&] { key(cg, Qt::Key_F10); }, [](QDialog* d) { save(d, QStringLiteral("cgmx")); });
    closeChild(cg);

    QWidget* xs = childItem("N302");
    recall(xs, {});
    save(frameOf(xs), QStringLiteral("xsd"));
    withModal([&] { click(xs, "SpeedButton3"); }, [](QDialog* d) { save(d, QStringLiteral("xsmx")); });
    withModal([&] { key(xs, Qt::Key_F7); },
              [](QDialog* d) {
                  d->resize(900, 640);
                  save(d, QStringLiteral("preview"));
              });
    closeChild(xs);

    // A return names its party first, then takes a handset from the party's rows in the picker.
    const auto returnOf = [](const char* item, int party, const QString& name, const QString& pickerName) {
        QWidget* w = childItem(item);
        choose(w, "SpeedButton1", 0);
        choose(w, "SpeedButton2", party);
        withModal([&] { click(w, "SpeedButton3"); },
                  [&](QDialog* d) {
                      pickFirstRow(d);
                      save(d, pickerName);
                      click(d, "xuan");
                  });
        save(frameOf(w), name);
        closeChild(w);
    };
    returnOf("N303", 0, QStringLiteral("ctd"), QStringLiteral("ctmx"));
    returnOf("N304", 1, QStringLiteral("xtd"), QStringLiteral("xtmx"));
}

void queries()
{
    QWidget* xsgl = childItem("N406");
    queryList(xsgl, QStringLiteral("cxxs"));
    save(frameOf(xsgl), QStringLiteral("xsgl"));
    pickFirstRow(xsgl);
    click(xsgl, "SB55");
    settle();
    QWidget* browser = activeChild();
    save(frameOf(browser), QStringLiteral("llxsd"));
    closeChild(browser);
    closeChild(xsgl);

    for (const auto& [item, name] : {std::pair{"N408", "xsfx"}, {"N412", "kcfx"}, {"N409", "xshz"}, {"N413", "kchz"}}) {
        QWidget* w = childItem(item);
        queryList(w);
        save(frameOf(w), QString::fromLatin1(name));
        closeChild(w);
    }
    // The commission table has its conditions on the window itself.
    QWidget* tc = childItem("N410");
    click(tc, "BB1");
    save(frameOf(tc), QStringLiteral("xstj3"));
    closeChild(tc);
}

void finance()
{
    QWidget* ys = childItem("N602");
    queryList(ys);
    save(frameOf(ys), QStringLiteral("ysfx"));
    closeChild(ys);

    QWidget* sk = childItem("N604");
    queryList(sk);
    save(frameOf(sk), QStringLiteral("skfx"));
    withModal([&] { click(sk, "SB44"); }, [](QDialog* d) { save(d, QStringLiteral("tjskfx")); });
    closeChild(sk);

    QWidget* sz = childItem("N606");
    queryList(sz);
    save(frameOf(sz), QStringLiteral("szfx"));
    closeChild(sz);
}

void tools()
{
    QWidget* zl = childItem("N811");
    save(frameOf(zl), QStringLiteral("zhaoling"));
    closeChild(zl);
}

void writeSettings(const QString& folder)
{
    QSettings ini(QDir(folder).filePath(QString::fromLatin1(Settings::kIniFile)), QSettings::IniFormat);
    ini.setValue(QStringLiteral("database/password"), QStringLiteral("Sample88"));
    ini.setValue(QStringLiteral("admin/default_password"), QStringLiteral("888"));
    ini.setValue(QStringLiteral("product/web_address"), QStringLiteral("https://www.vekora.cn"));
    ini.setValue(QStringLiteral("shell/calculator"), QStringLiteral("gnome-calculator"));
    ini.sync();
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        QTextStream(stderr) << "usage: shots OUTDIR [FOLDER]\n";
        return 2;
    }
    outDir = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(outDir);

    const QString home = QDir::cleanPath(argc == 3 ? QDir(QString::fromLocal8Bit(argv[2])).absolutePath()
                                                   : QStringLiteral("/home/shop/vkrsj"));
    // The outermost folder made here, removed with everything in it at the end.
    QString made = home;
    while (!QDir(QFileInfo(made).path()).exists()) made = QFileInfo(made).path();
    if (QFileInfo::exists(home) || !QDir().mkpath(home)) {
        QTextStream(stderr) << home << ": exists already or cannot be made\n";
        return 1;
    }
    const struct Remove {
        QString folder;
        ~Remove() { QDir(folder).removeRecursively(); }
    } cleanUp{made};
    writeSettings(home);
    Settings::setHomeDir(home);
    QString error;
    if (!Settings::load(&error) || !Schema::createDatabase(Settings::databasePath(), Settings::databasePassword(),
                                                           Settings::adminDefaultPassword(), &error)) {
        QTextStream(stderr) << error << "\n";
        return 1;
    }
    // Nobody answers: boxes are recorded, dialogs are worked by the steps below, and
    // the documents are dated as the sample shop's day.
    Msg::Script boxes;
    Dialogs::Script dialogs;
    Shell::setHandler([](const QString&) { return true; });
    Quit::setHandler([] {});
    Clock::setFixed(QDateTime(QDate(2026, 12, 15), QTime(10, 30, 0)));

    DM1 = new TDM1(&app);
    if (!DM1->openDatabase()) return 1;
    writeSampleShop(DM1->ADOC1);
    createReportLayouts();

    login();
    Session::instance().signIn(Schema::kAdmin);
    Fmain1 = new TFmain1;
    Fmain1->resize(1100, 720);
    Fmain1->show();
    settle();

    mainWindow();
    systemWindows();
    basicData();
    documents();
    queries();
    finance();
    tools();

    for (const Msg::Record& r : boxes.records()) QTextStream(stderr) << "box: " << r.text << "\n";
    QTextStream(stdout) << taken.size() << " pictures in " << outDir << "\n";
    delete Fmain1.data();
    return 0;
}
