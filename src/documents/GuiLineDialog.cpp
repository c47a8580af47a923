#include "documents/GuiLineDialog.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QVBoxLayout* addSaveCloseRow(QDialog* dialog, QGridLayout* fields, QPushButton*& save, QPushButton*& close,
                             QLabel*& mode)
{
    save = new QPushButton(QStringLiteral("保存"), dialog);
    save->setObjectName(QStringLiteral("BitBtn1"));
    close = new QPushButton(QStringLiteral("关闭"), dialog);
    close->setObjectName(QStringLiteral("BitBtn2"));
    mode = new QLabel(dialog);
    mode->setObjectName(QStringLiteral("ST1"));
    mode->hide();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(close);
    auto* top = new QVBoxLayout(dialog);
    top->addLayout(fields);
    top->addLayout(buttons);
    return top;
}
