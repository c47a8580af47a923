#include "base/GuiMsg.h"

#include <QApplication>
#include <QMessageBox>

namespace Msg {
namespace {
Script* current = nullptr;

bool show(Kind kind, const QString& text)
{
    if (current) {
        current->records.push_back({kind, caption(kind), text});
        if (kind != Kind::OkCancel && kind != Kind::YesNo) return true;
        if (current->answers.empty()) return current->defaultAnswer;
        const bool a = current->answers.front();
        current->answers.pop_front();
        return a;
    }
    QWidget* parent = QApplication::activeWindow();
    switch (kind) {
    case Kind::Information: QMessageBox::information(parent, caption(kind), text); return true;
    case Kind::Warning: QMessageBox::warning(parent, caption(kind), text); return true;
    case Kind::Error: QMessageBox::critical(parent, caption(kind), text); return true;
    case Kind::OkCancel:
        return QMessageBox::question(parent, caption(kind), text, QMessageBox::Ok | QMessageBox::Cancel,
                                     QMessageBox::Ok) == QMessageBox::Ok;
    case Kind::YesNo:
        return QMessageBox::question(parent, caption(kind), text, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::Yes) == QMessageBox::Yes;
    }
    return false;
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
    box->setDefaultButton(QMessageBox::Cancel);
    box->setEscapeButton(QMessageBox::Cancel);
    return box;
}

bool okCancelDestructive(const QString& text)
{
    if (current) return show(Kind::OkCancel, text);
    QMessageBox* box = destructiveBox(QApplication::activeWindow(), text);
    const bool ok = box->exec() == QMessageBox::Ok;
    delete box;
    return ok;
}

Script::Script() : previous_(current) { current = this; }
Script::~Script() { current = previous_; }

QStringList Script::texts() const
{
    QStringList t;
    for (const auto& r : records) t << r.text;
    return t;
}

}  // namespace Msg
