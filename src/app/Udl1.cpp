/*
 * Builds the login dialog and checks a sign-in against the yhsz table. Each time the dialog is
 * shown, the operator list is reloaded from yhsz and the password box is emptied, so every showing
 * starts fresh. On 确定 the chosen name is looked up through the dataset AQyhsz1 and the typed
 * password is compared by Password::matches. On a match the session is signed in and the dialog
 * accepted. A bad entry is thrown as a Refusal carrying the object name of the control it
 * concerns, and 取消 quits the program through Quit::now before rejecting.
 */
#include "app/Udl1.h"

#include "app/Password.h"
#include "app/Handset.h"
#include "app/Quit.h"
#include "data/TDM1.h"
#include "base/GuiKeys.h"
#include "base/GuiMsg.h"
#include "base/Session.h"
#include "data/GuiGuard.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

// Global handle to the dialog; being a QPointer, it reads null once the dialog is destroyed.
QPointer<TFdl1> Fdl1;

namespace {
// The picture on the left of the login: a key over a handset outline.
QLabel* loginPicture(QWidget* parent)
{
    // Drawn at run time on a 96 by 120 pixmap: the handset body spans x 22 to 74, and the yellow
    // circle with the bar under it forms the key over the screen.
    auto* l = new QLabel(parent);
    l->setObjectName(QStringLiteral("Image1"));
    l->setPixmap(drawnPicture({96, 120}, [](QPainter& p) {
        paintHandset(p, {.body = {22, 8, 52, 104},
                         .corner = 9,
                         .shell = QColor(0x2f, 0x6d, 0xb5),
                         .screen = {28, 20, 40, 70},
                         .glass = QColor(0xe8, 0xf0, 0xfa)});
        p.setBrush(QColor(0xf0, 0xb4, 0x29));
        p.drawEllipse(QPointF(48, 45), 9, 9);
        p.drawRect(QRectF(45, 50, 6, 26));
    }));
    return l;
}
}  // namespace

// With CustomizeWindowHint and only WindowTitleHint the title bar offers no close button;
// closeEvent below blocks the remaining ways of closing.
TFdl1::TFdl1(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    Guard::watch(this);
    setObjectName(QStringLiteral("Fdl1"));
    setWindowTitle(QStringLiteral("登录系统"));
    // The dataset belongs to this dialog; SpeedButton1Click sets its SQL and parameter again on
    // every attempt.
    AQyhsz1 = DM1->query(QStringLiteral("AQyhsz1"), this);

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(false);
    ComboBox1->setMinimumWidth(180);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setEchoMode(QLineEdit::Password);
    Edit1->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    SpeedButton1 = new QPushButton(QStringLiteral("确定"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton2 = new QPushButton(QStringLiteral("取消"), this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));

    auto* form = new QFormLayout;
    auto* l1 = new QLabel(QStringLiteral("用户名称(&U)"), this);
    l1->setBuddy(ComboBox1);
    auto* l2 = new QLabel(QStringLiteral("用户密码(&P)"), this);
    l2->setBuddy(Edit1);
    form->addRow(l1, ComboBox1);
    form->addRow(l2, Edit1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SpeedButton1);
    buttons->addWidget(SpeedButton2);
    auto* right = new QVBoxLayout;
    right->addStretch();
    right->addLayout(form);
    right->addSpacing(12);
    right->addLayout(buttons);
    right->addStretch();
    auto* top = new QHBoxLayout(this);
    top->addWidget(loginPicture(this));
    top->addSpacing(8);
    top->addLayout(right);
    // layout() is the top layout created just above; a fixed size constraint sizes the dialog to
    // its contents and stops resizing.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    Guard::onClick(SpeedButton1, this, [this] { SpeedButton1Click(); });
    Guard::onClick(SpeedButton2, this, [this] {
        Quit::now();
        reject();
    });
    Keys::enterMovesNext({ComboBox1, Edit1}, SpeedButton1);
    Keys::escClicks(this, SpeedButton2);
}

void TFdl1::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Cleared on every show so no earlier password stays in the box, and the list is rebuilt so
    // operators added since the last show appear.
    Edit1->clear();
    ComboBox1->clear();
    const RowSet rs = DM1->ADOC1.query(QStringLiteral("select yhmc from yhsz"));
    for (const auto& r : rs.rows) ComboBox1->addItem(r[0].toString());
    // Index -1 leaves no operator chosen, so the clerk must pick one; with an empty yhsz table the
    // list stays empty and 确定 refuses.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setFocus();
}

void TFdl1::SpeedButton1Click()
{
    const QString name = ComboBox1->currentText().trimmed();
    // An unchosen name is refused before any query is run; the Refusal carries the combo box's
    // object name to point at the control.
    if (name.isEmpty()) throw Refusal(QStringLiteral("请选择用户名称！"), ComboBox1->objectName());
    AQyhsz1->setSQL(QStringLiteral("select * from yhsz where yhmc = :yhmc"));
    AQyhsz1->setParam(QStringLiteral("yhmc"), ComboBox1->currentText());
    AQyhsz1->open();
    // No row means the name is no longer in yhsz even though it was listed; this case only shows a
    // message and does not throw.
    if (AQyhsz1->isEmpty()) {
        Msg::info(QStringLiteral("该用户不存在！"));
        return;
    }
    if (!Password::matches(Edit1->text(), AQyhsz1->text(QStringLiteral("yhmm"))))
        throw Refusal(QStringLiteral("用户密码不正确！"), Edit1->objectName());
    // The session is signed in with the name as stored in the row, and only then is the dialog
    // accepted, which lets closeEvent pass the close.
    Session::instance().signIn(AQyhsz1->text(QStringLiteral("yhmc")));
    accept();
}

// Alt+F4 and the title bar close nothing: only the two buttons end the dialog.
void TFdl1::closeEvent(QCloseEvent* e)
{
    // A close is let through once accept() has set the result to Accepted, or when the dialog is
    // already hidden; any other close while it is shown is ignored.
    if (result() == QDialog::Accepted || !isVisible())
        e->accept();
    else
        e->ignore();
}
