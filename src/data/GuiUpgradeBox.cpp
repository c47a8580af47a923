/*
 * Turns an upgrade's progress reports into one modal progress dialog, made on the first report and
 * updated in place for later ones; deleting it in the destructor closes it.
 */
#include "data/GuiUpgradeBox.h"

#include <QApplication>
#include <QProgressDialog>

// box_ is a QPointer, so if the parent already destroyed the dialog this deletes null.
UpgradeBox::~UpgradeBox() { delete box_.data(); }

Schema::UpgradeProgress UpgradeBox::progress()
{
    return [this](int version, const QString& what, int done, int total) { show(version, what, done, total); };
}

QString UpgradeBox::text() const { return box_ ? box_->labelText() : QString(); }

void UpgradeBox::show(int version, const QString& what, int done, int total)
{
    if (!box_) {
        box_ = new QProgressDialog(parent_);
        box_->setObjectName(QStringLiteral("UpgradeBox"));
        box_->setWindowTitle(QStringLiteral("升级数据库"));
        box_->setCancelButton(nullptr);
        box_->setMinimumDuration(0);
        box_->setWindowModality(Qt::ApplicationModal);
        // With auto close and reset off, reaching done == total leaves the box up until the
        // destructor.
        box_->setAutoClose(false);
        box_->setAutoReset(false);
    }
    box_->setLabelText(QStringLiteral("正在升级数据库文件到版本 %1：%2，请稍候…").arg(version).arg(what));
    box_->setRange(0, total);
    box_->setValue(done);
    box_->show();
    // Painted now: the step itself runs without events.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
