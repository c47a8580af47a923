#pragma once
#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;

// The operator dialog: adds an operator, changes an operator's password, or the
// logged-in operator's own, by its mode text ST1.
class TFtjyh1 : public QDialog {
    Q_OBJECT
public:
    explicit TFtjyh1(QWidget* parent = nullptr);

    static inline const QString kAdd = QStringLiteral("新增操作员");
    static inline const QString kEdit = QStringLiteral("修改操作员");
    static inline const QString kMine = QStringLiteral("更改我的密码");

    // Sets the mode text and caption, the name (read-only when changing a password),
    // the password labels, and empties the password edits.
    void setMode(const QString& mode, const QString& name = {});
    QString mode() const;

    QLabel* ST1;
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
    void BitBtn1Click();
    void add();
    void change(const QString& doneText);
};

extern QPointer<TFtjyh1> Ftjyh1;
