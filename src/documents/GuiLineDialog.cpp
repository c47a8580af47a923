/*
 * Gives the document windows' line dialogs a shared frame. The constructor registers the dialog
 * with Guard and fixes its window flags. A subclass builds its own field grid and then calls
 * placeFields, which adds the save and close buttons and the hidden mode label and wires them.
 */
#include "documents/GuiLineDialog.h"

#include "tools/GuiButtons.h"
#include "base/GuiKeys.h"
#include "data/GuiGuard.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TLineDialog::TLineDialog(QWidget* parent) : QDialog(parent)
{
    Guard::watch(this);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
}

QVBoxLayout* TLineDialog::placeFields(QGridLayout* fields)
{
    BitBtn1 = namedButton(QStringLiteral("BitBtn1"), QStringLiteral("保存"), this);
    BitBtn2 = namedButton(QStringLiteral("BitBtn2"), QStringLiteral("关闭"), this);
    ST1 = new QLabel(this);
    ST1->setObjectName(QStringLiteral("ST1"));
    ST1->hide();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto* top = new QVBoxLayout(this);
    top->addLayout(fields);
    top->addLayout(buttons);

    // Save goes through Guard::onClick to the subclass's BitBtn1Click; close only rejects, and
    // Escape does the same through escClicks.
    Guard::onClick(BitBtn1, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    Keys::escClicks(this, BitBtn2);
    return top;
}
