/*
 * Shows the program's message boxes, or, while a Msg::Script is current, records each box and
 * answers questions from the script's queue. show() is the single path: it marks the active window
 * for Keys before the box, then picks the real box, the script, or a script box shown and closed
 * by a simulated Enter when showBoxesUnderScript is on, and afterwards reactivates the window. The
 * Script keeps records_ and read_ in step so that every box a test never looked at is reported at
 * clear() or destruction.
 */
#include "base/GuiMsg.h"

#include "base/GuiBoxFocus.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace Msg {
namespace {

// A box shown for a Script: Enter pressed on its button once it has the focus.
void showAndClose(Kind kind, const QString& text, QWidget* parent)
{
    const QMessageBox::Icon icon = kind == Kind::Warning ? QMessageBox::Warning
                                   : kind == Kind::Error ? QMessageBox::Critical
                                                         : QMessageBox::Information;
    QMessageBox box(icon, caption(kind), text, QMessageBox::Ok, parent);
    QTimer person;
    // Polled every millisecond once exec starts; Enter goes only while the box is the active
    // window, to the focused widget or else the OK button, which closes the box and ends exec.
    QObject::connect(&person, &QTimer::timeout, &box, [&box] {
        if (!box.isActiveWindow()) return;
        QWidget* at = QApplication::focusWidget();
        if (!at) at = box.button(QMessageBox::Ok);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(at, &press);
        QApplication::sendEvent(at, &release);
    });
    person.start(1);
    box.exec();
}

// Set by showBoxesUnderScript and reset by the Script's destructor; read only by show().
bool showsBoxes = false;

// The window under a closed box is active again (without a window manager nothing else
// makes it so) and the field given the focus back is selected.
void backFromBox(QWidget* parent)
{
    if (!parent) return;
    parent->activateWindow();
    Keys::boxClosedOver(parent);
}

bool showBox(Kind kind, const QString& text, QWidget* parent)
{
    switch (kind) {
    case Kind::Information: QMessageBox::information(parent, caption(kind), text); return true;
    case Kind::Warning: QMessageBox::warning(parent, caption(kind), text); return true;
    case Kind::Error: QMessageBox::critical(parent, caption(kind), text); return true;
    case Kind::OkCancel:
        // The affirmative button is the default, so Enter alone answers OK or Yes; destructiveBox
        // differs here.
        return QMessageBox::question(parent, caption(kind), text, QMessageBox::Ok | QMessageBox::Cancel,
                                     QMessageBox::Ok) == QMessageBox::Ok;
    case Kind::YesNo:
        return QMessageBox::question(parent, caption(kind), text, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::Yes) == QMessageBox::Yes;
    }
    return false;
}

bool show(Kind kind, const QString& text)
{
    // The box is parented to the window active before it opens; with no active window this is null
    // and backFromBox does nothing.
    QWidget* parent = QApplication::activeWindow();
    Keys::boxOpensOver(parent);
    if (Script* script = Script::current()) {
        script->record(kind, text);
        // Questions under a Script are never shown, only recorded and answered from the queue.
        if (kind == Kind::OkCancel || kind == Kind::YesNo) return script->nextAnswer(text);
        if (showsBoxes) {
            showAndClose(kind, text, parent);
            backFromBox(parent);
        }
        return true;
    }
    const bool answer = showBox(kind, text, parent);
    backFromBox(parent);
    return answer;
}
}  // namespace

QString caption(Kind kind)
{
    switch (kind) {
    case Kind::Warning: return QStringLiteral("警告");
    case Kind::Error: return QStringLiteral("错误");
    default: return QStringLiteral("提示");
    }
}

void info(const QString& text) { show(Kind::Information, text); }
void warn(const QString& text) { show(Kind::Warning, text); }
void error(const QString& text) { show(Kind::Error, text); }
bool okCancel(const QString& text) { return show(Kind::OkCancel, text); }
bool yesNo(const QString& text) { return show(Kind::YesNo, text); }

QMessageBox* destructiveBox(QWidget* parent, const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Question, caption(Kind::OkCancel), text,
                                QMessageBox::Ok | QMessageBox::Cancel, parent);
    // Cancel is both the default and the escape button, so Enter and Escape both refuse.
    box->setDefaultButton(QMessageBox::Cancel);
    box->setEscapeButton(QMessageBox::Cancel);
    return box;
}

bool okCancelDestructive(const QString& text)
{
    if (Script::current()) return show(Kind::OkCancel, text);
    QWidget* parent = QApplication::activeWindow();
    Keys::boxOpensOver(parent);
    QMessageBox* box = destructiveBox(parent, text);
    const bool ok = box->exec() == QMessageBox::Ok;
    delete box;
    backFromBox(parent);
    return ok;
}

void showBoxesUnderScript(bool on) { showsBoxes = on; }

// Without a fault report the script is lenient: an unexpected question is answered Yes
// and nothing is reported.
Script::Script(Fault fault) : Scripted(std::move(fault)) {}

Script::~Script()
{
    // Turned off even for a lenient script, before the strictness check returns.
    showsBoxes = false;
    if (!strict()) return;
    reportUnread();
    for (bool a : answers_) fault(QStringLiteral("answer %1 queued but no question asked").arg(a ? "yes" : "no"));
}

void Script::record(Kind kind, const QString& text)
{
    records_.push_back({kind, caption(kind), text});
    read_.push_back(false);
}

bool Script::nextAnswer(const QString& question)
{
    if (answers_.empty()) {
        // A lenient script answers Yes or OK; a strict one reports the question and answers No or
        // Cancel.
        if (!strict()) return true;
        fault(QStringLiteral("question with no queued answer: ") + question);
        return false;
    }
    const bool a = answers_.front();
    answers_.pop_front();
    return a;
}

QString Script::lastText() { return last().text; }

Record Script::last()
{
    // With no box recorded, an empty Information record is returned and nothing is marked read.
    if (records_.isEmpty()) return {Kind::Information, QString(), QString()};
    read_.last() = true;
    return records_.last();
}

QStringList Script::texts()
{
    QStringList t;
    for (const auto& r : records()) t << r.text;
    return t;
}

const QVector<Record>& Script::records()
{
    // Handing out all records counts as reading every one of them.
    read_.fill(true);
    return records_;
}

void Script::clear()
{
    reportUnread();
    records_.clear();
    read_.clear();
}

void Script::reportUnread()
{
    for (int i = 0; i < records_.size(); ++i)
        if (!read_[i]) fault(QStringLiteral("box never checked: ") + records_[i].caption + u' ' + records_[i].text);
}

}  // namespace Msg
