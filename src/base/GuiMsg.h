#pragma once
#include <QString>
#include <QStringList>
#include <QVector>
#include <deque>

class QMessageBox;
class QWidget;

// The program's message boxes with their fixed captions: information and the two
// questions "提示", warnings "警告", errors "错误". Tests install a Script.
namespace Msg {

enum class Kind { Information, Warning, Error, OkCancel, YesNo };

void info(const QString& text);
void warn(const QString& text);
void error(const QString& text);
bool okCancel(const QString& text);   // true on OK
bool yesNo(const QString& text);      // true on Yes
QString caption(Kind kind);

// An OK/Cancel question whose OK destroys data (a deletion, clearing, a restore):
// Cancel is the default button, so Enter alone changes nothing. A Script records it
// as an OkCancel box and answers it the same way.
bool okCancelDestructive(const QString& text);
// That question's box, not yet shown.
QMessageBox* destructiveBox(QWidget* parent, const QString& text);

struct Record {
    Kind kind;
    QString caption;
    QString text;
};

// While one exists, boxes are recorded instead of shown and questions are answered
// from the queue (then by defaultAnswer).
class Script {
public:
    Script();
    ~Script();
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    void answer(bool yes) { answers.push_back(yes); }
    QString lastText() const { return records.isEmpty() ? QString() : records.last().text; }
    QStringList texts() const;
    void clear() { records.clear(); }

    QVector<Record> records;
    std::deque<bool> answers;
    bool defaultAnswer = true;

private:
    Script* previous_;
};

}  // namespace Msg
