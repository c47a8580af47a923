#pragma once
#include "base/Scripted.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <deque>
#include <functional>

class QMessageBox;
class QWidget;

// The program's message boxes with their fixed captions: information and the two
// questions "提示", warnings "警告", errors "错误". Tests install a Script.
namespace Msg {

enum class Kind { Information, Warning, Error, OkCancel, YesNo };

void info(const QString& text);
void warn(const QString& text);
void error(const QString& text);
bool okCancel(const QString& text);  // true on OK
bool yesNo(const QString& text);     // true on Yes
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
// from the queue. It is strict, for tests: `fault` is told of a question with no
// queued answer, and (at clear() or destruction) of every box the test never read and
// every answer never used. Reading checks boxes: lastText() and last() the last one,
// texts() and records() all of them.
class Script : public Scripted<Script> {
public:
    explicit Script(Fault fault = {});
    ~Script();

    void answer(bool yes) { answers_.push_back(yes); }
    QString lastText();
    Record last();
    QStringList texts();
    const QVector<Record>& records();
    // Forgets the boxes shown so far (reporting those never read).
    void clear();

    void record(Kind kind, const QString& text);
    bool nextAnswer(const QString& question);

private:
    void reportUnread();

    QVector<Record> records_;
    QVector<bool> read_;
    std::deque<bool> answers_;
};

}  // namespace Msg
