/*
 * Modal prompt, used during a restore, for the database password of the machine that made a backup
 * file. Enter in the password edit clicks the OK button, which accepts the dialog.
 */
#include "data/Uhfmm1.h"

#include "data/Settings.h"
#include "base/GuiKeys.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QPointer<TFhfmm1> Fhfmm1;

TFhfmm1::TFhfmm1(const QString& backupFile, QWidget* parent)
    : TMaintenanceDialog(parent, QStringLiteral("备份文件的数据库密码"), QStringLiteral("确定"))
{
    setObjectName(QStringLiteral("Fhfmm1"));
    auto* about = new QLabel(QStringLiteral("备份文件 %1 不能用本机的数据库密码打开。\n"
                                            "它是在另一台机器上备份的吗？请输入那台机器 %2 中的数据库密码：")
                                 .arg(QDir::toNativeSeparators(backupFile), QLatin1String(Settings::kIniFile)),
                             this);
    about->setObjectName(QStringLiteral("Label1"));
    about->setWordWrap(true);
    about->setMinimumWidth(420);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // Password echo keeps the typed key off the screen.
    Edit1->setEchoMode(QLineEdit::Password);
    auto* caption = new QLabel(QStringLiteral("数据库密码"), this);
    caption->setObjectName(QStringLiteral("Label2"));
    caption->setBuddy(Edit1);
    content()->addWidget(about);
    content()->addWidget(caption);
    content()->addWidget(Edit1);
    Keys::enterClicks(Edit1, BitBtn1);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

void TFhfmm1::showEvent(QShowEvent* e)
{
    TMaintenanceDialog::showEvent(e);
    Edit1->setFocus();
}

// Returns the edit's text as UTF-8 bytes, untrimmed, so spaces typed around the key are kept.
QByteArray TFhfmm1::password() const { return Edit1->text().toUtf8(); }
