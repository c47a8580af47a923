#pragma once
#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;

// The operator dialog: adds an operator, changes an operator's password, or the
// logged-in operator's own, by its task; the caption and the hidden ST1 show the task.
class TFtjyh1 : public QDialog {
    Q_OBJECT
public:
    explicit TFtjyh1(QWidget* parent = nullptr);

    enum class Task { Add, Edit, Own };
    // "新增操作员", "修改操作员", "更改我的密码".
    static QString taskText(Task task);

    // Sets the task and caption, the name (read-only when changing a password), the
    // password labels, and empties the password edits.
    void setTask(Task task, const QString& name = {});
    Task task() const { return task_; }

    QLabel* ST3;
    QLabel* ST4;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QPushButton* BitBtn1;  // 保存
    QPushButton* BitBtn2;  // 关闭

protected:
    void showEvent(QShowEvent* e) override;

private:
    QLabel* ST1;
    Task task_ = Task::Add;
    void BitBtn1Click();
    void add();
    void change(const QString& doneText);
};

extern QPointer<TFtjyh1> Ftjyh1;
